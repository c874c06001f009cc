"""Night: moonlight that falls in pools through the leaves.

The picture is white, and its alpha is the darkness of one band. Bands are stacked upright and upside down in
turn. Two top edges meet, so that edge is drawn together with its turned twin, and pools run across it. Two
bottom edges meet too, or a bottom edge meets a band that is plain black: there the pools fade out and leave the
bare shade of the body, so that two such edges read as one shade and not as a darker bar. Every way down the
screen crosses light.
"""

import random

import numpy

from ..kit.palette import WHITE
from ..kit.raster import render
from ..kit.shapes import lump, polar
from ..kit.svg import fill, group, place, stroke
from ..registry import picture
from ..rooms.foliage import leaf
from .billows import grid, smoothstep, soften, turbulence

WIDTH, HEIGHT = 320, 160
DARKNESS = 0.93
# Even a pool is dimmer than day.
MOONLIT = 0.16
POOLS = ((62, 22, 52), (172, 92, 56), (284, 104, 41), (42, 122, 25))


def _sprig(length, dice):
    """The shadow of a twig along +x."""
    leaves = (
        leaf(length * along, 0, dice.uniform(9, 13), fan + dice.uniform(-12, 12), "#000000", 0.24, 0)
        for along, fan in ((0.15, 55), (0.3, -55), (0.55, 48), (0.7, -48), (1, 0))
    )
    return group(stroke(f"M0 0H{length}", "#000000", 1.1), leaves)


def _with_twin(drawing):
    """An upright band under one that is upside down."""
    return group(place(drawing, 0, HEIGHT), place(drawing, WIDTH, HEIGHT, 180))


def _canopy_gaps():
    """White where the moon gets through two bands: the pools, and flecks between them."""
    dice = random.Random(4)
    flecks = [
        lump(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), dice.uniform(1.5, 4.5), seed, 0.3, 6)
        for seed in range(80)
    ]
    gaps, sprigs = [fill("".join(flecks), "#a0a0a0")], []
    for seed, (x, y, radius) in enumerate(POOLS):
        gaps.append(fill(lump(x, y, radius, seed, 0.14, 11), WHITE))
        for bearing in range(0, 360, 1900 // radius):
            root = polar(radius * 1.08, bearing + dice.uniform(-10, 10), (x, y))
            sprig = _sprig(radius * dice.uniform(0.12, 0.36), dice)
            sprigs.append(place(sprig, *root, bearing + 180 + dice.uniform(-45, 45)))
    return group(_with_twin(gaps), _with_twin(sprigs))


@picture("light.png", WIDTH, HEIGHT, quality=None)
def moonlight():
    gaps = numpy.asarray(render(_canopy_gaps(), WIDTH, 2 * HEIGHT)) / 255
    light = smoothstep(0.3, 1, gaps[..., 0]) * gaps[..., 3]
    light = 1 - (1 - 0.8 * soften(light, 0.7)) * (1 - 0.7 * soften(light, 7))
    light = light[len(light) // 2 :]
    _, y = grid(WIDTH, HEIGHT)
    margin = 17 + 5 * turbulence(y.shape, 24, 1).clip(-2, 2)
    inside = smoothstep(0, 1, (HEIGHT / 2 - y) / margin)
    darkness = DARKNESS - inside * (DARKNESS - MOONLIT) * light
    return numpy.dstack([numpy.ones((*darkness.shape, 3)), darkness])
