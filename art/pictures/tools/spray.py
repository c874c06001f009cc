"""The can of bug spray and one puff of its mist."""

import random

from ..effects.puffs import billow, cloud
from ..kit.look import inked
from ..kit.palette import CREAM, GREEN, INK, RED, STEEL, YELLOW, darken
from ..kit.shapes import box, oval, polar
from ..kit.svg import fill, group, place, radial, stroke
from ..registry import picture
from .parts import barrel

MIST = "#c4f06a"


def _no_bugs_sign():
    legs = "M-8 -4L8 5M8 -4L-8 5M-8.5 0.5H8.5M-3.5 -9L0 -4L3.5 -9"
    return group(
        inked(oval(0, 0, 15), CREAM, 1.6),
        fill(oval(0, 1.5, 4.6, 6) + oval(0, -4.5, 3), INK),
        stroke(legs, INK, 1.4),
        stroke(oval(0, 0, 12.6) + "M-8.5 -8.5L8.5 8.5", RED, 3),
    )


def portrait():
    can = group(
        barrel(box(-6, -47, 13, 14, 3), RED, upright=True),
        fill(oval(4, -42, 1.8), INK),
        barrel("M-18 -23Q-15 -37 0 -37T18 -23Z", STEEL, upright=True),
        barrel(
            box(-20, -22, 40, 66, 3),
            GREEN,
            fill(box(-20, -15, 40, 4) + box(-20, 31, 40, 4), YELLOW),
            upright=True,
        ),
        (barrel(box(-22, y, 44, 6, 3), STEEL, upright=True) for y in (-25, 41)),
        place(_no_bugs_sign(), 0, 10),
    )
    mist = [
        (36, -37, 11),
        (40, -22, 9),
        (28, -18, 9),
        (22, -37, 8),
        (27, -29, 10),
        (12, -33, 6),
        (2, -37, 3.5),
    ]
    return group(
        cloud(mist, MIST, 2.2),
        place(can, -12, 1, -12, 0.98),
        (inked(oval(x, y, r), MIST, 1.6) for x, y, r in [(38, -4, 3.4), (27, 0, 2.2)]),
    )


@picture("spray_effect.png", 46, 54, centred=True)
def puff():
    """Many overlap along the finger's path, so it is soft at the edge and lets the bugs show through."""
    dice = random.Random(3)
    rolls = [(-5, -11, 12), (8, -3, 11), (-7, 6, 12), (4, 13, 10)]
    droplets = "".join(
        oval(*polar(dice.uniform(14, 21), bearing), dice.uniform(0.6, 1.4)) for bearing in range(0, 360, 24)
    )
    return group(
        fill(oval(0, 0, 23, 27), radial((0.5, MIST, 0.8), (1, MIST, 0))),
        group((place(billow(radius, MIST, dice), x, y) for x, y, radius in rolls), opacity=0.62),
        fill(droplets, CREAM, stroke=darken(GREEN), stroke_width=0.35),
    )
