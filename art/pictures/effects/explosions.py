"""The bomb's blast and the robot bug's. In both, `age` runs from 0 at the flash to 1 at the last wisp."""

import random

import numpy

from ..bugs.machines import cog
from ..kit.look import glow, inked, solid, sparkle, tube
from ..kit.palette import BRASS, INK, ORANGE, SKY, STEEL, WHITE, YELLOW
from ..kit.raster import embed
from ..kit.shapes import curve, oval, polar, polygon, star, taper
from ..kit.svg import drop_shadow, fill, group, place, radial, stroke
from ..registry import picture
from ..tools import bomb
from ..tools.tower import crackle
from .billows import Billow, budded, grid, ramp, smoothstep, soften, swirled, turbulence
from .sheets import pack
from .smoke import ASH, DUSK, PEARL

SIDE = 220
# From a dull glow to white heat.
FIRE = ((0, "#e8401a"), (0.25, "#ff6a14"), (0.5, "#ffa51a"), (0.7, "#ffdc30"), (0.88, "#fff6b0"), (1, WHITE))
PLASMA = (
    (0, "#6a4be8"),
    (0.25, "#2f7bf5"),
    (0.5, "#2fc0ff"),
    (0.7, "#86f0ff"),
    (0.88, "#e0ffff"),
    (1, WHITE),
)
SMOKE = ((0, "#3a3048"), (0.35, DUSK), (0.7, ASH), (1, PEARL))


def _spread(age):
    """Fast at first, then hanging in the air."""
    return 0.3 + 0.7 * (1 - (1 - age) ** 3.2)


def _puffs(age, seed):
    """The same puffs at every age: they fly apart, and burn away from the middle outwards."""
    dice = random.Random(seed)
    puffs = []
    for reach, count, z, radius, death in ((0, 1, 30, 36, 0.8), (38, 7, 18, 29, 1.02), (68, 13, 0, 23, 1.3)):
        for index in range(count):
            bearing = 360 * (index + dice.uniform(0, 0.7)) / count + age * 10
            left = min(1, max(0.001, (death * dice.uniform(0.93, 1.07) - age) / 0.38)) ** 0.7
            flown = reach * dice.uniform(0.82, 1.1) * _spread(age) * (1 + 0.12 * age**3)
            puffs.append(
                (
                    *polar(flown, bearing),
                    z * _spread(age),
                    radius * dice.uniform(0.7, 1.2) * _spread(age) * left,
                )
            )
    return budded(puffs, dice, 6)


def _fireball(age, tones, seed):
    """Flame with a crisp edge that cools, from the outside in, into soft and ragged smoke."""
    x, y = grid(SIDE, SIDE)
    heap = Billow(_puffs(age, seed), *swirled(x, y, 0.3 + 0.7 * age**2))
    outwards = numpy.hypot(x, y) / (95 * _spread(age))
    heat = soften(1.2 - 1.15 * age - 0.72 * outwards**1.8 + 0.58 * (heap.bulge - 0.65), 0.3)
    smoke = ramp(heap.shading(0.4 + age) * 0.6 + 0.75 * age - 0.36, SMOKE)
    burning = smoothstep(-0.08, 0.1, heat)[..., None]
    colour = smoke + (ramp(heat, tones) - smoke) * burning
    body = smoothstep(0.3, 0.8, soften(heap.cover, 0.4 + 2 * age**3))
    tatters = smoothstep(-2.5, 1, turbulence(x.shape, 9, seed) + 9 * (1.05 - age))
    return embed(
        numpy.dstack([colour, body * tatters * min(1, 0.55 + (1 - age) * 2)]),
        -SIDE / 2,
        -SIDE / 2,
        SIDE,
        SIDE,
    )


def _flash(radius, colours, seed):
    dice = random.Random(seed)
    spikes = polygon(
        polar(radius * (dice.uniform(0.75, 1) if i % 2 else dice.uniform(0.38, 0.5)), 360 * i / 26)
        for i in range(26)
    )
    return fill(spikes, radial((0.3, WHITE), (0.6, colours[0]), (1, colours[1])))


