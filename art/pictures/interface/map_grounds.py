"""What the three level maps are laid out on, seen from above, with clutter wherever the route leaves room."""

import random

from ..kit.eyes import eyes
from ..kit.look import ball, inked, solid, tube
from ..kit.materials import wood
from ..kit.palette import BLUE, BROWN, CHARCOAL, CREAM, GOLD, INK, LEAF, LIME, PINK, RED, SKY, STEEL, TEAL
from ..kit.palette import WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, darken, lighten, mix
from ..kit.shapes import arc, box, lump, oval, polar, polygon, star, taper
from ..kit.svg import drop_shadow, fill, group, masked, place, radial, stroke, tiled
from ..rooms.foliage import leaf
from ..stories.cat import FUR
from .cast import FLY, IRON_BUG, LADYBUG, SNAIL, WASP, YELLOW_BUG, guest, hovering
from .ornaments import flower, sprig, tufts
from .views import cheese_wedge, shrubbery, toadstool

WIDTH, HEIGHT = 320, 480
_ALL = box(0, 0, WIDTH, HEIGHT)


def _lying(*things):
    return drop_shadow(*things, dx=1.2, dy=2.2, blur=1.4, opacity=0.4)


def _scatter(count, seed):
    dice = random.Random(seed)
    return [(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT)) for _ in range(count)]


def _floorboards():
    dice = random.Random(2)
    return group(
        wood(
            x, top, 40, 190, mix(WOOD_LIGHT, WOOD, dice.uniform(0.1, 0.6)), 0, x + top, line=0.7, upright=True
        )
        for x in range(0, WIDTH, 40)
        for top in range(-dice.randrange(20, 170), HEIGHT, 190)
    )


def _rug():
    colour = mix(TEAL, CHARCOAL, 0.3)
    lozenge = fill(star(13, 13, 9, 3.5, tips=4), CREAM, 0.14) + fill(
        oval(0, 0, 2) + oval(26, 26, 2) + oval(0, 26, 2) + oval(26, 0, 2), GOLD, 0.25
    )
    rug = box(22, 92, 276, 338, 6)
    fringe = "".join(f"M{x} 85v8M{x} 429v8" for x in range(27, 296, 4))
    return _lying(
        stroke(fringe, CREAM, 1.8),
        solid(
            rug,
            colour,
            fill(box(42, 112, 236, 298), tiled(lozenge, 26, 26)),
            stroke(box(32, 102, 256, 318, 2), GOLD, 7, 0.75),
            stroke(box(32, 102, 256, 318, 2), darken(RED), 2.6, 0.8, stroke_dasharray="0.1 7"),
            stroke(box(40, 110, 240, 302, 2), CREAM, 1.2, 0.6),
            depth=1,
        ),
    )


def _book(colour):
    return group(
        inked(box(-15, -19, 32, 40, 2), CREAM, 1),
        solid(box(-17, -22, 32, 40, 2.5), colour, fill(box(-17, -22, 5, 40), darken(colour)), depth=1),
        inked(box(-7, -14, 17, 10, 1.5), CREAM, 0.7),
        stroke("M-4 -9H7M-5 4H8M-3 8H6", GOLD, 1.2),
    )


def _teacup():
    return group(
        solid(oval(0, 0, 19), CREAM, stroke(oval(0, 0, 16), BLUE, 1.2), depth=1.2),
        tube("M10 0H19", WHITE, 3.5, 1),
        solid(oval(0, 0, 12), WHITE, depth=1),
        inked(oval(0, 0, 9), radial(WOOD, WOOD_DARK), 0.7),
        stroke(arc(0, 0, 6, 190, 260), CREAM, 1.3, 0.7),
    )


