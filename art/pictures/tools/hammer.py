"""The hammer, its strike and the crack that it leaves."""

import math
import random
from functools import partial

from ..effects.puffs import cloud
from ..kit.look import glow, inked
from ..kit.palette import CREAM, INK, ORANGE, RED, SHADOW, STEEL, WHITE, WOOD_LIGHT, YELLOW, darken
from ..kit.shapes import box, lump, oval, polar, polygon, polyline
from ..kit.svg import drop_shadow, fill, group, linear, place, stroke
from ..registry import picture, register
from .parts import barrel, glint, part, swoosh

# The finger is at the frame's bottom left corner, so that is where the head comes down.
WRIST = (57, 53)
SWING = (-40, -59, -80, -70)
IMPACT = [
    (1, 65),
    (4, 61),
    (0.8, 54),
    (6, 55),
    (1.5, 41),
    (16, 52),
    (32, 38),
    (29, 55),
    (39, 56),
    (31, 61),
    (37, 65),
]


def upright():
    """Head up, with the end of its grip at (0, 50)."""
    wrapping = "".join(polyline([(-9, y + 3), (9, y - 2)]) for y in range(21, 48, 7))
    grain = stroke("M-1 -14V4M2.5 -8V14", darken(WOOD_LIGHT, 0.4), 0.9, 0.6)
    return group(
        barrel(box(-6, -50, 12, 80, 3), WOOD_LIGHT, grain, upright=True),
        barrel(box(-8, 14, 16, 36, 6), RED, stroke(wrapping, darken(RED, 0.55), 1.6), upright=True),
        barrel(box(-27, -42, 54, 24, 2), darken(STEEL, 0.12)),
        (barrel(box(x, -46, 13, 32, 4.5), STEEL) for x in (-33, 20)),
        part(box(-14, -45, 28, 30, 4), STEEL, depth=2),
        inked(oval(0, -30, 4.2), YELLOW, 1.8),
        glint([(-10, -33), (-9, -40), (2, -41)], 2.4),
    )


def portrait():
    return place(upright(), -7, 5, 38)


def strike(frame):
    turn = SWING[frame]
    swung = place(place(upright(), 0, -50), *WRIST, turn, 0.55)
    streaks = swoosh(WRIST, (34, 42, 50), turn - 38, turn - 64) if frame in (1, 2) else None
    flash = inked(polygon(IMPACT), linear(ORANGE, YELLOW, WHITE), 0.9) if frame == 2 else None
    dust = [(5, 60, 3.6), (9.5, 61.5, 3.2), (25, 60.5, 4), (30, 61.5, 2.8), (4, 54, 2.2)]
    return group(
        streaks,
        cloud(dust, CREAM, 0.7) if frame == 3 else None,
        flash,
        drop_shadow(swung, dx=0.8, dy=1, blur=0.8),
    )


for number in range(len(SWING)):
    register(f"crutch{number + 1}.png", 65, 66, partial(strike, number))


def _split(bearing, reach, dice):
    """A crack that zigzags out from the middle and narrows to nothing."""
    bends = [polar(reach * step / 4, bearing + (-1) ** step * dice.uniform(3, 8)) for step in range(5)]
    far_side = [polar(width, bearing + 90, bend) for width, bend in zip((0.8, 1.3, 1.4, 0.9), bends)]
    return polygon(bends + far_side[::-1])


@picture("hammer_effect.png", 39, 39, centred=True)
def crack():
    """Shards stove in towards the middle. They are only light and shade, so they suit every floor, and stay
    pale, because anything dark with lines around it would be taken for a spider."""
    dice = random.Random(3)
    bearings = [bearing + dice.uniform(-10, 10) for bearing in range(10, 370, 45)]
    rim = [polar(dice.uniform(11.5, 14.5), bearing) for bearing in bearings]
    bottom = [polar(dice.uniform(5, 7), bearing) for bearing in bearings]
    shards = []
    for index, bearing in enumerate(bearings):
        lit = math.cos(math.radians(bearing - 70)) + dice.uniform(-0.2, 0.2)
        shard = polygon([rim[index - 1], rim[index], bottom[index], bottom[index - 1]])
        shards.append(fill(shard, WHITE if lit > 0 else SHADOW, 0.12 + 0.45 * abs(lit)))
    splits = "".join(_split(bearing, dice.uniform(15.5, 19), dice) for bearing in bearings)
    chips = (
        lump(*polar(16.5, bearing), dice.uniform(1.1, 1.9), bearing, 0.3, 5)
        for bearing in (-55, 35, 120, 215)
    )
    return group(
        glow(0, 0, 19.5, CREAM, 0.6),
        shards,
        fill(polygon(bottom), SHADOW, 0.28),
        place(fill(splits, WHITE, 0.7), 0.5, 0.6),
        stroke(polygon(rim) + polygon(bottom), INK, 0.6, 0.6),
        fill(splits, INK, 0.7),
        (inked(chip, CREAM, 0.45) for chip in chips),
    )