def _shock_wave(age, colour):
    rim = radial((0.72, colour, 0), (0.94, colour, 0.7), (0.97, WHITE, 1), (1, colour, 0))
    return fill(oval(0, 0, min(107, 40 + 150 * age)), rim, max(0, 1 - age * 1.6)) if age < 0.6 else None


def _sparks(age, colour, seed):
    dice = random.Random(seed)
    for _ in range(26):
        bearing, head = dice.uniform(0, 360), dice.uniform(80, 104) * min(1, _spread(age) + 0.1)
        trail = [polar(head - back * (1.08 - age), bearing) for back in (22, 9, 0)]
        yield fill(
            taper(trail, [0.2, 2 * (1.2 - age), 3.4 * (1.3 - age)]), colour, stroke=WHITE, stroke_width=0.4
        )


def _blast(age, tones, colours, seed):
    return group(
        glow(0, 0, 107 * _spread(age), colours[1], max(0, 0.9 - age)),
        _shock_wave(age, colours[0]),
        _flash(min(106, 142 * _spread(age)), colours, seed + age) if age < 0.4 else None,
        drop_shadow(_fireball(age, tones, seed), dx=0, dy=1, blur=2, opacity=min(0.7, age * 2.5, 1.1 - age)),
        _sparks(age, colours[0], seed),
    )


def _bursting_bomb():
    cracks = "M-7 12L-22 2L-24 -12M-7 12L8 4L14 -10M-7 12L2 26L-4 44M-7 12L-26 24L-38 22M2 26L22 30"
    shell = (
        bomb.portrait()
        + stroke(cracks, ORANGE, 7)
        + stroke(cracks, WHITE, 3)
        + glow(-7, 12, 24, "#fff3a0", 1)
    )
    return place(
        place(_flash(26, (YELLOW, ORANGE), 3), scale=(1.18, 1)) + place(shell, 2.5, -4, scale=0.42), -8, 7
    )


@picture("bomb_sprite.png", 670, 650)
def bomb_blast():
    ages = (0.04, 0.13, 0.24, 0.36, 0.49, 0.62, 0.75, 0.88, 1)
    frames = [_bursting_bomb(), *(_blast(age, FIRE, (YELLOW, ORANGE), 1) for age in ages)]
    return pack("bomb", frames, (221, 221), (670, 650), {1: (71, 91, 63, 53)})


def _scrap(age):
    """Cogs, nuts and springs on their way out."""
    dice = random.Random(7)
    pieces = (
        solid(cog(9.5), BRASS, line=1, depth=0.8) + fill(oval(0, 0, 2.4), INK),
        tube(curve((step * 2.6 - 9, (-1) ** step * 4) for step in range(8)), STEEL, 1.4, 0.8),
        solid(star(0, 0, 6, 5.2, 6), STEEL, line=1, depth=0.8) + inked(oval(0, 0, 2), INK),
    )
    for index in range(12):
        spot = polar(
            dice.uniform(66, 96) * min(1, 0.25 + age**0.6 * 0.8), 30 * index + dice.uniform(-10, 10)
        )
        yield place(
            pieces[index % 3],
            *spot,
            dice.uniform(200, 500) * age,
            dice.uniform(0.8, 1.2),
            min(1, 3.6 - 3 * age)
        )


def _short_circuit(age):
    dice = random.Random(age)
    reach = 100 * _spread(age)
    arcs = (
        crackle((0, 0), dice.uniform(0, 50) + 60 * index, reach * 0.55, reach, dice, 1.7)
        for index in range(6)
    )
    twinkles = (sparkle(*polar(dice.uniform(10, 70), dice.uniform(0, 360)), 7, YELLOW) for _ in range(5))
    return group(_blast(age, PLASMA, ("#b8f6ff", SKY), 4), arcs if age < 0.7 else twinkles, _scrap(age))


@picture("robot_sprite.png", 670, 440)
def robot_blast():
    frames = [_short_circuit(age) for age in (0.02, 0.14, 0.3, 0.47, 0.65, 0.83, 1)]
    return pack("robot_explosion", frames, (222, 221), (670, 440), {})
