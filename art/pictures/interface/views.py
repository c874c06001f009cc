"""The three places seen from the side, as in a picture book: each 242 by 239, its floor starting near y 130."""

import random

from ..kit.look import ball, contact_shadow, glow, inked, solid, tube
from ..kit.materials import nail, wood
from ..kit.palette import BLUE, BRASS, BROWN, CHARCOAL, CREAM, GOLD, GREEN, ICE, INK, LEAF, LIME, ORANGE
from ..kit.palette import PINK, PURPLE, RED, SHADOW, SKY, STEEL, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT
from ..kit.palette import YELLOW, darken, lighten, mix
from ..kit.shapes import arc, box, oval, polygon, star
from ..kit.svg import clipped, fill, group, linear, place, radial, stroke
from ..rooms.foliage import leaf
from .controls import sunburst
from .ornaments import cloud, flower, grass, tufts

VIEW_WIDTH, VIEW_HEIGHT = 242, 239
HORIZON = 130
_FLOOR = box(0, HORIZON, VIEW_WIDTH, VIEW_HEIGHT - HORIZON)


def _on_floor(across, y):
    """Where a line that leaves the wall at x `across` has got to by `y`."""
    return VIEW_WIDTH / 2 + (across - VIEW_WIDTH / 2) * (1 + (y - HORIZON) / 95), y


def _floor_patch(left, right, far, near):
    return polygon(
        [_on_floor(left, far), _on_floor(right, far), _on_floor(right, near), _on_floor(left, near)]
    )


def _flat(shape, colour, *markings, depth=1.4):
    """A face of furniture: lit from above rather than domed."""
    paint = linear(lighten(colour, 0.16), darken(colour, 0.07))
    return solid(shape, colour, *markings, line=1.2, depth=depth, paint=paint)


def _window(x, y, width, height):
    pane = box(x, y, width, height, 2)
    outdoors = cloud(x + width * 0.35, y + height * 0.32, 0.5) + fill(
        oval(x + width * 0.8, y + height, 24, 13), LIME
    )
    return group(
        _flat(box(x - 4, y - 4, width + 8, height + 8, 3), CREAM),
        inked(pane, linear(SKY, ICE), 1),
        clipped(pane, outdoors),
        tube(f"M{x + width / 2} {y + 1}v{height - 2}M{x + 1} {y + height / 2}h{width - 2}", CREAM, 2, 0.7),
        _flat(box(x - 7, y + height + 1, width + 14, 5, 2), CREAM, depth=0.8),
    )


def _curtains(x, y, half_width, drop, colour):
    cloth = f"M0 0H20Q19 {drop * 0.45} 6 {drop * 0.62}Q12 {drop * 0.8} 11 {drop}H0Z"
    folds = stroke(
        f"M7 3Q8 {drop * 0.4} 3 {drop * 0.6}M13 3Q13 {drop * 0.4} 5 {drop * 0.6}", darken(colour), 0.9
    )
    side = place(_flat(cloth, colour, folds) + tube(f"M0 {drop * 0.63}H7", RED, 2, 0.8), -half_width)
    rail = tube(f"M{-half_width - 3} 0H{half_width + 3}", WOOD_DARK, 2.4, 0.9)
    return place(side + place(side, scale=(-1, 1)) + rail, x, y)


def _sofa(colour):
    side = group(
        _flat(box(-50, 20, 8, 12, 2), WOOD_DARK),
        solid(
            box(-47, -38, 47, 44, 12),
            colour,
            (nail(x, -22, 1.5, darken(colour)) for x in (-32, -15)),
            depth=3,
        ),
        _flat(box(-50, 10, 52, 15, 3), darken(colour, 0.2)),
        solid(box(-46, -2, 46, 16, 6), lighten(colour, 0.12)),
        solid("M-58 -2C-68 -20 -40 -24 -41 -6V22Q-41 25 -44 25H-55Q-58 25 -58 22Z", colour),
    )
    pillow = solid("M-11 -11Q0 -8 11 -11Q8 0 11 11Q0 8 -11 11Q-8 0 -11 -11Z", YELLOW, nail(0, 0, 1.6, ORANGE))
    return group(contact_shadow(0, 30, 72, 9), side, place(side, scale=(-1, 1)), place(pillow, -29, -12, -14))


