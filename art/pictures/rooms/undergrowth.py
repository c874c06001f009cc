"""What grows and opens in the garden: holes, toadstools and the overhanging branch."""

import random

from ..kit.look import ball, contact_shadow, gloss, inked, solid, tube
from ..kit.palette import CREAM, INK, PINK, RED, SHADOW, WHITE, YELLOW, darken, lighten
from ..kit.shapes import blob, curve, lump, oval, polar, polyline
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, radial, stroke
from ..registry import picture
from .daylight import cast_shadow
from .foliage import BARK, GREENS, bough, leaf
from .garden import GRASS, SOIL, pebble, tuft

AUTUMN = ("#e8952e", "#d9642a", "#e9be3e", "#a9b53e")


def _around(rx, ry, bearing):
    x, y = polar(1, bearing)
    return x * rx, y * ry


def _ragged_oval(rx, ry, dice):
    return blob(
        _around(rx * (wobble := dice.uniform(0.94, 1.06)), ry * wobble, bearing)
        for bearing in range(0, 360, 20)
    )


@picture("holes.png", 132, 80, centred=True)
def pit():
    dice = random.Random(2)
    mouth = _ragged_oval(36, 20, dice)
    strata = (
        place(fill(mouth, darken(SOIL, 0.42 + 0.14 * step)), 0, 4.5 * step, scale=1 - 0.04 * step)
        for step in range(1, 5)
    )

    def clod(spread, size):
        x, y = _around(*spread, dice.uniform(0, 360))
        shape = lump(x, y, dice.uniform(*size), dice.random(), 0.25, 7)
        return solid(shape, darken(SOIL, dice.uniform(0, 0.2)), line=0, depth=0.7) + stroke(
            shape, darken(SOIL, 0.55), 0.5
        )

    return group(
        fill(oval(0, 1, 65, 39), radial((0.7, darken(SOIL), 0.55), (1, SOIL, 0))),
        solid(_ragged_oval(53, 31, dice), SOIL, line=1, depth=2.6),
        (clod((46, 26), (2, 4.6)) for _ in range(42)),
        (clod((58, 34), (1, 2.4)) for _ in range(22)),
        fill(mouth, darken(SOIL, 0.35)),
        clipped(mouth, strata, stroke("M-18 -21q3 6 -1 10M12 -21q-2 5 3 8", lighten(SOIL), 0.9, 0.7)),
        stroke(mouth, INK, 1.4),
        pebble(-38, 20, 4, dice),
        pebble(46, 10, 3.2, dice),
    )


@picture("leaves.png", 132, 80, centred=True)
def fallen_leaves():
    """They lie above the bugs but stop no finger, so they are sparse, and thick only over the middle."""
    litter = [
        (-62, 2, 24, -32),
        (-50, -28, 22, 14),
        (58, -12, 24, 200),
        (36, 32, 23, -42),
        (-22, 31, 20, 196),
        (62, 6, 15, 130),
    ]
    overhang = [(-2, -27, 27, 150), (2, -27, 27, 32), (0, -29, 33, 94)]
    return drop_shadow(
        (leaf(*spot, AUTUMN[index % len(AUTUMN)]) for index, spot in enumerate(litter)),
        (leaf(*spot, green) for spot, green in zip(overhang, GREENS[1:])),
        stroke("M0 -27Q1 -33 6 -36", INK, 1.6),
        blur=1,
    )


def _toadstool(line):
    """Leaning back a little; cap and stalk together fill a circle of radius 40 about the origin."""
    cap = "M-44 8C-46 -22 -24 -41 0 -41S46 -22 44 8Q42 17 30 14Q0 6 -30 14Q-42 17 -44 8Z"
    underside = oval(0, 12, 41, 16)
    gills = "".join(
        polyline([(0, 14), (x * 1.1, 12 + y)])
        for x, y in (_around(41, 18, bearing) for bearing in range(0, 181, 7))
    )
    stalk = "M-11 12Q-12 26 -18 38Q-20 48 0 48T18 38Q12 26 11 12Z"
    collar = "M-12 21Q0 25 12 21L17 30Q12 34 8 31Q4 36 0 32Q-4 36 -8 31Q-12 34 -17 30Z"
    spots = [
        (2, -16, 8.5, 7, 0),
        (-26, -6, 7, 6, -30),
        (27, -4, 7.5, 6, 30),
        (22, -29, 7, 4, 35),
        (-8, -35, 6, 3, -10),
        (-8, 2, 4, 3, 0),
        (11, 3, 3, 2.4, 0),
        (-41, 3, 3, 5, 0),
        (41, -13, 3, 5, -15),
    ]
    warts = (
        place(solid(lump(0, 0, 6, x, 0.12, 7), CREAM, line=0, depth=0.8), x, y, turn, (rx / 6, ry / 6))
        for x, y, rx, ry, turn in spots
    )
    return group(
        solid(
            underside,
            "#ecd0a0",
            stroke(gills, darken(SOIL), 0.7, 0.7),
            fill(oval(0, 10, 38, 9), SHADOW, 0.3),
            line=line,
            depth=0.5,
        ),
        solid(stalk, CREAM, stroke("M-7 36l-1 8M3 38v7M10 36l1 6", SOIL, 0.7, 0.6), line=line),
        solid(collar, CREAM, line=line * 0.7, depth=0.8),
        solid(cap, RED, drop_shadow(warts, dx=0.4, dy=0.8, blur=0.4), line=line, depth=4),
        gloss(-21, -25, 8, 2.8, -42, 0.7),
    )


