"""Night: moonlight that falls in pools through the leaves.

The picture is white, and its alpha is the darkness of one band. Bands are stacked upright and upside down in
turn, so the top and bottom edges are evenly dark, and the pools lie so that every way down the screen crosses light.
"""

import random

import numpy

from ..kit.palette import WHITE
from ..kit.raster import render
from ..kit.shapes import lump, polar
from ..kit.svg import fill, group
from ..registry import picture
from ..rooms.foliage import leaf
from .billows import grid, smoothstep, soften

WIDTH, HEIGHT = 320, 160
DARKNESS = 0.9
POOLS = ((58, 84, 62), (190, 72, 56), (286, 98, 37))


def _canopy_gaps():
    """White where the moon gets through."""
    dice = random.Random(4)
    gaps, leaves = [], []
    for seed, (x, y, radius) in enumerate(POOLS):
        gaps.append(fill(lump(x, y, radius, seed, 0.04), WHITE))
        for bearing in range(0, 360, 3300 // radius):
            bearing += dice.uniform(-18, 18)
            for fan in (-55, 0, 55):
                root = polar(radius + 1, bearing, (x, y))
                leaves.append(
                    leaf(
                        *root,
                        dice.uniform(12, 21) * (radius / 56) ** 0.5,
                        bearing + 180 + fan + dice.uniform(-14, 14),
                        "#000000",
                        0.22,
                        0
                    )
                )
    return group(gaps, leaves)


@picture("light.png", WIDTH, HEIGHT, quality=None)
def moonlight():
    gaps = numpy.asarray(render(_canopy_gaps(), WIDTH, HEIGHT)) / 255
    light = smoothstep(0.3, 1, gaps[..., 0]) * gaps[..., 3]
    light = 1 - (1 - 0.9 * soften(light, 0.6)) * (1 - 0.75 * soften(light, 9))
    _, y = grid(WIDTH, HEIGHT)
    darkness = DARKNESS * (1 - light * smoothstep(0, 14, HEIGHT / 2 - abs(y)))
    return numpy.dstack([numpy.ones((*darkness.shape, 3)), darkness])
