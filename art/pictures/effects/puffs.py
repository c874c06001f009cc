"""Cartoon smoke and soot, small enough to be drawn as outlines."""

import random

from ..kit.palette import INK, SHADOW, darken, lighten
from ..kit.shapes import oval, polar, taper
from ..kit.svg import clipped, fill, group, place, radial, stroke

SMOKE = "#b3adbd"
DARK_SMOKE = "#8f889c"


def cloud(puffs, colour=SMOKE, line=1.1, outline=INK):
    """Round puffs (x, y, radius), back to front, inside one outline."""
    paint = radial(
        (0, lighten(colour, 0.55)), (0.6, colour), (1, darken(colour, 0.22)), centre=(0.38, 0.3), radius=0.75
    )
    shapes = [oval(*puff) for puff in puffs]
    return group(stroke("".join(shapes), outline, 2 * line), (fill(shape, paint) for shape in shapes))


def curl(radius, bearing, hand, width):
    """A line that winds in towards the origin."""
    steps = range(15)
    spiral = [polar(radius * (1 - step / 16) ** 1.25, bearing + hand * 34 * step) for step in steps]
    return taper(spiral, [width * min(0.1 + step / 4, 1.25 - step / 20) for step in steps])


def billow(radius, colour, dice):
    """One scalloped roll of smoke about the origin, lit from the top left, with an eddy in it."""
    start = dice.uniform(0, 360)
    shape = oval(0, 0, radius * 0.7) + "".join(
        oval(*polar(radius * dice.uniform(0.55, 0.68), start + bearing), radius * dice.uniform(0.3, 0.44))
        for bearing in range(0, 360, 45)
    )
    light = (
        place(fill(shape, tone), -radius * shift * 0.7, -radius * shift, scale=1.05 - shift)
        for tone, shift in ((colour, 0.15), (lighten(colour, 0.3), 0.42))
    )
    return group(
        stroke(shape, darken(colour, 0.55), 1.3),
        fill(shape, darken(colour, 0.22)),
        clipped(shape, light),
        fill(curl(radius * 0.58, start, dice.choice((-1, 1)), radius * 0.09), darken(colour, 0.45), 0.7),
    )


def plume(x, y, size, seed, colour=SMOKE):
    """Smoke that winds up from (x, y) in a thread, and swells to rolls of `size`."""
    dice = random.Random(seed)
    thread = [(0, 0), (-0.22, -0.4), (0.12, -0.85), (-0.1, -1.3)]
    rolls = [(0.5, -2.3, 0.9), (-0.3, -1.65, 0.66), (0.16, -1.05, 0.4), (-0.85, -2.6, 0.26)]
    smoke = group(
        fill(
            taper([(a * size, b * size) for a, b in thread], [0.3, size * 0.2, size * 0.36, size * 0.5]),
            colour,
            stroke=darken(colour, 0.55),
            stroke_width=0.6,
        ),
        (place(billow(radius * size, colour, dice), a * size, b * size) for a, b, radius in rolls),
    )
    return place(smoke, x, y, opacity=0.92)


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
