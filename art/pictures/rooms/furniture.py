"""The living room's furniture. Bugs crawl under it, and each piece is solid exactly where it stops a finger."""

import random

from ..kit.look import ball, gloss, inked, solid
from ..kit.materials import nail, wood, wood_grain
from ..kit.palette import (
    BLUE,
    BRASS,
    BROWN,
    CREAM,
    INK,
    PINK,
    SHADOW,
    WHITE,
    WOOD_DARK,
    WOOD_LIGHT,
    YELLOW,
    darken,
    lighten,
    mix,
)
from ..kit.shapes import arc, box, oval, polar, polygon, star
from ..kit.svg import clipped, drop_shadow, fill, group, place, radial, stroke, tiled
from ..registry import picture
from .daylight import cast_shadow
from .foliage import GREENS, leaf

VELVET = "#3f9a9a"
MUSTARD = "#eab640"
CORAL = "#e5705a"
MAHOGANY = "#8f4c26"
PORCELAIN = "#eef3fa"
_WEAVE = stroke("M0 0.5H1.5M2.25 1.5V3", SHADOW, 0.5, 0.13) + stroke(
    "M1.5 0.5H3M0.75 1.5V3", WHITE, 0.5, 0.14
)


def _cushion_shape(half, pinch=1.5):
    tip, waist = half + pinch, half - pinch
    corners = [
        (-tip, -tip),
        (0, -waist),
        (tip, -tip),
        (waist, 0),
        (tip, tip),
        (0, waist),
        (-tip, tip),
        (-waist, 0),
    ]
    return polygon(corners, half * 0.2)


def cushion(half, colour, pattern=None, pinch=1.5):
    """A square buttoned cushion about the origin, its sides drawn in by `pinch`."""
    shape = _cushion_shape(half, pinch)
    crease = f"M{half * 0.14} {half * 0.1}Q{half * 0.4} {half * 0.16} {half * 0.62} {half * 0.5}Q{half * 0.36} {half * 0.28} {half * 0.14} {half * 0.1}"
    pinch = f"M{half} {half}l{-half * 0.3} {-half * 0.18}M{half} {half}l{-half * 0.16} {-half * 0.3}"
    plumpness = radial(
        (0, SHADOW, 0.28), (0.28, WHITE, 0.1), (0.55, WHITE, 0.08), (1, SHADOW, 0.3), radius=0.7
    )
    return group(
        solid(
            shape,
            colour,
            pattern,
            fill(shape, tiled(_WEAVE, 3, 3)),
            fill(shape, plumpness),
            (
                place(
                    fill(crease, darken(colour, 0.6), 0.5) + stroke(pinch, darken(colour, 0.6), 0.7, 0.5),
                    turn=turn,
                )
                for turn in range(0, 360, 90)
            ),
            depth=half * 0.1,
        ),
        place(stroke(shape, lighten(colour, 0.7), 0.9, 0.8, stroke_dasharray="2 1.8"), scale=0.9),
        ball(0, 0, half * 0.13, half * 0.13, darken(colour, 0.15), line=0.9),
    )


@picture("pillow.png", 113, 107, centred=True)
def pillows():
    lower, upper = (-12, -4, 20), (16, 9, -5)
    stripes = stroke("".join(f"M{x} -36Q{x * 1.35} 0 {x} 36" for x in range(-24, 25, 12)), CREAM, 4.2, 0.85)
    blossoms = [
        fill(star(x, y, 7.5, 1.6, 6, x + y, 3), CREAM) + fill(oval(x, y, 1.4), YELLOW)
        for row, y in enumerate(range(-24, 25, 12))
        for x in range(-32 + 8 * (row % 2), 33, 16)
    ]

    def shadow(spot):
        return cast_shadow(
            place(fill(_cushion_shape(33, 1), SHADOW), *spot), dx=0.5, dy=3.5, blur=1.7, opacity=0.5
        )

    # Plump enough to be whole over the squares where they stop a finger.
    return group(
        shadow(lower),
        place(cushion(33, MUSTARD, stripes, pinch=1), *lower),
        shadow(upper),
        place(cushion(33, CORAL, blossoms, pinch=1), *upper),
    )


