"""The fire tool at work: a bonfire that fills the whole circle in which it burns bugs."""

import math
import random

from ..kit.look import glow
from ..kit.palette import ORANGE, YELLOW
from ..kit.shapes import oval, polar
from ..kit.svg import blurred, fill, group, place, radial
from ..registry import picture
from ..tools.fire import CHARRED, log
from .flames import blaze, ember, tongue
from .puffs import scorch
from .sheets import pack

FRAMES = 5
REACH = 80


def _coals(phase):
    dice = random.Random(2)
    for _ in range(90):
        x, y = polar((REACH - 4) * dice.random() ** 0.35, dice.uniform(0, 360))
        breath = 0.5 + 0.5 * math.sin(math.tau * (phase + dice.random()))
        radius = dice.uniform(2, 4.5)
        yield glow(x, y, radius * 2, "#ff5a14", 0.4 + 0.6 * breath) + fill(
            oval(x, y, radius, radius * 0.8), radial(YELLOW if breath > 0.6 else ORANGE, "#c8281a", CHARRED)
        )


def _ring(bearings, dice):
    """The low flames around the rim."""
    for bearing in bearings:
        x, y = polar(dice.uniform(62, 69), bearing)
        size = dice.uniform(0.8, 1.15)
        for side, width, height in ((-1, 12, 17), (1, 12, 20), (0, 17, 31)):
            yield x + side * 7 * size, y + 5, width * size, height * size, dice.random(), x / 400 + side * 0.25


def _heart(dice):
    """The tall flames in the middle, whose roots lie on a curve."""
    tongues = [
        (-38, -8, 26, 52),
        (38, -6, 26, 56),
        (-17, -10, 40, 76),
        (18, -8, 40, 74),
        (-26, 10, 32, 50),
        (26, 11, 32, 48),
        (0, 15, 52, 94),
    ]
    return [(x, y, width, height, dice.random(), x / 170) for x, y, width, height in tongues]


def _flying(phase):
    """Scraps of flame and sparks that tear loose, rise and go out."""
    dice = random.Random(5)
    for index in range(26):
        flown = (phase + dice.random()) % 1
        x = dice.uniform(-62, 62) * (1 + 0.25 * flown) + 4 * math.sin(flown * 7 + index)
        y = dice.uniform(-52, -20) - 46 * flown
        size = 1.15 - flown
        if index % 3:
            yield ember(x, y, 1.9 * size)
        else:
            yield fill(
                tongue(x, y, 9 * size, 17 * size, phase + index),
                radial(YELLOW, ORANGE, "#ee3a1c", centre=(0.5, 0.8), radius=0.8),
            )


def burning(phase):
    dice = random.Random(3)
    far, heart, near = (
        list(_ring(range(165, 385, 30), dice)),
        _heart(dice),
        list(_ring((14, 52, 90, 128), dice)),
    )
    edge = dict(line=0.9, outline="#8a1a10")
    return group(
        glow(0, 0, 104, ORANGE, 0.75 + 0.08 * math.sin(math.tau * phase)),
        scorch(0, 0, REACH + 14, 1, 0.6),
        fill(
            oval(0, 0, REACH),
            radial((0, YELLOW), (0.5, "#ff6a14"), (0.82, "#8a1a10", 0.85), (1, "#3a1008", 0)),
        ),
        _coals(phase),
        blaze(far, phase, **edge),
        (
            place(place(log(66, 16, "#6b3a24", 1.3), 44), 0, 2, bearing)
            for bearing in (-4, 33, 71, 109, 147, 184)
        ),
        blurred(6, blaze(heart, phase, 0), margin=0.2),
        blaze(heart, phase, **edge),
        glow(0, 14, 46, "#fff3a0", 0.55),
        blaze(near, phase, **edge),
        _flying(phase),
    )


@picture("fire_sprite.png", 655, 426)
def bonfire():
    frames = [burning(frame / FRAMES) for frame in range(FRAMES)]
    return pack("fire", frames, (217, 212), (655, 426), {FRAMES: (0, 0, 217, 212)})
