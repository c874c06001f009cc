"""Cartoon smoke and soot, small enough to be drawn as outlines."""

import random

from ..kit.palette import INK, SHADOW, darken, lighten
from ..kit.shapes import oval, polar, taper
from ..kit.svg import fill, group, radial, stroke

SMOKE = "#9a93a3"


def cloud(puffs, colour=SMOKE, line=1.1, outline=INK):
    """Round puffs (x, y, radius), back to front, inside one outline."""
    paint = radial(
        (0, lighten(colour, 0.55)), (0.6, colour), (1, darken(colour, 0.22)), centre=(0.38, 0.3), radius=0.75
    )
    shapes = [oval(*puff) for puff in puffs]
    return group(stroke("".join(shapes), outline, 2 * line), (fill(shape, paint) for shape in shapes))


def plume(x, y, size, seed, colour=SMOKE):
    """Smoke that rises from (x, y) and swells to puffs of `size`."""
    dice = random.Random(seed)
    puffs = []
    for step in range(7):
        grown = 0.3 + 0.7 * step / 6
        sway = (-1) ** step * dice.uniform(0.2, 0.55) * grown + 0.1 * step
        puffs.append(
            (x + sway * size, y - size * 2.4 * (step / 6) ** 1.1, size * grown * dice.uniform(0.65, 0.85))
        )
    return group(cloud(puffs[::-1], colour, 0.8, darken(colour, 0.6)), opacity=0.9)


def scorch(x, y, radius, seed, opacity=0.7):
    """The soot that a blast throws across the floor."""
    dice = random.Random(seed)
    rays = []
    for bearing in range(0, 360, 13):
        reach, bearing = radius * dice.uniform(0.65, 1), bearing + dice.uniform(-5, 5)
        spine = [polar(reach * along, bearing, (x, y)) for along in (0.2, 0.6, 1)]
        rays.append(taper(spine, [radius * 0.3, radius * 0.19, 0.2]))
    fade = radial((0.4, SHADOW, 1), (1, SHADOW, 0.1), centre=(x, y), radius=radius, in_points=True)
    return fill("".join(rays) + oval(x, y, radius * 0.4), fade, opacity)