def _upholstered(shape, colour, *markings, depth=2.6):
    return solid(shape, colour, markings, fill(shape, tiled(_WEAVE, 3, 3)), depth=depth)


def _seat(x, width):
    buttons = [
        (x + width * along, y) for along, y in ((0.27, -12), (0.73, -12), (0.5, -1), (0.27, 8), (0.73, 8))
    ]
    return group(
        _upholstered(
            box(x, -27, width, 47, 8),
            lighten(VELVET, 0.12),
            (fill(star(*button, 8, 1.2, 4, 45), darken(VELVET, 0.5), 0.4) for button in buttons),
            stroke(box(x + 3, -30, width - 6, 46, 6), lighten(VELVET, 0.6), 0.8, 0.6),
        ),
        (ball(*button, 1.6, 1.6, VELVET, line=0.6) for button in buttons),
    )


def _knitted_throw():
    shape = "M38 -44Q58 -46 80 -44Q77 -10 82 20Q60 23 42 20Q37 -12 38 -44Z"
    zigzags = (
        stroke(f"M34 {y}" + "l4 3l4 -3" * 7, colour, 2.6)
        for y, colour in zip(range(-40, 20, 7), [CORAL, MUSTARD] * 5)
    )
    tassels = "".join(f"M{x} 19l0.5 6" for x in range(45, 82, 4))
    return (
        stroke(tassels, INK, 2.8)
        + stroke(tassels, CREAM, 1.4)
        + _upholstered(shape, CREAM, zigzags, depth=1.6)
    )


@picture("sofa.png", 255, 90, centred=True)
def sofa():
    # The frame reaches down to the cushions' bottom edge, filling the clefts between them.
    frame = box(-120, -44, 238, 64, 10)
    arms = (-121.5, 94.5)
    return group(
        cast_shadow(frame, dx=1.5, dy=9, blur=3, opacity=0.45),
        (
            solid(polygon([(x + 6, 17), (x + 18, 17), (x + 16, 30), (x + 8, 30)], 2), WOOD_DARK, depth=1)
            for x in arms
        ),
        inked(frame, darken(VELVET, 0.5)),
        (_seat(-98 + 64.4 * index, 64.4) for index in range(3)),
        drop_shadow(
            (_upholstered(box(-99 + 65 * index, -44, 65, 24, 9), VELVET) for index in range(3)), dx=0, dy=3
        ),
        drop_shadow(
            (
                _upholstered(
                    box(x - 1.5, -42, 27, 66, 9),
                    VELVET,
                    stroke(box(x + 3, -38, 18, 57, 7), lighten(VELVET, 0.6), 0.8, 0.6),
                )
                for x in arms
            ),
            dx=1,
            dy=1,
        ),
        drop_shadow(_knitted_throw(), dy=1, blur=1),
        drop_shadow(place(cushion(14, MUSTARD), -80, -3, -16), blur=1),
    )


def _teacup():
    return group(
        drop_shadow(
            solid(oval(0, 0, 14), PORCELAIN, stroke(oval(0, 0, 11.6), BLUE, 1, 0.7), depth=1, line=1.1),
            blur=1,
        ),
        solid(box(6, -2, 10, 4.4, 2), PORCELAIN, depth=0.5, line=1),
        solid(oval(0, 0, 8.8), PORCELAIN, depth=0.8, line=1.1),
        inked(oval(0, 0, 6.4), radial(lighten(BROWN), darken(BROWN), centre=(0.6, 0.65)), 0.6),
        stroke(arc(0, 0, 4.4, 10, 80), WHITE, 0.9, 0.7),
    )


