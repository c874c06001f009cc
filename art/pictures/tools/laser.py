"""The ray gun, and the beam between its two emitters."""

import math
import random
from functools import partial

from ..kit.look import ball, glow, inked, sparkle
from ..kit.palette import INK, RED, SKY, STEEL, WHITE, YELLOW
from ..kit.shapes import box, curve, oval, polygon
from ..kit.svg import fill, group, linear, place, stroke
from ..registry import register
from .parts import GUNMETAL, PEN, barrel, glint, hazard_stripes, part

RAY = "#ff2a55"
# The beam only kills this far from its middle, so the emitters stand there.
REACH = 132
FRAMES = 4


def _muzzle():
    """The business end, from x 0 to the lens at x 30."""
    return group(
        barrel(box(-4, -5, 30, 10), GUNMETAL),
        (barrel(box(x, -r, 6.5, 2 * r, 3.2), YELLOW) for x, r in ((3, 14), (12, 11))),
        ball(27, 0, 7, 7, RAY, line=PEN),
    )


def portrait():
    gun = group(
        stroke("M34 0H56", RAY, 10, 0.4),
        stroke("M34 0H56", RAY, 6),
        stroke("M34 0H56", WHITE, 2.2),
        stroke("M-18 26Q-1 29 -3 12", INK, 3),
        part(polygon([(-33, 8), (-15, 8), (-21, 44), (-42, 41)], 6), GUNMETAL),
        part(polygon([(-43, -30), (-24, -27), (-10, -12), (-36, -8)], 3), YELLOW, depth=2),
        place(_muzzle(), 5, 0),
        barrel(oval(-44, 0, 6, 8), STEEL),
        part("M6 -9Q-8 -19 -24 -19A19 19 0 0 0 -24 19Q-8 19 6 9Z", RED, depth=4),
        inked(box(-31, -4, 27, 9, 4.5), linear(WHITE, SKY, SKY), 2),
        glint([(-36, -7), (-27, -13), (-9, -11)], 3.4),
        sparkle(50, 0, 14, "#fff0f4"),
    )
    return place(gun, -3, -6, -24, 0.92)


def _emitter():
    band = box(-30, -17, 16, 34)
    housing = barrel(box(-80, -17, 80, 34, 7), GUNMETAL, hazard_stripes(band), stroke(band, INK, 2))
    return place(group(_muzzle(), housing, inked(oval(-7, 0, 3), RAY, 1.5)), -REACH - 15, 0, scale=0.52)


def beam(frame):
    dice = random.Random(frame)
    phase = math.tau * frame / FRAMES
    halo, core = 11.5 + 2 * math.sin(phase), 2.9 + 0.5 * math.sin(phase)

    def helix(side):
        return curve((x, side * 5 * math.sin(x / 9 - phase)) for x in range(-REACH, REACH + 1, 4))

    return group(
        fill(
            box(-REACH, -halo, 2 * REACH, 2 * halo, halo), linear((0, RAY, 0), (0.5, RAY, 0.75), (1, RAY, 0))
        ),
        stroke(helix(1) + helix(-1), "#ffc2d4", 0.8, 0.85),
        fill(box(-REACH, -core, 2 * REACH, 2 * core), linear(RAY, "#ffb0c0", WHITE, "#ffb0c0", RAY)),
        (sparkle(dice.uniform(-120, 120), dice.uniform(-7, 7), dice.uniform(2, 4.5)) for _ in range(8)),
        (
            place(
                _emitter() + glow(2 - REACH, 0, halo, RAY) + sparkle(2 - REACH, 0, halo - 2), scale=(side, 1)
            )
            for side in (1, -1)
        ),
    )


for number in range(FRAMES):
    register(f"laser{5 - number}.png", 350, 29, partial(beam, number), centred=True)