def _floor_lamp():
    return group(
        glow(0, -80, 55, "#fff3b0", 0.75),
        contact_shadow(0, 2, 19, 5),
        tube("M0 0V-80", BRASS, 2.6, 1),
        _flat("M-12 2Q0 -11 12 2Z", BRASS),
        _flat(polygon([(-10, -106), (10, -106), (19, -78), (-19, -78)], 2), lighten(YELLOW, 0.45)),
        stroke("M-17 -82H17", ORANGE, 2),
    )


def _house_plant():
    fronds = [(-150, 30), (-30, 30), (-122, 40), (-58, 40), (-90, 46)]
    return group(
        contact_shadow(0, 1, 18, 5),
        (leaf(0, -20, length, bearing) for bearing, length in fronds),
        _flat(polygon([(-11, -20), (11, -20), (8, 0), (-8, 0)], 2), BLUE),
        _flat(box(-13, -24, 26, 6, 2), lighten(BLUE, 0.2), depth=0.8),
    )


def living_room():
    dice = random.Random(4)
    wallpaper = mix(TEAL, CREAM, 0.5)
    painting = (
        fill(box(50, 27, 40, 26), ICE)
        + fill(oval(80, 34, 4), GOLD)
        + fill("M50 53L62 36L72 47L78 42L90 53Z", LEAF)
    )
    return group(
        fill(box(0, 0, VIEW_WIDTH, HORIZON), linear(darken(wallpaper, 0.1), wallpaper)),
        (fill(box(x, 0, 11, HORIZON), WHITE, 0.18) for x in range(0, VIEW_WIDTH, 22)),
        (
            fill(star(x, y, 3, 1.2, tips=4), WHITE, 0.6)
            for x in range(16, VIEW_WIDTH, 22)
            for y in range(10, 120, 20)
        ),
        (
            fill(
                _floor_patch(x, x + 17, HORIZON, VIEW_HEIGHT),
                mix(WOOD_LIGHT, WOOD, dice.uniform(0, 0.6)),
                stroke=WOOD_DARK,
                stroke_width=0.6,
            )
            for x in range(0, VIEW_WIDTH, 17)
        ),
        fill(_FLOOR, linear((0, SHADOW, 0.3), (0.3, SHADOW, 0))),
        _flat(box(-4, HORIZON - 10, VIEW_WIDTH + 8, 11), CREAM),
        solid(oval(121, 186, 112, 38), CREAM, depth=1, line=1.2),
        (
            stroke(oval(121, 185, 112 * size, 38 * size), colour, 3.5, 0.5)
            for size, colour in ((0.88, TEAL), (0.68, ORANGE), (0.45, TEAL))
        ),
        _window(142, 22, 58, 54),
        _curtains(171, 14, 42, 78, GOLD),
        _flat(box(46, 23, 48, 34, 2), BRASS),
        painting,
        stroke(box(50, 27, 40, 26), INK, 0.9),
        place(_floor_lamp(), 26, 146),
        place(_sofa(mix(RED, BROWN, 0.2)), 119, 116),
        place(_house_plant(), 214, 148),
    )


def _fridge():
    colour = lighten(SKY, 0.45)
    return group(
        contact_shadow(28, 116, 40, 7),
        _flat(
            box(0, 0, 56, 116, 9),
            colour,
            stroke("M0 40H56", INK, 1.2),
            stroke("M6 32V12Q6 6 12 6", WHITE, 2.2),
            depth=2.5,
        ),
        tube("M47 20V33M47 48V70", STEEL, 2.6, 1),
        place(
            inked(box(-8, 0, 16, 20), WHITE, 0.8)
            + stroke("M-5 7H5M-5 11H5M-5 15H1", BLUE, 0.9)
            + nail(0, 1, 2.4, RED),
            21,
            54,
            -7,
        ),
        nail(30, 20, 3, YELLOW),
    )


