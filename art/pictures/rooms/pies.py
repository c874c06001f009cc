"""The apple pie: fresh, nibbled, and overrun."""

import random
from functools import partial

from ..kit.eyes import eyes
from ..kit.look import ball, glow, solid
from ..kit.materials import noise
from ..kit.palette import CREAM, INK, LIME, WHITE, darken, lighten, mix
from ..kit.shapes import box, lump, oval, polar, star
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, radial, stroke
from ..registry import register
from .daylight import cast_shadow
from .foliage import leaf

PASTRY = "#eeb45c"
FILLING = "#a53c14"
APPLE = "#f7cf6a"
DISH = "#d9584a"
MOULD = "#6fa588"
# The dish is whole over the circles where the pie stops a finger.
CENTRE = (8, 0)
RADIUS = 69.5


def _filling(dice):
    wedge = "M-9 0Q0 -11 9 0Q0 -3 -9 0Z"
    slices = (
        place(
            fill(
                wedge, mix(APPLE, FILLING, dice.uniform(0.35, 0.85)), stroke=darken(FILLING), stroke_width=0.6
            ),
            *polar(54 * dice.random() ** 0.5, dice.uniform(0, 360)),
            dice.uniform(0, 360),
        )
        for _ in range(150)
    )
    return group(fill(oval(0, 0, 58), FILLING), slices)


def _lattice():
    """Strips of pastry, woven over and under."""
    places = range(-42, 43, 21)
    baked = linear(lighten(PASTRY, 0.45), PASTRY, darken(PASTRY, 0.2))

    def strip(start, end):
        edges = f"M{start} -5.2H{end}M{start} 5.2H{end}"
        shade = stroke(f"M{start} -6.5H{end}M{start} 6.5H{end}", INK, 2.4, 0.22, stroke_linecap="butt")
        return (
            shade
            + fill(box(start, -5.2, end - start, 10.4), baked)
            + stroke(edges, darken(PASTRY, 0.62), 0.9, stroke_linecap="butt")
        )

    return group(
        (place(strip(-60, 60), 0, y) for y in places),
        (place(strip(-60, 60), x, 0, -90) for x in places),
        (place(strip(-9.5, 9.5), x, y) for x in places for y in places if (x + y) % 2),
    )


def _crust():
    crimp = solid(oval(0, 0, 6.2, 9), PASTRY, line=0.9, depth=1.2)
    return group(place(crimp, *polar(58, bearing), bearing - 32) for bearing in range(0, 360, 12))


def _burrow(x, y, radius, mood, dice):
    """A gnawed hole, and whoever is looking out of it."""
    bite = star(x, y, radius * 1.12, radius * 0.88, 8, dice.uniform(0, 45), radius * 0.25)
    crumbs = (
        solid(
            lump(
                *polar(radius + dice.uniform(2, 6), dice.uniform(0, 360), (x, y)),
                dice.uniform(1.2, 2.2),
                seed,
            ),
            lighten(PASTRY),
            line=0.5,
            depth=0.3,
        )
        for seed in range(5)
    )
    return group(
        stroke(bite, lighten(PASTRY, 0.6), 4.5),
        fill(bite, radial((0.5, "#160804"), (1, darken(FILLING, 0.5))), stroke=INK, stroke_width=1.1),
        place(eyes(radius * 0.34, mood, lid="#160804"), x, y, dice.uniform(-18, 18)) if mood else None,
        crumbs,
    )


def _mould(x, y, radius, dice):
    spots = [
        (*polar(radius * dice.random(), dice.uniform(0, 360), (x, y)), dice.uniform(1, 3)) for _ in range(14)
    ]
    fur = (fill(oval(*spot), radial(darken(MOULD, 0.35), MOULD, lighten(MOULD, 0.7))) for spot in spots)
    return group(glow(x, y, radius * 1.4, MOULD, 0.9), fur)


def _grub(x, y, turn):
    segments = (ball(*polar(11, bearing), 4.6, 4.6, LIME, line=0.9) for bearing in (190, 220, 250, 280, 310))
    face = polar(11, 345)
    return place(group(segments, ball(*face, 6, 6, LIME, line=0.9), place(eyes(2.5), *face)), x, y, turn)


def pie(burrows=(), grubs=(), mould=()):
    dice = random.Random(9)
    top = oval(0, 0, 58)
    sugar = "".join(oval(*polar(56 * dice.random() ** 0.5, dice.uniform(0, 360)), 0.5) for _ in range(170))
    garnish = group(
        leaf(0, 0, 19, turn, lighten(PASTRY, 0.2), outline=darken(PASTRY, 0.65)) for turn in (-80, 40, 160)
    )
    whole = group(
        solid(oval(0, 0, RADIUS), DISH, stroke(oval(0, 0, RADIUS - 2.6), CREAM, 0.9, 0.8), depth=1.2),
        clipped(top, _filling(dice), place(_lattice(), turn=-24)),
        noise(top, darken(PASTRY, 0.35), 0.08, 0.22),
        fill(top, radial((0, WHITE, 0.2), (0.6, WHITE, 0), (1, INK, 0.35), centre=(0.43, 0.41), radius=0.58)),
        fill(sugar, WHITE, 0.8),
        drop_shadow(_crust(), dx=0, dy=1, blur=1),
        drop_shadow(garnish + ball(0, 0, 4.5, 4.5, DISH, line=1), blur=0.8),
        (_mould(*patch, dice) for patch in mould),
        (_burrow(*burrow, dice) for burrow in burrows),
        (_grub(*grub) for grub in grubs),
    )
    return cast_shadow(oval(*CENTRE, RADIUS - 3), dx=-1, dy=8, blur=2.2, opacity=0.5) + place(whole, *CENTRE)


_NIBBLED = partial(pie, [(-24, 20, 15, "sly"), (28, -22, 11, "open"), (24, 32, 7, None)])
_OVERRUN = partial(
    pie,
    [
        (0, 2, 21, "furious"),
        (-35, -22, 13, "sly"),
        (31, -31, 13, "angry"),
        (-30, 35, 14, "open"),
        (38, 24, 14, "sly"),
        (-7, -42, 8, None),
        (6, 46, 9, None),
        (-50, 7, 7, None),
    ],
    [(4, -38, 10), (17, 50, -15)],
    [(-22, -42, 12), (46, -4, 14), (-38, 12, 13), (18, 34, 11), (14, -24, 9)],
)
register("uneffected_pie.png", 155, 165, pie, centred=True)
register("effected_littel_bit_pie.png", 155, 165, _NIBBLED, centred=True)
register("completely_effected_pie.png", 155, 165, _OVERRUN, centred=True)
