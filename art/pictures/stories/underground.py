"""The swarm's own country: stones, roots, dripstones and toadstools that shine."""

import random

from ..kit.look import glow, solid
from ..kit.palette import CREAM, INK, TEAL, WHITE, darken, lighten
from ..kit.shapes import curve, lump, oval, polygon, taper
from ..kit.svg import fill, group, place, stroke
from .comic import PANEL_WIDTH


def stones(top, bottom, count, colour, seed):
    dice = random.Random(seed)
    spots = [(dice.uniform(0, PANEL_WIDTH), dice.uniform(top, bottom)) for _ in range(count * 6)]
    grit = fill(
        "".join(oval(x, y, dice.uniform(0.6, 1.6), 0.8) for x, y in spots[count:]), lighten(colour, 0.2), 0.5
    )
    pebbles = (
        place(
            solid(lump(0, 0, dice.uniform(3, 8), dice.random(), corners=6), colour, line=0.9, depth=1),
            x,
            y,
            dice.uniform(-30, 30),
            (1.2, 0.85),
        )
        for x, y in spots[:count]
    )
    return group(grit, pebbles)


def root(x, y, length, colour, seed, width=5):
    """It hangs from (x, y) and puts out whiskers."""
    dice = random.Random(seed)
    spine = [(x + dice.uniform(-2.4, 2.4) * step, y + length * step / 4) for step in range(5)]
    whiskers = "".join(
        curve([(a, b), (a + 7 * (-1) ** index, b + 4), (a + 9 * (-1) ** index, b + 13)])
        for index, (a, b) in enumerate(spine[1:4])
    )
    shape = taper(spine, [width * (1 - step / 4.4) for step in range(5)])
    return stroke(whiskers, colour, 1.1) + fill(shape, colour, stroke=INK, stroke_width=0.8)


def dripstones(y, longest, colour, seed, count=11):
    """A fringe of them across the panel; they stand up from the floor if `longest` is negative."""
    dice = random.Random(seed)
    pitch = PANEL_WIDTH / count
    edge = []
    for index in range(count + 1):
        towards_wall = 0.3 + 1.4 * abs(index / count - 0.5)
        tip = (pitch * (index + dice.uniform(-0.2, 0.2)), y + longest * towards_wall * dice.uniform(0.55, 1))
        edge += [(pitch * (index - 0.3), y + longest * 0.1), tip, (pitch * (index + 0.3), y + longest * 0.1)]
    return fill(polygon([(-20, y - longest * 0.3), *edge, (PANEL_WIDTH + 20, y - longest * 0.3)], 4), colour)


def toadstool(x, y, size, turn=0, colour=TEAL):
    """A lamp of the underworld, standing on (x, y)."""
    dots = fill(oval(-6, -23, 2.2) + oval(3, -26, 1.8) + oval(8, -20, 1.6), WHITE, 0.9)
    lamp = group(
        glow(0, -20, 32, colour, 0.5),
        solid(taper([(0, -2), (1.5, -10), (0, -18)], [7, 4.5, 4]), lighten(colour, 0.75), line=1, depth=1),
        solid(
            "M-14 -16C-13 -34 13 -34 14 -16Q0 -13 -14 -16Z", lighten(colour, 0.25), dots, line=1, depth=1.4
        ),
    )
    return place(lamp, x, y, turn, size)


def watching_eyes(x, y, size, colour=CREAM):
    """Somebody in the dark."""
    one = "M1 1.4L8 -3Q9 4 4.5 4Q2 4 1 1.4Z"
    eye = fill(one, colour) + fill(oval(4.6, 1.6, 1.2), darken(colour, 0.9))
    return place(glow(0, 1, 14, colour, 0.25) + eye + place(eye, scale=(-1, 1)), x, y, scale=size)