def _stove():
    pot = group(
        stroke("M-5 -30q-5 -6 0 -11t0 -11M6 -29q-5 -6 0 -11t0 -9", WHITE, 3, 0.8),
        tube("M-19 -13H19", CHARCOAL, 2.4, 1),
        _flat(
            "M-15 -18H15V-5Q15 0 10 0H-10Q-15 0 -15 -5Z",
            RED,
            (fill(oval(x, -9, 2.2), WHITE) for x in (-9, 0, 9)),
        ),
        _flat("M-16 -18Q0 -29 16 -18Z", RED),
        nail(0, -25, 2.4, CHARCOAL),
    )
    return group(
        place(pot, 27, -2),
        _flat(box(0, 0, 54, 58, 2), CREAM),
        _flat(box(-1, -2, 56, 5, 2), CHARCOAL, depth=0.5),
        (nail(x, 10, 2.6, RED) for x in (10, 21, 33, 44)),
        inked(box(7, 24, 40, 25, 4), radial(YELLOW, ORANGE, WOOD_DARK, centre=(0.5, 0.8), radius=0.8), 1.2),
        tube("M9 19H45", STEEL, 2, 0.9),
    )


def cheese_wedge():
    holes = (
        fill(oval(x, y, r), darken(GOLD, 0.2))
        for x, y, r in ((-10, 4, 3), (2, 7, 2.2), (11, 2, 3.4), (-18, 10, 3))
    )
    return _flat(polygon([(-19, -3), (19, -5), (19, 11), (-19, 13)], 2), GOLD, holes) + _flat(
        polygon([(-19, -3), (8, -16), (19, -5)], 2), lighten(YELLOW), depth=0.6
    )


def _cupboards(width, colour):
    doors = (
        _flat(box(x + 3, 9, width / 3 - 6, 41, 2), lighten(colour, 0.15), depth=1)
        + nail(x + width / 6, 16, 2)
        for x in (0, width / 3, 2 * width / 3)
    )
    return group(
        _flat(box(0, 0, width, 58, 1), colour), doors, wood(-3, -3, width + 6, 7, WOOD_LIGHT, 2, knots=0)
    )


def kitchen():
    rows = [HORIZON, 139, 150, 164, 181, 203, 230, 264]
    squares = "".join(
        _floor_patch(x, x + 22, far, near)
        for row, (far, near) in enumerate(zip(rows, rows[1:]))
        for x in range(-22 * (row % 2), VIEW_WIDTH, 44)
    )
    grout = "".join(f"M{x} 52V{HORIZON}" for x in range(0, VIEW_WIDTH, 11)) + "".join(
        f"M0 {y}H{VIEW_WIDTH}" for y in range(52, HORIZON, 11)
    )
    jars = (
        _flat(box(x, 21, 12, 15, 3), colour, fill(box(x + 2, 26, 8, 5, 1), CREAM), depth=1)
        + inked(box(x + 1, 18, 10, 4, 1), STEEL, 0.9)
        for x, colour in ((182, RED), (198, ORANGE), (214, PURPLE))
    )
    return group(
        fill(box(0, 0, VIEW_WIDTH, HORIZON), linear("#ffd277", "#ffe9ad")),
        fill(box(0, 52, VIEW_WIDTH, HORIZON - 52), "#fffaf0"),
        stroke(grout, STEEL, 0.6, 0.7),
        fill(_FLOOR, CREAM),
        fill(squares, mix(SKY, STEEL, 0.4)),
        fill(_FLOOR, linear((0, SHADOW, 0.3), (0.35, SHADOW, 0))),
        _window(96, 18, 56, 44),
        _curtains(124, 11, 38, 50, lighten(RED, 0.25)),
        jars,
        wood(176, 36, 58, 5, WOOD, 1.5, knots=0),
        contact_shadow(160, 145, 110, 8),
        place(_cupboards(102, mix(GREEN, STEEL, 0.5)), 74, 86),
        tube("M112 82V71Q112 64 118 64T124 71", STEEL, 2.8, 1),
        place(cheese_wedge(), 152, 74, scale=0.75),
        place(_stove(), 179, 86),
        place(_fridge(), 11, 31),
    )


