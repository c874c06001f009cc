"""The kitchen's tiled worktop."""

import random

from ..kit.materials import noise
from ..kit.palette import WHITE, darken, lighten, mix
from ..kit.shapes import arc, box, curve, lump, oval, polar, polygon, polyline
from ..kit.svg import blurred, clipped, fill, group, linear, place, stroke, tiled
from ..registry import picture
from .daylight import SUNBEAM, cast_shadow, vignette
from .foliage import leaf
from .traces import paw_prints

TILE = 64
IVORY = "#f1ecdc"
MINT = "#b2dad3"
DELFT = "#6f9fc4"
GROUT = "#a3aca4"
GINGHAM = "#e2705e"


def _painted_flower():
    return group(
        (leaf(*polar(4, turn), 13, turn, DELFT, 0.27, 0) for turn in range(0, 360, 90)),
        (leaf(*polar(5, turn), 8, turn, DELFT, 0.2, 0) for turn in range(45, 405, 90)),
        (stroke(arc(0, 0, 21, turn + 14, turn + 76), DELFT, 0.9) for turn in range(0, 360, 90)),
        fill(oval(0, 0, 2.4), "#e8b84a"),
        opacity=0.46,
    )


def _tile(plain, dice):
    glaze = mix(MINT if plain else IVORY, dice.choice([WHITE, GROUT]), dice.uniform(0, 0.13))
    half, cut = TILE / 2 - 0.9, 6.8
    corners = [(-half, cut - half), (cut - half, -half), (half - cut, -half), (half, cut - half)]
    shape = polygon(corners + [(-x, -y) for x, y in corners], 1.5)
    crazing = "".join(
        polyline(polar(reach, bearing + dice.uniform(-14, 14)) for reach in (40, 29, 22, 14))
        for bearing in dice.sample(range(360), dice.choice([0, 0, 1, 2]))
    )
    freckles = "".join(
        oval(dice.uniform(-half, half), dice.uniform(-half, half), dice.uniform(0.2, 0.5)) for _ in range(36)
    )
    return fill(shape, linear(lighten(glaze, 0.25), glaze, darken(glaze, 0.04), end=(1, 1))) + clipped(
        shape,
        noise(shape, darken(glaze, 0.22), 0.06, 0.3 if plain else 0.1, dice.randrange(99), 3),
        stroke(shape, darken(glaze, 0.2), 9, 0.1),
        fill(freckles, darken(glaze, 0.45), 0.3),
        None if plain else _painted_flower(),
        stroke(crazing, darken(GROUT), 0.35, 0.35),
        place(stroke(shape, darken(glaze, 0.3), 2.2, 0.4), -0.7, -0.7),
        place(stroke(shape, WHITE, 1.5, 0.75), 0.8, 0.8),
        stroke(curve([(-26, -8), (-24, -21), (-12, -26)]), WHITE, 2, 0.45),
    )


def _tiling(dice):
    for row in range(9):
        for column in range(6):
            x, y = column * TILE, row * TILE - 24
            yield place(_tile((row + column) % 2, dice), x, y)
            inset = fill(
                box(-4.3, -4.3, 8.6, 8.6, 1.2), linear(lighten(DELFT, 0.5), lighten(DELFT, 0.15), end=(1, 0))
            )
            yield place(inset, x + TILE / 2, y + TILE / 2, 45)


def _tea_towel():
    cloth = "M0 0Q40 -3 80 1T170 0V150H1Q-3 110 1 70T0 0Z"
    checks = fill(box(0, 0, 8, 16), GINGHAM, 0.4) + fill(box(0, 0, 16, 8), GINGHAM, 0.4)
    folds = "M6 10Q50 46 70 130M30 4Q90 26 150 70"
    return group(
        fill(cloth, "#fff8ec"),
        fill(cloth, tiled(checks, 16, 16)),
        clipped(
            cloth, stroke(folds, darken(GINGHAM, 0.6), 8, 0.07), place(stroke(folds, WHITE, 4, 0.22), -5, 2)
        ),
        place(stroke(cloth, WHITE, 0.9, 0.9, stroke_dasharray="2.5 2.2"), 4, 4),
        stroke(cloth, darken(GINGHAM, 0.45), 0.9, 0.8),
    )


def _spilt_flour(dice):
    dust = "".join(oval(dice.gauss(0, 22), dice.gauss(0, 17), dice.uniform(0.25, 1)) for _ in range(420))
    drifts = fill(lump(0, 0, 24, 3, 0.35), WHITE, 0.75) + fill(lump(18, 14, 14, 5, 0.35), WHITE, 0.5)
    heap = lump(-6, 0, 12, 4, 0.14, 15)
    return group(
        blurred(4, drifts),
        fill(dust, WHITE, 0.85),
        blurred(1, place(fill(heap, darken(GROUT), 0.3), 1.2, 2), fill(heap, WHITE)),
    )


def _dropped_spaghetti(dice):
    for _ in range(6):
        middle, bearing = (dice.gauss(0, 7), dice.gauss(0, 7)), dice.gauss(62, 17)
        straw = polyline(polar(reach * dice.uniform(18, 34), bearing, middle) for reach in (-1, 1))
        yield place(stroke(straw, darken(GROUT), 1.8, 0.3), 0.6, 0.9)
        yield stroke(straw, "#c9a35a", 1.9) + stroke(straw, "#f3d98e", 1.1)


def _tea_ring():
    stain = "#a8763c"
    return stroke(arc(0, 0, 19, -50, 250), stain, 2, 0.2) + stroke(arc(3, 2, 19, 60, 200), stain, 1, 0.2)


@picture("kitchen.png", 320, 480)
def worktop():
    dice = random.Random(6)
    whole = box(0, 0, 320, 480)
    towel = (236, 372, -17)
    beams = polygon([(0, 20), (120, 0), (320, 250), (320, 380)]) + polygon(
        [(0, 60), (320, 420), (320, 480), (0, 130)]
    )
    return group(
        fill(whole, GROUT),
        _tiling(dice),
        noise(whole, "#8fa39c", 0.035, 0.09),
        place(_spilt_flour(dice), 30, 352),
        paw_prints([(62 + 19 * step, 338 - 11 * step - step**2 * 0.9) for step in range(11)], WHITE, 1),
        place(_dropped_spaghetti(dice), 22, 232),
        place(_tea_ring(), 272, 214),
        cast_shadow(
            place(fill(box(0, 0, 170, 150), "#000000"), *towel), dx=-0.5, dy=0, blur=1.8, opacity=0.35
        ),
        place(_tea_towel(), *towel),
        blurred(7, fill(beams, SUNBEAM, 0.2), margin=0.1),
        vignette(320, 480, "#24484c", 0.3),
    )
