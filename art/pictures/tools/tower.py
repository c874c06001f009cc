"""The electricity tower, its wreck, and the flash around a bug that it strikes."""

import random

from ..effects.puffs import plume, scorch
from ..kit.look import ball, contact_shadow, glow, sparkle, tube
from ..kit.palette import BLUE, CHARCOAL, CREAM, INK, RED, SKY, STEEL, WHITE, YELLOW, mix
from ..kit.shapes import box, oval, polar, polygon, polyline, star
from ..kit.svg import drop_shadow, fill, group, place, radial, stroke
from ..registry import picture
from .parts import GUNMETAL, PEN, barrel, bolt, part

COPPER = "#e8833a"
CURRENT = "#8fe8ff"
# Bolts leave the picture from this point, so the orb is drawn there.
ORB = (7, -30)
_ORB_HEIGHT = -31


def crackle(centre, bearing, start, end, dice, width=1.3):
    """A spark that zigzags outwards from the centre."""
    steps = 5
    bends = [
        polar(
            (-1) ** step * dice.uniform(1.2, 3.6),
            bearing + 90,
            polar(start + (end - start) * step / steps, bearing, centre),
        )
        for step in range(steps + 1)
    ]
    return stroke(polyline(bends), BLUE, width * 2.6, 0.75) + stroke(polyline(bends), WHITE, width)


def _battery(soot=0.0):
    """The fat battery that the coil stands on."""
    shell, cap = mix(BLUE, CHARCOAL, soot), mix(YELLOW, CHARCOAL, soot)
    return group(
        barrel(box(32, 22, 10, 16, 3), STEEL),
        barrel(box(-38, 14, 73, 32, 7), shell),
        barrel("M14 14H28Q35 14 35 21V39Q35 46 28 46H14Z", cap),
        stroke("M20 30H30M25 25V35", INK, 2.8),
        stroke("M-32 30H-25", CREAM, 2.8),
        bolt(-6, 30, 0.72, 18, cap),
    )


def _coil(soot=0.0):
    return group(
        barrel(box(-6, -20, 12, 34), GUNMETAL, upright=True),
        part(polygon([(-13, 7), (13, 7), (19, 17), (-19, 17)], 2), GUNMETAL, depth=1.5),
        (
            barrel(box(-r, y, 2 * r, 7.5, 3.7), mix(COPPER, CHARCOAL, soot))
            for y, r in ((0, 20), (-8.5, 16), (-17, 12))
        ),
    )


def _tower(reach):
    dice = random.Random(4)
    orb = (0, _ORB_HEIGHT)
    return group(
        tube("M38 28C52 20 40 2 18 4", RED, 3, 2),
        tube("M-37 28C-52 18 -38 0 -18 4", CHARCOAL, 3, 2),
        _battery(),
        _coil(),
        glow(*orb, 25, CURRENT),
        (crackle(orb, bearing, 13, reach, dice, 1.7) for bearing in (-18, 18, 162, 200)),
        ball(*orb, 15, 15, SKY, glow(*orb, 12, WHITE, 1), line=PEN),
    )


def portrait():
    return _tower(42)


@picture("battery.png", 109, 111, centred=True)
def standing():
    return contact_shadow(8, 43, 46, 12, 0.5) + place(
        _tower(40), ORB[0], ORB[1] - _ORB_HEIGHT * 0.95, scale=0.95
    )


@picture("battery_damaged.png", 109, 111, centred=True)
def wrecked():
    shards = polygon(
        [(-12, 6), (-13, -4), (-6, 0), (-3, -10), (3, -1), (10, -7), (13, 4), (6, 12), (-5, 12)], 1
    )
    return group(
        place(scorch(0, 0, 52, 6), 0, 22, scale=(1, 0.6)),
        tube("M-30 28C-48 24 -34 8 -47 4", CHARCOAL, 3, 2),
        place(_battery(0.6) + stroke("M4 14L-1 22L6 28L1 37L5 46", INK, 2.2), 5, 0, 7, 0.95),
        place(_coil(0.5) + place(part(shards, "#8fa5b8", depth=1.5), 0, -28), 10, 2, 42, 0.9),
        plume(-12, 8, 16, 3),
        sparkle(-47, 3, 6, YELLOW),
        sparkle(42, -28, 5, YELLOW),
    )


@picture("shock.png", 98, 112, centred=True)
def flash():
    dice = random.Random(2)
    spikes = polygon(
        polar(dice.uniform(30, 42) if i % 2 else dice.uniform(17, 22), 15 * i) for i in range(24)
    )
    burst = group(
        glow(0, 0, 48, CURRENT),
        (crackle((0, 0), bearing, 20, 46, dice) for bearing in range(0, 360, 40)),
        drop_shadow(
            fill(spikes, radial(WHITE, "#fff9b0", YELLOW), stroke=BLUE, stroke_width=1.2),
            dx=0,
            dy=0,
            colour=WHITE,
        ),
        fill(star(0, 0, 24, 13, 9) + oval(0, 0, 12), WHITE),
    )
    return place(burst, scale=(1, 1.14))
