"""The game's logo: hand-cut letters over a splat, with a ladybird for the O who has just seen the mallet."""

from ..kit.eyes import eyes
from ..kit.look import ball, gloss, inked, solid, sparkle, tube
from ..kit.palette import CHARCOAL, CREAM, GOLD, INK, ORANGE, RED, WHITE, YELLOW, darken, lighten
from ..kit.shapes import curve, oval, polar, polygon, polyline
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, stroke
from .emblems import crown, mallet, ribbon, splat, sweat_drop

WIDTH, HEIGHT = 220, 122
MOTTO = "SQUASH THE SWARM!"


def _cut(outline, counter=None):
    """A letter from its clockwise corners, and the anticlockwise ones of the hole in it."""
    return polygon(outline, 2.6) + (polygon(counter, 1.6) if counter else "")


_Z = _cut(
    [
        (-21, -30),
        (22, -32),
        (22, -18),
        (-1, 13),
        (23, 12),
        (22, 30),
        (-23, 31),
        (-23, 16),
        (0, -14),
        (-21, -13),
    ]
)
_A = _cut(
    [(-8, -23), (9, -23), (19, 23), (6, 23), (4, 14), (-4, 14), (-6, 23), (-19, 23)],
    [(0, -10), (-3, 5), (3, 5)],
)
_N = _cut(
    [(-17, -23), (-5, -23), (5, -3), (5, -24), (17, -24), (16, 23), (5, 23), (-5, 3), (-4, 23), (-16, 23)]
)
_D = "M-16 -21Q-16 -23 -14 -23H-3C23 -24 23 24 -3 23H-13Q-15 23 -15 21Z" + "M-3.5 -10V10C8 10 8 -10 -3.5 -10Z"
_R = (
    "M-16 -22Q-16 -24 -14 -24H0C19 -24 21 -2 10 4L19 23Q20 26 17 26H7Q5 26 4 24L-2 8H-4V22Q-4 24 -6 24"
    "H-13Q-15 24 -15 22Z" + "M-4 -13V-3C7 -2 7 -14 -4 -13Z"
)
# Each letter with where it stands and how it leans. The gap before the R is the ladybird's.
_LETTERS = [(_Z, -80, 1, -7), (_A, -41, 3, -2), (_N, -6, -1, -3), (_D, 28, 0, 2), (_R, 92, 6, 7)]
_THICKNESS = 5


def _letter(shape):
    """A slab of a letter: its thick side beneath, then its sunny face with a bevel and a sheen."""
    depths = range(_THICKNESS, 0, -1)
    face = linear(lighten(YELLOW, 0.6), YELLOW, GOLD, ORANGE)
    return group(
        (place(inked(shape, INK, 5), 0, depth) for depth in depths),
        inked(shape, INK, 5),
        (place(fill(shape, darken(ORANGE, 0.25 + 0.03 * depth)), 0, depth) for depth in depths),
        fill(shape, face),
        clipped(
            shape,
            fill("M-30 -40H30V-9Q0 2 -30 -2Z", WHITE, 0.22),
            place(stroke(shape, CREAM, 1.5, 0.9), 0.6, 0.9),
        ),
        stroke(shape, darken(ORANGE, 0.5), 0.6),
    )


def ladybird_o(mood="startled", look=(-0.5, -0.7), line=2):
    """The ladybird that plays the O, head upwards, her round back about the origin."""
    legs = [[(12, -12), (20, -20), (19, -28)], [(13, 12), (19, 21), (17, 28)], [(7, 16), (10, 25), (7, 29)]]
    side = group(
        (tube(polyline(leg), CHARCOAL, 1.6, line * 0.5) for leg in legs),
        stroke(curve([(4, -32), (6, -39), (11, -42)]), INK, 1.7),
        ball(11, -42, 2.2, 2.2, RED, line=1),
    )
    spots = "".join(oval(*polar(14.5, bearing), 2.9) for bearing in (-38, 5, 50, 130, 175, 218))
    markings = fill(spots + oval(0, 1, 6, 9), INK) + stroke("M0 -22V22", INK, 1.2)
    return group(
        side,
        place(side, scale=(-1, 1)),
        ball(0, -24, 13.5, 11, CHARCOAL, line=line),
        solid(oval(0, 0, 19.5, 21.5), RED, markings, line=line * 1.2, depth=3),
        gloss(-7, -13, 5.5, 2.4),
        place(eyes(6.2, mood, look=look, squint=0.05), 0, -28),
    )


def wordmark():
    """The name alone, about 216 by 70 about the origin; the ladybird's feelers reach higher."""
    slabs = [place(_letter(shape), x, y, lean) for shape, x, y, lean in _LETTERS]
    return group(slabs[::-1], place(ladybird_o(), 60, 5, 6, 0.94))


def logo():
    """The whole logo, WIDTH by HEIGHT about the origin."""
    emblem = group(
        place(splat(116, 62, seed=5, arms=14, line=1.6), 0, 1),
        place(mallet(66, line=1.9), 19, -41, 72, 0.86),
        place(ribbon(MOTTO, 134, 11.5), 0, 42),
        place(wordmark(), -1, 2),
        place(crown(line=2), -86, -28, -13, 0.82),
        sweat_drop(83, -33, 4.2, -125) + sweat_drop(86, -24, 3.2, -100),
        sparkle(-62, -24, 6) + sparkle(100, -8, 4),
    )
    return drop_shadow(place(emblem, -1.5, -0.5, scale=0.94), dx=0.5, dy=1.5, blur=1, opacity=0.4)
