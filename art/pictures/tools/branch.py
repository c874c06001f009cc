"""The branch that sweeps up the whole width of the room."""

import random

from ..kit.svg import drop_shadow, group
from ..registry import picture
from ..rooms.foliage import GREENS, bough, leaf


def portrait():
    leaves = [
        (16, -18, 38, -58, 1),
        (10, -8, 38, -2, 0),
        (-13, -12, 36, -112, 3),
        (-2, 4, 34, -78, 2),
        (6, 22, 36, 8, 1),
    ]
    return group(
        bough([(-16, 18), (-16, 2), (-13, -12)], [8, 6, 4], line=2.6),
        bough([(-24, 26), (-8, 26), (6, 22)], [8, 6, 4], line=2.6),
        bough([(-36, 41), (-16, 17), (2, 0), (16, -18)], [16, 13, 9, 5], line=2.6),
        (leaf(x, y, length, turn, GREENS[green], line=2.4) for x, y, length, turn, green in leaves),
    )


@picture("sweeping_branch.png", 320, 32)
def sweeping():
    dice = random.Random(3)
    spine = [(9, 16), (70, 14), (130, 17), (195, 14), (255, 17), (314, 15)]

    def sprigs(xs, spread):
        for index, x in enumerate(xs):
            yield leaf(
                x, 15.5, dice.uniform(17, 21), (-1) ** index * dice.uniform(*spread), dice.choice(GREENS)
            )

    return drop_shadow(
        sprigs(range(14, 300, 7), (28, 42)),
        bough(spine, [14, 13, 12, 10, 8, 5]),
        sprigs(range(40, 300, 37), (15, 30)),
        dy=1,
        blur=0.7,
    )
