"""What grows and opens in the garden: holes, toadstools and the overhanging branch."""

import math
import random

from ..kit.look import ball, contact_shadow, gloss, inked, solid, tube
from ..kit.palette import CREAM, INK, ORANGE, PINK, RED, SHADOW, WHITE, YELLOW, darken, lighten, mix
from ..kit.shapes import box, curve, lump, oval, polar, polyline
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, radial, stroke
from ..registry import picture
from .daylight import cast_shadow
from .foliage import BARK, GREENS, bough, leaf
from .garden import SAND, SOIL, pebble

AUTUMN = ("#e8952e", "#e9be3e")
FERNS = ("#8fd04a", "#6cc04a")


@picture("holes.png", 132, 80, centred=True)
def pit():
    """A round shaft, with what was dug out of it flung to either side."""
    dice = random.Random(2)
    mouth = lump(0, 0, 27, 4, 0.05, 14)
    strata = (
        fill(lump(0.5 * step, 0.8 * step, 27 - 3.1 * step, step, 0.07, 12), darken(SOIL, 0.3 + 0.14 * step))
        for step in range(1, 6)
    )
    roots = stroke("M-26 -9q8 1 9 7t6 4M-19 -5l5 -3M22 17q-7 -1 -8 -7M10 -26q-3 5 1 9", lighten(SOIL, 0.4), 1)

    def clod(bearing, reach, radius):
        x, y = polar(reach, bearing)
        shape = lump(x * (1 + max(0, reach - 30) * 0.1), y, radius, dice.random(), 0.25, 7)
        tone = mix(darken(SOIL, 0.2), SAND, dice.uniform(0, 0.4))
        return solid(shape, tone, line=0, depth=radius * 0.2) + stroke(shape, darken(SOIL, 0.55), 0.5)

    spoil = place(solid(lump(0, 0, 34, 8, 0.09, 22), darken(SOIL, 0.08), line=0, depth=2.4), scale=(1.55, 1))
    return group(
        fill(oval(0, 0, 66, 40), radial((0.7, darken(SOIL), 0.6), (1, SOIL, 0))),
        spoil,
        (clod(dice.uniform(0, 360), dice.uniform(31, 37), dice.uniform(0.9, 2.6)) for _ in range(110)),
        fill(mouth, darken(SOIL, 0.3)),
        clipped(mouth, strata, roots, place(stroke(mouth, SHADOW, 7, 0.4), 1.5, 2.2, scale=1.06)),
        stroke(mouth, INK, 1.4),
        (clod(bearing + dice.uniform(-4, 4), 30, dice.uniform(3, 5)) for bearing in range(0, 360, 15)),
        pebble(-44, 17, 4.4, dice),
        pebble(45, -14, 3.4, dice),
    )


def _fern(length, bend, colour):
    """A frond that sets out along +x from the origin and turns by `bend` degrees on its way."""
    spine, leaflets = [(0, 0)], []
    for step in range(1, 10):
        bearing = bend * step / 9
        spine.append(polar(length / 10, bearing, spine[-1]))
        size = length * 0.25 * math.sin(math.pi * (0.2 + 0.075 * step))
        leaflets += [leaf(*spine[-1], size, bearing + fan, colour, 0.2, 0.45) for fan in (-58, 58)]
    tip = leaf(*spine[-1], length * 0.13, bend, colour, 0.2, 0.45)
    return group(leaflets, tip, stroke(curve(spine), darken(colour, 0.5), 0.9))


@picture("leaves.png", 132, 80, centred=True)
def ferns():
    """They lie above the bugs but stop a finger only in the middle, so one frond alone reaches out there."""
    left = [(19, -120, 30), (19, 130, -30), (25, -58, 40), (44, -6, 30)]
    right = [(16, 10, -30), (22, -70, -35), (22, 140, 35)]
    return drop_shadow(
        (leaf(*spot, tone) for spot, tone in zip([(16, -31, 17, 8), (-10, 32, 15, 185)], AUTUMN)),
        (
            place(_fern(length, bend, FERNS[index % 2]), *crown, bearing)
            for crown, fronds in (((-38, -12), left), ((42, 17), right))
            for index, (length, bearing, bend) in enumerate(fronds)
        ),
        blur=1,
        opacity=0.55,
    )


