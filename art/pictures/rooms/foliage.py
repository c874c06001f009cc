"""Leaves and bark, for everything that grows."""

import math
import random

from ..kit.look import solid
from ..kit.palette import INK, LEAF, darken, lighten
from ..kit.shapes import between, curve, polar, taper
from ..kit.svg import fill, group, linear, place, stroke

BARK = "#8a5a34"
GREENS = (LEAF, "#79bd3f", "#43933c", "#8fc94a")


def leaf(x, y, length, turn, colour=LEAF, girth=0.3, line=0.9, outline=INK):
    """A pointed leaf whose stalk is at (x, y) and whose tip lies along `turn`."""
    half = length * girth
    upper = f"M0 0C{length * 0.12} {-half * 1.45} {length * 0.68} {-half * 1.25} {length} 0"
    lower = f"C{length * 0.66} {half * 1.2} {length * 0.12} {half * 1.45} 0 0Z"
    veins = f"M0 0H{length * 0.85}" + "".join(
        f"M{length * along} 0l{length * 0.16} {side * half * reach}"
        for along, reach in ((0.14, 0.68), (0.34, 0.66), (0.54, 0.45))
        for side in (-1, 1)
    )
    blade = group(
        fill(upper + lower, linear(darken(colour, 0.2), colour, lighten(colour, 0.2), end=(1, 0))),
        fill(upper + "Z", lighten(colour, 0.7), 0.25),
        stroke(veins, darken(colour, 0.45), 0.25 + length * 0.014, 0.6),
        stroke(upper + lower, outline, line),
    )
    return place(blade, x, y, turn)


def bough(points, widths, seed=1, line=1.3):
    """A length of branch with furrowed bark."""
    dice = random.Random(seed)
    furrows = []
    for start, end, width in zip(points, points[1:], widths):
        bearing = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        for _ in range(int(math.dist(start, end) * width / 42) + 1):
            spot = polar(dice.uniform(-0.45, 0.45) * width, bearing + 90, between(start, end, dice.random()))
            run = dice.uniform(4, 10)
            path = curve([polar(-run, bearing + dice.uniform(-9, 9), spot), spot, polar(run, bearing, spot)])
            tone = darken(BARK, 0.55) if dice.random() < 0.65 else lighten(BARK, 0.4)
            furrows.append(stroke(path, tone, dice.uniform(0.5, 1.1), 0.6))
    return solid(taper(points, widths), BARK, furrows, line=line, depth=max(widths) * 0.12, paint=BARK)