def shrubbery(puffs, colour=LEAF):
    """A bush or a tree's crown from (x, y, radius) puffs, the hindmost first."""
    shapes = [
        star(x, y, radius * 1.1, radius * 0.88, 9, turn=x * 7, rounding=radius) for x, y, radius in puffs
    ]
    scallops = [
        "".join(
            arc(x + radius * dx, y + radius * dy, radius * 0.16, 20, 160)
            for dx, dy in ((-0.4, -0.2), (0.25, -0.4), (0.1, 0.2))
        )
        for x, y, radius in puffs
    ]
    return group(
        stroke("".join(shapes), INK, 2.4),
        (
            solid(shape, colour, stroke(marks, darken(colour, 0.35), 0.9), line=0, depth=2.6)
            for shape, marks in zip(shapes, scallops)
        ),
    )


def toadstool(x, y, scale):
    spots = (
        fill(oval(a, b, r, r * 0.8), CREAM) for a, b, r in ((-7, -17, 2.8), (2, -22, 2.4), (8, -15, 2.2))
    )
    cap = solid("M-15 -11C-14 -30 14 -30 15 -11Q0 -7 -15 -11Z", RED, spots, depth=1.4)
    return place(
        contact_shadow(0, 1, 12, 3) + solid("M-4 -11H4L6 0Q0 3 -6 0Z", CREAM, depth=1) + cap,
        x,
        y,
        scale=scale,
    )


def garden():
    dice = random.Random(9)
    picket = polygon([(-6, 0), (-6, -38), (0, -46), (6, -38), (6, 0)], 1.5)
    trunk = (
        "M14 150Q28 138 27 100Q27 78 14 58L30 56L37 74L48 52L60 58Q46 80 46 102Q46 138 62 150Q38 157 14 150Z"
    )
    bark = stroke("M33 140Q36 120 33 100M41 128V112", darken(BROWN, 0.4), 1) + inked(
        oval(38, 94, 3.5, 5), INK, 1
    )
    lawn = [(dice.uniform(0, VIEW_WIDTH), dice.uniform(142, VIEW_HEIGHT)) for _ in range(46)]
    trail = "M118 134C100 165 60 175 40 239H205C170 190 140 170 146 134Z"
    return group(
        fill(box(0, 0, VIEW_WIDTH, HORIZON), linear(SKY, lighten(ICE))),
        sunburst(202, 34, 95, WHITE, opacity=0.7),
        solid(oval(202, 34, 17), YELLOW, line=1.1, depth=1),
        cloud(140, 32, 0.9),
        cloud(222, 62, 0.7),
        fill(oval(90, 130, 110, 58) + oval(220, 130, 80, 50), mix(LEAF, ICE, 0.45)),
        _flat(box(-4, 100, 250, 6), CREAM, depth=0.8),
        (place(_flat(picket, CREAM, depth=1), x, 134) for x in range(4, VIEW_WIDTH + 8, 16)),
        grass(-5, VIEW_WIDTH, 134, 11, mix(LEAF, LIME, 0.55), seed=2, depth=120),
        tufts(lawn, darken(LEAF, 0.2)),
        fill(trail, linear(WOOD_LIGHT, lighten(WOOD_LIGHT, 0.35)), stroke=darken(LEAF), stroke_width=1),
        contact_shadow(40, 152, 42, 9),
        solid(trunk, BROWN, bark),
        shrubbery([(8, 22, 28), (52, 10, 28), (80, 38, 22), (12, 54, 22), (46, 44, 26)]),
        (ball(x, y, 4.5, 4.5, RED, line=1) for x, y in ((22, 36), (58, 52), (78, 28), (44, 18))),
        shrubbery([(228, 120, 21), (196, 130, 16), (218, 138, 16)], darken(LEAF, 0.1)),
        (
            flower(x, y, 6.5, colour)
            for x, y, colour in ((196, 126, PINK), (226, 112, WHITE), (218, 137, YELLOW))
        ),
        toadstool(72, 156, 0.85),
        toadstool(88, 152, 0.55),
    )