def _cap(radius, colour, seed):
    """A toadstool from above, about the origin. Its warts flatten as the dome turns away."""
    dice = random.Random(seed)
    shape = lump(0, 0, radius, seed, 0.045, 13)
    ribs = "".join(
        polyline([polar(radius * dice.uniform(0.8, 0.9), bearing), polar(radius * 1.1, bearing)])
        for bearing in range(0, 360, 6)
    )
    warts = []
    for reach, count, size in ((0.08, 1, 0.17), (0.46, 5, 0.14), (0.8, 9, 0.11)):
        for index in range(count):
            bearing = 360 * (index + dice.uniform(0, 0.45)) / count
            wart = lump(0, 0, radius * size * dice.uniform(0.75, 1.2), dice.random(), 0.16, 7)
            flattened = place(fill(wart, CREAM), scale=(math.sqrt(1 - reach**2), 1))
            warts.append(place(flattened, *polar(radius * reach, bearing), bearing))
    return group(
        solid(
            shape,
            colour,
            fill(shape, radial((0.7, ORANGE, 0), (1, ORANGE, 0.6))),
            stroke(ribs, darken(colour, 0.4), 0.6, 0.5),
            drop_shadow(warts, dx=radius * 0.015, dy=radius * 0.03, blur=0.3, opacity=0.6),
            depth=radius * 0.17,
        ),
        gloss(-radius * 0.42, -radius * 0.52, radius * 0.22, radius * 0.07, -40, 0.6),
    )


@picture("mashroom.png", 116, 99, centred=True)
def toadstools():
    """The great cap lies on the shield."""
    return group(
        contact_shadow(2, 2, 50, 47, 0.6),
        (
            leaf(14, 14, length, turn, tone, 0.2)
            for length, turn, tone in zip((42, 42, 35), (-22, 8, 72), GREENS)
        ),
        drop_shadow(place(_cap(13, ORANGE, 2), 36, 27), place(_cap(8.5, ORANGE, 3), -39, 30)),
        place(_cap(41.5, RED, 1), -5, -5),
    )


def _blossom(x, y, radius):
    petal = inked(
        oval(radius * 0.55, 0, radius * 0.5, radius * 0.4), linear(PINK, WHITE, WHITE, end=(1, 0)), 0.7
    )
    petals = [place(petal, turn=turn) for turn in range(0, 360, 72)]
    return place(petals, x, y, x * 7) + ball(x, y, radius * 0.22, radius * 0.22, YELLOW, line=0.5)


# Where the branch stops a finger, in the screen's points: centre, size and turn.
_WOOD = [
    ((288, 67), (22, 97), 0),
    ((154, 2), (79, 5), 0),
    ((232, 39), (25, 120), 120),
    ((178, 10), (44, 20), 0),
    ((149, 9), (17, 18), 0),
    ((279, 81), (123, 29), 35),
    ((317, 153), (6, 100), 0),
    ((296, 105), (27, 32), 0),
    ((313, 153), (15, 43), 0),
    ((300, 103), (75, 31), 38),
]


def _fringe(width, height, dice):
    """Leaves all round a box about the origin, pointing out of it."""
    for side in (-1, 1):
        edges = (
            (width, lambda along: (along, side * height / 2), 90 * side),
            (height, lambda along: (side * width / 2, along), 90 - 90 * side),
        )
        for length, stalk, bearing in edges:
            count = int(length // 9) + 1
            for step in range(count):
                turn = bearing + dice.uniform(-35, 35)
                spot = stalk(length * ((step + 0.5) / count - 0.5))
                yield leaf(*spot, dice.uniform(11, 16), turn, dice.choice(GREENS), line=0.8)


def _thicket(dice):
    """Deep foliage that fills every shield, fringed with leaves."""
    deep = darken(GREENS[2], 0.35)
    for (x, y), (width, height), turn in _WOOD:
        yield place(fill(box(-width / 2 - 2, -height / 2 - 2, width + 4, height + 4, 3), deep), x, y, turn)
    for (x, y), (width, height), turn in _WOOD:
        yield place(list(_fringe(width, height, dice)), x, y, turn)


@picture("tree_branch.png", 286, 307)
def overhanging_branch():
    """Drawn in the screen's own points, and whole over the shields that it lays; beyond them, shade."""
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
        _thicket(random.Random(8)),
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
