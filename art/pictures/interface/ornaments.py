"""Small things that dress the screens. Those without a place are drawn about the origin."""

import math
import random

from ..kit.look import ball, gloss, inked, solid, tube
from ..kit.palette import CREAM, GOLD, INK, LEAF, ORANGE, RED, STEEL, WHITE, YELLOW, darken, lighten, mix
from ..kit.shapes import arc, box, oval, polar, polygon, polyline, star
from ..kit.svg import fill, group, linear, place, stroke
from ..rooms.foliage import leaf
from .symbols import HEART, SHACKLE

HEMP = "#dcb878"


def heart(x, y, scale, colour=RED):
    body = solid(HEART, colour, line=1.3 / math.sqrt(scale), depth=1.5)
    return place(body + gloss(-5, -5.4, 2.6, 1.4, turn=-35), x, y, scale=scale)


def coin(x, y, radius):
    face = group(
        solid(oval(0, 0, 10), GOLD, line=1.5, depth=1.2),
        stroke(oval(0, 0, 7), darken(GOLD, 0.28), 1),
        fill(star(0.3, 0.8, 5.6, 2.7, rounding=0.8), darken(GOLD, 0.35)),
        fill(star(0, 0.1, 5.4, 2.6, rounding=0.8), lighten(YELLOW, 0.7)),
    )
    return place(face, x, y, scale=radius / 10)


def padlock(x, y, scale=1, colour=GOLD, turn=0):
    """About 18 by 24 points at full scale."""
    line = 1.2 / math.sqrt(scale)
    keyhole = oval(0, 3.2, 2.1) + polygon([(-0.8, 4), (0.8, 4), (1.5, 8.6), (-1.5, 8.6)], 0.5)
    lock = group(
        tube(SHACKLE, STEEL, 2.8, line),
        solid(box(-8.5, -2.5, 17, 14.5, 3.6), colour, line=line, depth=1.3),
        place(fill(keyhole, lighten(colour, 0.7)), 0.3, 0.4),
        fill(keyhole, INK),
        stroke("M-6.2 4V1.4Q-6.2 -0.3 -4.4 -0.3", WHITE, 1, 0.8),
    )
    return place(lock, x, y, turn, scale)


def chain(start, end, link=12):
    """A taut chain of links that lie flat and on edge by turns."""
    length = math.dist(start, end)
    places = [length * step / round(length / link) for step in range(round(length / link) + 1)]
    rings = (
        tube(
            box(x - link * 0.36, -link * 0.21, link * 0.72, link * 0.42, link),
            STEEL,
            link * 0.14,
            link * 0.07,
        )
        for x in places
    )
    bars = (
        tube(
            polyline([(x + link * 0.25, 0), (x + link * 0.75, 0)]),
            darken(STEEL, 0.1),
            link * 0.16,
            link * 0.07,
        )
        for x in places[:-1]
    )
    return place(group(rings, bars), *start, math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))


def rope(path, width=3):
    twists = stroke(path, darken(HEMP, 0.45), width, 0.7, stroke_dasharray="0.8 2.4", stroke_linecap="butt")
    return tube(path, HEMP, width, 0.9) + twists


def sprig(x, y, length, turn, colour=LEAF):
    """Three leaves from one stalk."""
    return group(
        leaf(x, y, length * 0.78, turn - 44, darken(colour, 0.12)),
        leaf(x, y, length * 0.78, turn + 44, lighten(colour, 0.12)),
        leaf(x, y, length, turn, colour),
    )


def flower(x, y, radius, colour=WHITE, petals=6):
    ring = (
        place(
            inked(oval(5.8, 0, 4.4, 3.1), linear(darken(colour, 0.14), colour, end=(0.6, 0)), 0.9),
            turn=bearing,
        )
        for bearing in range(10, 370, 360 // petals)
    )
    return place(
        group(ring, ball(0, 0, 3.3, 3.3, mix(YELLOW, ORANGE, 0.2), line=0.9)), x, y, scale=radius / 10
    )


def grass(left, right, ground, height, colour=LEAF, seed=1, line=0.9, depth=60):
    """A fringe of blades standing on `ground`, with `depth` of turf below them."""
    dice = random.Random(seed)
    path, x = f"M{left} {ground + depth}V{ground}", left
    while x < right:
        width, tall, lean = dice.uniform(5, 9), height * dice.uniform(0.45, 1), dice.uniform(-5, 5)
        path += f"Q{x + 1:.1f} {ground - tall * 0.6:.1f} {x + width / 2 + lean:.1f} {ground - tall:.1f}"
        path += f"Q{x + width - 1:.1f} {ground - tall * 0.5:.1f} {x + width:.1f} {ground}"
        x += width
    shading = linear(
        lighten(colour, 0.3),
        darken(colour, 0.15),
        start=(0, ground - height),
        end=(0, ground + 14),
        in_points=True,
    )
    return fill(f"{path}V{ground + depth}Z", shading, stroke=darken(colour, 0.62), stroke_width=line)


def cloud(x, y, scale=1):
    puffs = box(-22, -2, 46, 11, 5.5) + oval(-9, -3, 8) + oval(3, -6, 10.5) + oval(14, -1, 7)
    return place(fill(puffs, linear((0.5, WHITE), (1, "#d9eefc"))), x, y, scale=scale)


def cobweb(x, y, radius, turn=0, colour=CREAM):
    """A quarter web spun from the corner at (x, y)."""
    bearings = (0, 23, 46, 68, 90)
    threads = "".join(polyline([(0, 0), polar(radius, bearing)]) for bearing in bearings)
    for reach in (0.28, 0.5, 0.7, 0.9):
        for first, second in zip(bearings, bearings[1:]):
            start, end = polar(radius * reach, first), polar(radius * reach, second)
            sag = polar(radius * reach * 0.85, (first + second) / 2)
            threads += "M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*start, *sag, *end)
    return place(stroke(threads, colour, 0.6, 0.8), x, y, turn)


def stopwatch(colour=RED):
    """About 44 points wide, its hand a moment from the top."""
    ticks = "".join(polyline([polar(12, hour * 30), polar(14, hour * 30)]) for hour in range(12))
    return group(
        (place(solid(box(-3, -25, 6, 7, 1.5), STEEL, depth=1), turn=side) for side in (-42, 42)),
        solid(box(-2.5, -25, 5, 7), STEEL, depth=1),
        solid(box(-6, -29, 12, 5.5, 2), GOLD, depth=1),
        solid(oval(0, 0, 21), colour),
        inked(oval(0, 0, 16), linear(darken(CREAM, 0.1), WHITE, WHITE), 1),
        fill(arc(0, 0, 15.4, 215, 270) + "L0 0Z", colour, 0.4),
        stroke(ticks, INK, 1),
        stroke(polyline([polar(3, 35), polar(11.5, 215)]), INK, 2.2),
        ball(0, 0, 2.4, 2.4, GOLD, line=0.8),
        stroke(arc(0, 0, 18.6, 200, 250), WHITE, 1.5, 0.8),
    )


def tufts(spots, colour):
    """Three strokes of grass at each (x, y)."""
    return stroke("".join(f"M{x:.0f} {y:.0f}l-2 -4m3.5 4v-6m1.5 6l2 -4" for x, y in spots), colour, 0.9, 0.7)
