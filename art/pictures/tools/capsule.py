"""The capsule, which snaps open and salts whatever is under it."""

import random
from functools import partial

from ..kit.look import sparkle
from ..kit.palette import INK, RED, SKY, WHITE, darken
from ..kit.shapes import box, oval
from ..kit.svg import fill, group, place
from ..registry import register
from .parts import barrel, glint

SHELL = "#e9eef8"
_HALF = "M0 -20H-27A20 20 0 0 0 -27 20H0Z"


def grain(x, y, size, turn):
    """One crystal of salt."""
    cube = fill(
        box(-size, -size, 2 * size, 2 * size, size * 0.3),
        WHITE,
        stroke=darken(SKY, 0.5),
        stroke_width=size * 0.45,
    )
    return place(cube, x, y, turn)


def _half(colour, gaping):
    mouth = fill(oval(0, 0, 5, 20), darken(colour, 0.55), stroke=INK, stroke_width=2.6) if gaping else None
    return group(barrel(_HALF, colour), mouth, glint([(-39, -5), (-30, -13), (-9, -13)], 4.5, 0.9))


def _halves(gap, snap):
    return group(
        place(_half(SHELL, gap), gap, 0, -snap, (-0.95, 0.93)),
        place(_half(RED, gap), 2 - gap, 0, snap),
    )


def portrait():
    spill = [(20, 30, 4.5, 20), (34, 20, 3.6, 60), (33, 37, 3.4, 5), (7, 41, 3.2, 40), (44, 31, 2.4, 30)]
    return group(place(_halves(0, 0), -3, -6, -40), (grain(*each) for each in spill))


def sprinkle(frame):
    dice = random.Random(frame)
    fall = (14, 36)[frame]
    drops = [dice.uniform(0.1, 1) for _ in range((9, 26)[frame])]
    return group(
        place(_halves((8, 14)[frame], (14, 32)[frame]), 0, (-11, -12)[frame], scale=0.35),
        (
            grain(
                dice.uniform(-0.46, 0.46) * fall * drop,
                fall * drop - 13,
                dice.uniform(1, 1.7),
                dice.uniform(0, 90),
            )
            for drop in drops
        ),
        (sparkle(-14, 10, 5), sparkle(15, 4, 4)) if frame else None,
    )


for number in range(2):
    register(f"salt{number + 1}.png", 46, 53, partial(sprinkle, number), centred=True)
