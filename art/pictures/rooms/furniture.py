"""The living room's furniture. Bugs crawl under it, and each piece is solid exactly where it stops a finger."""

import random

from ..kit.look import ball, gloss, inked, solid, sparkle
from ..kit.materials import nail, wood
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
    YELLOW,
    darken,
    lighten,
)
from ..kit.shapes import arc, box, oval, polar, polygon, star
from ..kit.svg import clipped, drop_shadow, fill, group, linear, masked, place, radial, stroke, tiled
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


def _cushion_shape(half):
    tip, waist = half + 1.5, half - 1.5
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


def cushion(half, colour, pattern=None):
    """A square buttoned cushion about the origin."""
    shape = _cushion_shape(half)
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
            place(fill(_cushion_shape(32), SHADOW), *spot), dx=0.5, dy=3.5, blur=1.7, opacity=0.5
        )

    return group(
        shadow(lower),
        place(cushion(32, MUSTARD, stripes), *lower),
        shadow(upper),
        place(cushion(32, CORAL, blossoms), *upper),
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
    frame = box(-120, -44, 238, 62, 10)
    arms = (-121.5, 94.5)
    return group(
        cast_shadow(frame, dx=1.5, dy=11, blur=3, opacity=0.45),
        (
            solid(polygon([(x + 6, 14), (x + 18, 14), (x + 16, 27), (x + 8, 27)], 2), WOOD_DARK, depth=1)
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
                    box(x, -42, 24, 62, 11),
                    VELVET,
                    stroke(box(x + 4, -38, 16, 53, 8), lighten(VELVET, 0.6), 0.8, 0.6),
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


@picture("table.png", 203, 190, centred=True)
def glass_table():
    left, top, width, height, rail = -99.5, -93, 193, 165, 7
    outer = box(left, top, width, height, 13)
    pane = box(left + rail, top + rail, width - 2 * rail, height - 2 * rail, 7)
    streaks = ((-70, 26, 0.3), (-34, 7, 0.4), (96, 14, 0.26), (118, 4, 0.36))
    corners = [(x, y) for x in (left + 7, left + width - 7) for y in (top + 7, top + height - 7)]
    return group(
        cast_shadow(
            stroke(box(left + 4, top + 4, width - 8, height - 8, 10), SHADOW, 8),
            dx=4,
            dy=14,
            blur=2,
            opacity=0.26,
        ),
        (
            solid(
                polygon([(x - 5, y), (x + 5, y), (x + 3.5, y + 21), (x - 2.5, y + 21)], 2),
                darken(MAHOGANY, 0.2),
                depth=1,
            )
            for x, y in corners[1::2]
        ),
        fill(pane, linear((0, "#b8ecff", 0.42), (0.5, "#62c4ea", 0.26), (1, "#3fa4d8", 0.38), end=(1, 1))),
        clipped(
            pane,
            (
                fill(
                    polygon([(x + 60, -95), (x + 60 + broad, -95), (x - 70 + broad, 75), (x - 70, 75)]),
                    WHITE,
                    strength,
                )
                for x, broad, strength in streaks
            ),
            stroke(pane, "#3fa8b8", 9, 0.3),
            stroke(box(left + 12, top + 12, width - 24, height - 24, 4), WHITE, 0.9, 0.8),
        ),
        masked(
            fill(outer + pane, WHITE, fill_rule="evenodd"),
            wood(left, top, width, height, MAHOGANY, shape=outer, knots=0),
        ),
        stroke(box(left + 2.6, top + 2.6, width - 5.2, height - 5.2, 11), lighten(MAHOGANY, 0.5), 0.9, 0.5),
        stroke(outer + pane, INK, 1.3),
        (nail(x, y, 4.2, BRASS) for x, y in corners),
        place(_teacup(), 68, -67, 35),
        sparkle(-78, -72, 8),
        sparkle(72, 52, 6),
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

    return group(
        cast_shadow(rim, oval(13, -20, 20, 24), dx=0, dy=6, blur=2.2),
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