def _sleeping_cat():
    stripes = (
        fill(taper([(x, -28), (x + 3, -17), (x + 1, -7)], [7, 5, 1]), darken(FUR, 0.3)) for x in (-4, 8, 20)
    )
    ear = inked(polygon([(3, -11), (15, -21), (16, -3)], 2), FUR) + fill(
        polygon([(8, -11), (13.5, -16), (14, -7)]), PINK
    )
    head = group(
        ear,
        place(ear, scale=(-1, 1)),
        solid(
            oval(0, 0, 18, 14.5),
            FUR,
            fill(oval(0, 8, 9, 6), CREAM),
            stroke("M0 -14v6M-5 -14v4M5 -14v4", darken(FUR, 0.3), 2),
        ),
        eyes(4.2, "shut", spread=7.5),
        inked(polygon([(-2.2, 3.5), (2.2, 3.5), (0, 6.2)], 0.8), PINK, 0.6),
        stroke("M-4 8.5Q-1 10 0 6.5Q1 10 4 8.5M11 5l11 -1M11 7.5l10 3M-11 5l-11 -1M-11 7.5l-10 3", INK, 0.7),
    )
    return group(
        solid(oval(4, 0, 34, 24), FUR, stripes, depth=3),
        solid(
            taper([(33, 4), (26, 19), (6, 24), (-8, 22)], [10, 11, 10, 9]),
            FUR,
            fill(oval(-9, 22, 8), CREAM),
            depth=1.4,
        ),
        place(head, -21, 3, -14),
    )


def _yarn(colour):
    strands = "".join(f"M{x - 6} -14Q{x + 7} 0 {x - 4} 14" for x in range(-9, 13, 4))
    return tube("M0 10C-14 24 14 26 2 40S-8 52 4 56", colour, 1.3, 0.6) + solid(
        oval(0, 0, 13), colour, stroke(strands, darken(colour, 0.4), 0.9)
    )


def _pot_plant():
    return group(
        solid(oval(0, 0, 19), BROWN),
        (leaf(0, 0, 37, bearing, darken(LEAF, 0.15)) for bearing in range(0, 360, 60)),
        (leaf(0, 0, 26, bearing, mix(LEAF, LIME)) for bearing in range(30, 390, 60)),
    )


def living_room_ground():
    return group(
        _floorboards(),
        _rug(),
        _lying(
            place(_book(BLUE), 22, 262, -14),
            place(_book(RED), 24, 272, 12, 0.9),
            place(_yarn(PINK), 300, 168),
        ),
        _lying(
            place(_teacup(), 27, 314, 30, 0.85), place(_pot_plant(), 10, 68), place(_sleeping_cat(), 268, 432)
        ),
        guest(LADYBUG, 296, 66, 30, 150),
        guest(YELLOW_BUG, 150, 448, 30, -10),
    )


def _fried_egg():
    return group(
        tube("M0 0L44 -26", WOOD_DARK, 7),
        solid(oval(0, 0, 33), CHARCOAL),
        inked(oval(0, 0, 27.5), radial(CHARCOAL, darken(CHARCOAL, 0.45)), 0.8),
        solid(lump(0, 0, 20, seed=5, roughness=0.16), WHITE, depth=1, line=0.9),
        ball(-2, -1, 8.5, 8.5, GOLD, line=0.9),
    )


def _doughnut():
    sprinkles = (
        place(stroke("M-1.5 0H1.5", colour, 1.5), *polar(10 + index % 3 * 1.8, index * 31), index * 67)
        for index, colour in enumerate([WHITE, YELLOW, SKY] * 4)
    )
    hole = oval(0, 0, 5.5)
    ring = solid(oval(0, 0, 20), WOOD_LIGHT) + solid(
        lump(0, 0, 16.5, 3, 0.09, 14), PINK, sprinkles, line=0.8, depth=1
    )
    return masked(fill(oval(0, 0, 24), WHITE) + fill(hole, "#000000"), ring, stroke(hole, INK, 2.4))


