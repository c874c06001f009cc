"""The child mode's floor: a foam play mat of interlocking squares."""

from ..kit.lettering import text_shape
from ..kit.palette import WHITE, darken, lighten
from ..kit.shapes import box, oval, polygon, star
from ..kit.svg import clipped, fill, group, linear, place, stroke, tiled
from ..registry import picture
from .daylight import vignette

SIDE = 320 / 3
FOAM = ("#bfe4f7", "#fdeeb0", "#fbcfd8", "#c9ecc0", "#dcd2f6", "#fdd9b4")
HEART = "M0 24C-38 0 -24 -34 0 -14C24 -34 38 0 0 24Z"
MOON = "M6 -26A26 26 0 1 0 26 10A21 21 0 0 1 6 -26Z"
DUCK = "M-27 -2Q-16 6 -3 0A14 14 0 1 1 20 -15L30 -12Q28 -6 19 -6Q17 -2 15 0C30 12 18 25 -2 25Q-27 25 -27 -2Z"
FISH = "M29 0C16 -24 -8 -20 -16 -5L-29 -16Q-25 0 -29 16L-16 5C-8 20 16 24 29 0Z"
BOAT = "M-27 12H27Q22 26 12 26H-12Q-22 26 -27 12ZM2 -28Q22 -14 24 7H2ZM-3 -19V7H-21Z"
BALLOON = "M-2 22C-34 4 -24 -30 0 -30S34 4 2 22L6 29H-6Z"
CLOUD = "M-17 17A12 12 0 0 1 -17 -7A17 17 0 0 1 15 -9A13 13 0 0 1 17 17Z"


def _cut_outs():
    a, b, c, one, two, three = (text_shape(sign, 0, 0, 70) for sign in "ABC123")
    return [
        [CLOUD, star(0, 0, 30, 21, 10, rounding=3), MOON],
        [a, DUCK, one],
        [star(0, 2, 32, 16, rounding=4), b, FISH],
        [two, HEART, c],
        [BOAT, three, BALLOON],
    ]


def _square():
    """Every side has the same dovetails, which are their own counterpart when turned round."""
    half, step = SIDE / 2, SIDE / 8
    side = [(-half, -half), (step - half, -half)]
    for index in range(1, 7):
        level = -half + (4 if index % 2 else -4)
        side += [(step * index - half - 1.6, level), (step * (index + 1) - half + 1.6, level)]
    side.append((half - step, -half))
    corners = []
    for _ in range(4):
        corners += side
        side = [(-y, x) for x, y in side]
    return polygon(corners, 2.6)


def _foam(shape, colour):
    dimples = "".join(oval(x, y, 0.75) for x, y in ((1.5, 1.5), (4.5, 4.5)))
    texture = fill(dimples, darken(colour, 0.25), 0.25) + place(fill(dimples, WHITE, 0.45), 0.5, 0.5)
    return group(
        fill(shape, linear(lighten(colour, 0.18), colour, end=(1, 1))),
        fill(shape, tiled(texture, 6, 6)),
        clipped(
            shape,
            place(stroke(shape, darken(colour, 0.25), 2.6, 0.35), -0.8, -0.9),
            place(stroke(shape, WHITE, 1.8, 0.65), 0.9, 1),
        ),
        stroke(shape, darken(colour, 0.4), 0.7, 0.65),
    )


@picture("childsbck.png", 320, 480)
def play_mat():
    squares = []
    for row, shapes in enumerate(_cut_outs()):
        for column, shape in enumerate(shapes):
            shade = row * 2 + column + row // 3
            piece = _foam(_square(), FOAM[shade % 6]) + place(_foam(shape, FOAM[(shade + 3) % 6]), scale=1.05)
            squares.append(place(piece, SIDE * (column + 0.5), SIDE * row + 20))
    return group(fill(box(0, 0, 320, 480), FOAM[0]), squares, vignette(320, 480, "#6a4a8a", 0.18))