def _doily(radius):
    """A round crocheted mat about the origin: rings of lace and a scalloped edge."""
    edge = star(0, 0, radius, radius - 4, 24, rounding=2.6)
    holes = (
        fill(oval(*polar(reach, bearing + reach), size), darken(CREAM, 0.28), 0.8)
        for reach, count, size in ((radius - 9, 24, 1.9), (radius * 0.55, 16, 1.5), (radius * 0.25, 8, 1.2))
        for bearing in range(0, 360, 360 // count)
    )
    return drop_shadow(
        group(
            fill(edge, CREAM, stroke=darken(CREAM, 0.45), stroke_width=0.8),
            stroke(oval(0, 0, radius - 5.5), darken(CREAM, 0.3), 0.7, 0.8, stroke_dasharray="1.4 1.6"),
            holes,
            stroke(oval(0, 0, radius * 0.4), darken(CREAM, 0.3), 0.7, 0.7),
            fill(star(0, 0, radius * 0.18, radius * 0.07, 8), darken(CREAM, 0.25), 0.8),
        ),
        dx=0.6,
        dy=1.2,
        blur=0.8,
        opacity=0.35,
    )


def _sweet(colour, turn):
    """A boiled sweet in twisted paper."""
    twists = polygon([(-10, -4), (-5.5, 0), (-10, 4)], 1) + polygon([(10, -4), (5.5, 0), (10, 4)], 1)
    return place(
        inked(twists, lighten(colour, 0.4), 0.8) + ball(0, 0, 6.2, 4.6, colour, line=0.9), turn=turn
    )


def _bowl_of_sweets(radius):
    sweets = [(-6, -5, CORAL, 20), (6, -6, MUSTARD, -35), (7, 6, VELVET, 60), (-6, 6, PINK, -10)]
    return group(
        drop_shadow(
            solid(oval(0, 0, radius), PORCELAIN, stroke(oval(0, 0, radius - 2.6), BLUE, 1.1, 0.7), depth=1.2),
            dx=1,
            dy=2,
            blur=1.2,
        ),
        inked(oval(0, 0, radius - 4.5), radial(WHITE, darken(PORCELAIN, 0.12), centre=(0.4, 0.35)), 0.7),
        drop_shadow(
            (place(_sweet(colour, turn), x, y) for x, y, colour, turn in sweets), dx=0.5, dy=1, blur=0.6
        ),
        gloss(-radius * 0.5, -radius * 0.55, radius * 0.2, turn=-40, opacity=0.7),
    )


def _book(colour):
    """A closed book lying flat, spine to the left."""
    pages = polygon([(-19, -13), (19, -13), (19, 13), (-19, 13)], 1.5)
    return drop_shadow(
        group(
            solid(box(-20, -14, 40, 28, 2), darken(colour, 0.1), depth=0.6, line=1.1),
            fill(pages, CREAM, stroke=darken(CREAM, 0.4), stroke_width=0.5),
            solid(box(-20, -14.5, 38, 28, 2.5), colour, depth=0.8, line=1.1),
            fill(box(-20, -14.5, 7, 28, 2.5), darken(colour, 0.3)),
            stroke("M-13 -14.5V13.5", INK, 0.8, 0.6),
            stroke("M-6 -7H11M-6 -4H6", lighten(colour, 0.6), 1.2, 0.8),
            fill(box(-4, 4, 14, 5, 1), BRASS, 0.85),
        ),
        dx=1,
        dy=1.8,
        blur=1,
    )


@picture("table.png", 203, 190, centred=True)
def coffee_table():
    # The top is solid a little beyond where it stops a finger, which is this box.
    left, top, width, height = -99.5, -93, 193, 165
    outer = box(left - 1.3, top - 1.3, width + 2.6, height + 2.6, 6)
    rail = 11
    inside = (left + rail, top + rail, width - 2 * rail, height - 2 * rail)
    panel = box(*inside, 3)
    stringing = box(inside[0] + 6, inside[1] + 6, inside[2] - 12, inside[3] - 12, 2)
    veneer = mix(MAHOGANY, WOOD_LIGHT, 0.45)
    corners = [(x, y) for x in (left + 7, left + width - 7) for y in (top + 7, top + height - 7)]
    shine = ((-70, 30, 0.07), (-30, 9, 0.09), (96, 16, 0.06))
    return group(
        cast_shadow(outer, dx=4, dy=12, blur=2.4, opacity=0.42),
        (
            solid(
                polygon([(x - 5, y), (x + 5, y), (x + 3.5, y + 21), (x - 2.5, y + 21)], 2),
                darken(MAHOGANY, 0.2),
                depth=1,
            )
            for x, y in corners[1::2]
        ),
        wood(left - 1.3, top - 1.3, width + 2.6, height + 2.6, MAHOGANY, shape=outer, seed=4, knots=0),
        stroke(box(left + 2.6, top + 2.6, width - 5.2, height - 5.2, 4), lighten(MAHOGANY, 0.5), 0.9, 0.5),
        stroke(panel, darken(MAHOGANY, 0.5), 3.2, 0.6),
        wood(*inside, veneer, shape=panel, seed=9, knots=1),
        stroke(stringing, WOOD_LIGHT, 1.6, 0.9),
        stroke(stringing, darken(MAHOGANY, 0.4), 0.5, 0.7, stroke_dasharray="0.1 2.8"),
        clipped(
            panel,
            (
                fill(
                    polygon([(x + 60, -95), (x + 60 + broad, -95), (x - 70 + broad, 75), (x - 70, 75)]),
                    WHITE,
                    strength,
                )
                for x, broad, strength in shine
            ),
        ),
        place(_doily(42), -8, -6),
        place(_bowl_of_sweets(21), -8, -6),
        place(_book(VELVET), -52, 40, -14),
        (nail(x, y, 3.4, BRASS) for x, y in corners),
        place(_teacup(), 62, -60, 35),
    )


@picture("vasa.png", 84, 101, centred=True)
def potted_plant():
    dice = random.Random(3)
    centre = (13, 3)
    rim = oval(*centre, 24)
    pattern = (
        fill(star(*polar(20.5, bearing, centre), 2.8, 1.2, 4, bearing), BLUE) for bearing in range(0, 360, 20)
    )
    leaves = [
        (47, -92),
        (43, -112),
        (43, -72),
        (33, -138),
        (29, -42),
        (26, -172),
        (20, -5),
        (19, 140),
        (18, 48),
        (17, 95),
    ]

    def bloom(x, y, radius):
        petals = (
            solid(oval(*polar(radius * 0.58, turn + x * 9, (x, y)), radius * 0.5), PINK, line=0.7, depth=0.5)
            for turn in range(0, 360, 72)
        )
        return group(petals, ball(x, y, radius * 0.3, radius * 0.3, YELLOW, line=0.6))

    # The square stand fills the corners of where the plant stops a finger. Its back left corner, which no
    # leaf covers, rises into the shade of the top bar; the step down lies under the leaves.
    stand = (
        "M-8 -26H0V-22H33A4 4 0 0 1 37 -18V25.5A4 4 0 0 1 33 29.5"
        "H-8A4 4 0 0 1 -12 25.5V-22A4 4 0 0 1 -8 -26Z"
    )
    return group(
        cast_shadow(stand, oval(13, -20, 20, 24), dx=0, dy=6, blur=2.2),
        solid(
            stand,
            WOOD_DARK,
            wood_grain(-12, -22, 49, 51.5, WOOD_DARK, seed=5, knots=0),
            stroke(box(-9, -19, 43, 45.5, 2.5), lighten(WOOD_DARK, 0.4), 0.8, 0.6),
            depth=1.2,
        ),
        (nail(x, y, 1.8) for x in (-8, 33) for y in (-18, 25.5)),
        cast_shadow(rim, dx=1, dy=2.5, blur=1.2, opacity=0.45),
        solid(rim, PORCELAIN, pattern, depth=1.4),
        inked(oval(*centre, 17), radial(BROWN, darken(BROWN, 0.6)), 1),
        gloss(-3, 16, 3, 1, 50),
        drop_shadow(
            (leaf(*centre, length, turn, dice.choice(GREENS), 0.24) for length, turn in leaves),
            dy=1.2,
            blur=0.8,
        ),
        bloom(15, -24, 7),
        bloom(4, -8, 7.5),
        bloom(17, 1, 8.5),
    )
