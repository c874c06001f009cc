"""The great cloud that smoke bugs, bombs and wrecks leave drifting over the room."""

import random

from ..kit.palette import WHITE, mix
from ..kit.shapes import oval, polar
from ..kit.svg import blurred, clipped, fill, linear, masked, place, radial
from ..registry import picture
from .puffs import curl

DUSK = "#4f4668"
ASH = "#a59eb8"
PEARL = "#f6f1f0"
# How far out each ring of rolls lies, how many it has, and how large they are.
RINGS = ((78, 12, 30), (48, 8, 38), (13, 2, 44))


def _roll(radius, brightness, dice):
    """One roll of smoke: crisp and bright along its scalloped top, melting into the next below."""
    tone = mix(ASH, PEARL, brightness)
    paint = radial(
        (0, mix(tone, PEARL, 0.6)), (0.5, tone), (1, mix(tone, DUSK, 0.7)), centre=(0.4, 0.2), radius=0.85
    )
    lobes = [
        oval(
            *polar(radius * dice.uniform(0.55, 0.72), bearing + dice.uniform(-10, 10)),
            radius * dice.uniform(0.32, 0.56)
        )
        for bearing in (270, 315, 225, 0, 180, 50, 130)
    ]
    shape = "".join(lobes) + oval(0, 0, radius * 0.7)
    eddy = curl(radius * 0.5, dice.uniform(0, 360), dice.choice((-1, 1)), radius * 0.07)
    melting = fill(oval(0, 0, radius * 1.6), linear((0.55, WHITE, 1), (0.8, WHITE, 0)))
    return masked(
        melting,
        blurred(4, fill(shape, DUSK, 0.75), margin=0.25),
        fill(shape, mix(tone, PEARL, 0.8)),
        clipped(
            shape,
            blurred(
                1.2,
                place([fill(lobe, paint) for lobe in [*lobes, oval(0, radius * 0.1, radius * 0.62)]], 0.8, 2),
                margin=0.1,
            ),
        ),
        fill(eddy, DUSK, 0.5) if dice.random() < 0.6 else None,
    )


def _wisp(bearing, dice):
    x, y = polar(102, bearing)
    return place(fill(curl(dice.uniform(13, 19), bearing + 150, 1, 4), PEARL, 0.75), x * 1.44, y)


@picture("fog1.png", 356, 260, centred=True, quality=100)
def fog():
    dice = random.Random(12)
    spots = [
        (*polar(reach * dice.uniform(0.9, 1.06), 360 * (index + dice.uniform(0, 0.5)) / count), radius)
        for reach, count, radius in RINGS
        for index in range(count)
    ]
    rolls = [
        place(_roll(radius * dice.uniform(0.82, 1.15), 0.38 - (x + y) / 300, dice), x * 1.55, y + 4, x / 4)
        for x, y, radius in sorted(spots, key=lambda spot: spot[1])
    ]
    wisps = [_wisp(bearing, dice) for bearing in range(20, 360, 47)]
    thinning = fill(oval(0, 0, 178, 130), radial((0.6, WHITE, 1), (0.85, WHITE, 0.62), (1, WHITE, 0)))
    haze = fill(oval(0, 0, 176, 128), radial((0.62, mix(ASH, DUSK, 0.25), 1), (1, ASH, 0)))
    return haze + masked(thinning, wisps, blurred(0.5, rolls, margin=0.05))
