"""The sheet of paper behind every menu."""

import random

from ..kit.materials import noise
from ..kit.palette import CREAM, GOLD, PAPER, PAPER_EDGE, WOOD, mix
from ..kit.shapes import box, oval, star
from ..kit.svg import fill, group, linear, place, radial, stroke
from ..registry import picture

WIDTH, HEIGHT = 320, 580


def beetle_doodle(colour):
    """A beetle in a few pen strokes, heading up, about 24 points long."""
    half = "M5 -3l5 -3l1 -3M6.5 2h5l2 2M5 7l4 3v3M1.5 -9.5q1 -4 4 -4.5"
    side = stroke(half, colour, 1.1) + fill(oval(3, 0.5, 1.2) + oval(2.8, 5.5, 1.2), colour)
    body = stroke(oval(0, 2.5, 6.5, 7.5) + "M0 -5V10", colour, 1.1) + fill(
        "M-4 -4.5C-4.5 -11.5 4.5 -11.5 4 -4.5Z", colour
    )
    return side + place(side, scale=(-1, 1)) + body


def _doodles():
    """Beetles with their dotted trails, leaves and splats, in staggered rows like a wrapping paper."""
    dice = random.Random(21)
    trail = stroke("M0 14C-8 22 8 28 1 38", PAPER_EDGE, 1.1, stroke_dasharray="0.5 3.6")
    motifs = [
        beetle_doodle(PAPER_EDGE) + trail,
        stroke(
            "M-11 0C-6 -9 6 -8 11 0C6 8 -6 9 -11 0ZM-15 0H6M-5 0l3 -3.5M-5 0l3 3.5M1 0l2 -3M1 0l2 3",
            PAPER_EDGE,
            1.1,
        ),
        fill(star(0, 0, 12, 4, 7, rounding=4) + oval(12, -7, 1.5) + oval(-9, 10, 1.9), PAPER_EDGE, 0.7),
    ]
    return group(
        place(
            motifs[(column + 2 * (row % 2)) % 3],
            58 * column + 29 * (row % 2),
            50 * row + 14,
            dice.uniform(0, 360),
        )
        for row in range(12)
        for column in range(7)
    )


@picture("paper.png", WIDTH, HEIGHT)
def backdrop():
    sheet = box(0, 0, WIDTH, HEIGHT)
    edges = linear(
        (0, WOOD, 0.42),
        (0.04, WOOD, 0.16),
        (0.14, WOOD, 0),
        (0.86, WOOD, 0),
        (0.96, WOOD, 0.16),
        (1, WOOD, 0.42),
        end=(1, 0),
    )
    return group(
        fill(sheet, radial((0, CREAM), (0.55, PAPER), (1, mix(PAPER, GOLD, 0.3)), radius=0.62)),
        noise(sheet, PAPER_EDGE, 0.025, 0.22, seed=3, octaves=4),
        group(_doodles(), opacity=0.42),
        fill(sheet, edges),
    )