def _fork():
    handle = "M-6 -36V-22Q-6 -16 -1.8 -14L-3.4 32Q0 38 3.4 32L1.8 -14Q6 -16 6 -22V-36"
    tines = "H3.6V-24H1.2V-36H-1.2V-24H-3.6V-36Z"
    return solid(handle + tines, lighten(STEEL), line=0.9, depth=0.8)


def _tomato(x, y, radius):
    return ball(x, y, radius, radius, RED) + inked(
        star(x + 1, y + 1, radius * 0.55, radius * 0.2, turn=x * 9), LEAF, 0.7
    )


def kitchen_ground():
    gingham = fill(box(0, 0, 22, 44), BLUE, 0.26) + fill(box(0, 0, 44, 22), BLUE, 0.26)
    weave = stroke("M0 0L4 4", WHITE, 0.6, 0.3)
    return group(
        fill(_ALL, "#f4fbff"),
        place(fill(box(-60, 0, 460, 540), tiled(gingham, 44, 44)), 0, -30, 5),
        fill(_ALL, tiled(weave, 4, 4)),
        (
            inked(lump(x, y, 1.7, index, 0.35, 5), WOOD_LIGHT, 0.5)
            for index, (x, y) in enumerate(_scatter(70, 3))
        ),
        _lying(place(_fried_egg(), 272, 432), place(_doughnut(), 26, 256), place(_fork(), 302, 188, 8)),
        _lying(place(cheese_wedge(), 28, 308, -12, 1.1), _tomato(18, 70, 14), _tomato(40, 84, 9)),
        _lying(ball(x, y, 4, 4, LIME, line=0.9) for x, y in ((196, 446), (206, 440), (208, 453))),
        hovering(FLY, 292, 66, 36, 150),
        guest(IRON_BUG, 140, 448, 36, -5),
    )


def _pond():
    pad = solid(arc(0, 0, 11, 20, 345) + "L0 0Z", LEAF, line=1, depth=1)
    stones = (
        solid(lump(272 + 54 * dx, 442 + 35 * dy, 7.5, index, 0.18, 7), STEEL, line=1, depth=1.2)
        for index, (dx, dy) in enumerate(polar(1, bearing) for bearing in range(0, 360, 17))
    )
    return group(
        fill(oval(272, 442, 54, 35), radial(SKY, BLUE)),
        stroke(oval(258, 440, 17, 11) + oval(258, 440, 23, 15), WHITE, 0.8, 0.5),
        stones,
        place(pad, 258, 440),
        place(pad, 294, 432, 130, 0.8),
        flower(258, 438, 7, PINK),
    )


def garden_ground():
    turf = mix(LEAF, LIME, 0.35)
    blooms = [
        (304, 160, 11, YELLOW),
        (296, 186, 9, WHITE),
        (308, 208, 10, PINK),
        (20, 246, 7, WHITE),
        (10, 272, 7, PINK),
        (30, 270, 6, YELLOW),
    ]
    return group(
        fill(_ALL, turf),
        place(group(fill(box(x, -100, 30, 700), CREAM, 0.1) for x in range(0, 600, 60)), turn=24),
        tufts(_scatter(260, 5), darken(turf, 0.3)),
        (
            fill(star(x, y, 3, 1.4, rounding=1.5), WHITE) + fill(oval(x, y, 0.9), GOLD)
            for x, y in _scatter(45, 6)
        ),
        _pond(),
        _lying(shrubbery([(2, 240, 22), (24, 250, 17), (6, 280, 24), (30, 274, 14)], darken(LEAF, 0.15))),
        _lying(shrubbery([(6, 60, 28), (38, 56, 20), (14, 90, 17)], darken(LEAF, 0.15))),
        _lying(sprig(306, 168, 24, 170), sprig(306, 204, 22, 150), (flower(*bloom) for bloom in blooms)),
        toadstool(26, 334, 1.0),
        hovering(WASP, 290, 66, 46, 150),
        guest(SNAIL, 140, 448, 48, -5),
    )