@picture("mashroom.png", 116, 99, centred=True)
def toadstools():
    dice = random.Random(1)
    return group(
        contact_shadow(6, 26, 50, 22, 0.5),
        place(_toadstool(3.2), 32, 29, 14, 0.32),
        place(_toadstool(1.4), -5, -5),
        place(_toadstool(4), -33, 34, -14, 0.22),
        (tuft(x, 46, 10, GRASS, dice) for x in (-21, -12, 7, 15, 34)),
    )


def _blossom(x, y, radius):
    petal = inked(
        oval(radius * 0.55, 0, radius * 0.5, radius * 0.4), linear(PINK, WHITE, WHITE, end=(1, 0)), 0.7
    )
    petals = [place(petal, turn=turn) for turn in range(0, 360, 72)]
    return place(petals, x, y, x * 7) + ball(x, y, radius * 0.22, radius * 0.22, YELLOW, line=0.5)


@picture("tree_branch.png", 286, 307)
def overhanging_branch():
    """Drawn in the screen's own points, along the shields that it lays; beyond them there is only shade."""
    dice = random.Random(6)
    limb = [(348, 134), (304, 102), (268, 72), (226, 37), (184, 12), (146, 4), (116, -2)]
    shoot = [(294, 96), (288, 66), (288, 40), (286, 14)]
    creeper = [(318, 116), (313, 140), (314, 168), (318, 196)]

    def spray(x, y, bearing, length):
        """A fan of leaves from one bud."""
        return group(
            leaf(
                x,
                y,
                length * dice.uniform(0.75, 0.9) if fan else length,
                bearing + fan + dice.uniform(-9, 9),
                dice.choice(GREENS),
            )
            for fan in (-48, 48, 0)
        )

    behind = [
        (318, 124, 150, 24),
        (284, 98, 135, 21),
        (244, 60, 160, 23),
        (206, 32, 165, 22),
        (170, 12, 160, 20),
        (140, 4, 170, 20),
        (240, 40, -70, 22),
        (204, 16, -50, 22),
        (316, 96, -50, 22),
        (338, 110, -70, 28),
        (336, 150, 90, 28),
        (336, 176, 90, 26),
    ]
    in_front = [
        (288, 36, -100, 24),
        (288, 58, -60, 18),
        (262, 64, 200, 21),
        (218, 34, 235, 19),
        (322, 122, 185, 20),
    ]
    tree = group(
        (spray(*bud) for bud in behind),
        bough(shoot, [24, 19, 16, 11], 2),
        bough(limb, [40, 37, 29, 23, 18, 11, 5]),
        stroke(oval(296, 95, 6, 4.5) + oval(296, 95, 2.6, 1.8), darken(BARK, 0.6), 1.1),
        tube(curve(creeper), GREENS[2], 1.6, 0.9),
        (
            spray(x, y, 92, length)
            for x, y, length in [
                (318, 186, 16),
                (316, 170, 17),
                (314, 154, 18),
                (314, 138, 19),
                (315, 124, 18),
            ]
        ),
        drop_shadow((spray(*bud) for bud in in_front), blur=0.8),
        (
            _blossom(*spot)
            for spot in [
                (262, 65, 8),
                (273, 76, 6),
                (219, 35, 7),
                (288, 40, 7),
                (312, 118, 7.5),
                (180, 12, 6.5),
            ]
        ),
    )
    shade = group(
        leaf(x + dice.gauss(0, 14), y + dice.gauss(0, 14), 24, dice.uniform(0, 360), SHADOW, line=0)
        for x, y in [*limb[:5], *creeper]
        for _ in range(4)
    )
    scene = cast_shadow(
        shade + stroke(curve(limb), SHADOW, 24), dx=-8, dy=24, blur=2, opacity=0.17
    ) + drop_shadow(tree, dy=3, blur=2)
    return place(scene, -77, 43.5)
