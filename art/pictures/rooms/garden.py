"""The garden: a sandy path through the lawn. It overhangs the screen, because earthquakes shake it."""

import math
import random

from ..kit.look import solid
from ..kit.materials import noise
from ..kit.palette import SHADOW, WHITE, darken, lighten, mix
from ..kit.shapes import between, box, curve, lump, oval, polar, polygon, polyline
from ..kit.svg import blurred, fill, group, linear, place, stroke
from ..registry import picture
from .daylight import SUNBEAM, vignette
from .traces import paw_prints

WIDTH, HEIGHT = 360, 520
SAND = "#dcbb86"
SOIL = "#a87c4c"
GRASS = "#92bf5c"
DEEP_GRASS = "#5a9547"
FLAGSTONE = "#d5c6a8"


def _verges(y):
    """Where the lawn ends on the left and begins again on the right."""
    middle = 180 + 20 * math.sin(y / 88 + 0.6)
    return middle - 100 - 8 * math.sin(y / 31), middle + 100 + 8 * math.sin(y / 37 + 2)


def _into_lawn(x, y):
    left, right = _verges(y)
    return max(left - x, x - right)


def _spots(dice, count, least, most):
    """Random places between two depths into the lawn (negative on the path), from the top down."""
    found = []
    while len(found) < count:
        x, y = dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT + 10)
        if least < _into_lawn(x, y) < most:
            found.append((x, y))
    return sorted(found, key=lambda spot: spot[1])


def tuft(x, y, height, colour, dice):
    """A few blades of grass from one root."""
    blades = []
    for lean in (-0.55, 0.5, -0.2, 0.15):
        reach, tall = (lean + dice.uniform(-0.2, 0.2)) * height, height * dice.uniform(0.7, 1.1)
        blade = f"M{x + lean * 4 - 1.6:.1f} {y:.1f}q0 {-tall * 0.6:.1f} {reach:.1f} {-tall:.1f}q{2.2 - reach * 0.7:.1f} {tall * 0.45:.1f} {3.2 - reach:.1f} {tall:.1f}Z"
        blades.append(
            fill(
                blade, lighten(colour, dice.uniform(0, 0.16)), stroke=darken(colour, 0.22), stroke_width=0.45
            )
        )
    return group(blades)


def pebble(x, y, radius, dice, colour=FLAGSTONE):
    shape = lump(x, y, radius, dice.random(), 0.22, 7)
    tone = mix(colour, dice.choice([SOIL, WHITE, "#9aa3a8"]), 0.3)
    return place(fill(shape, darken(SOIL), 0.35), radius * 0.2, radius * 0.3) + solid(
        shape, tone, line=0, depth=radius * 0.2
    )


def _flagstone(x, y, radius, dice):
    """A riven slab, with lichen on it and moss in its bed."""
    corners = [
        polar(radius * dice.uniform(0.95, 1.14), bearing + dice.uniform(-14, 14))
        for bearing in range(0, 360, 52)
    ]
    shape = polygon(corners, 9)
    tone = mix(FLAGSTONE, dice.choice(["#aab4b8", "#d9b99c", "#b9bba6"]), 0.55)
    bearing = dice.uniform(0, 360)
    crack = polyline(
        polar(radius * reach, bearing + dice.uniform(-16, 16)) for reach in (1.1, 0.8, 0.6, 0.35)
    )

    def specks(count, centre, spread, largest):
        return "".join(
            oval(*(dice.gauss(axis, spread) for axis in centre), dice.uniform(0.3, largest))
            for _ in range(count)
        )

    def ledge():
        layer = lump(*polar(radius * 0.7, dice.uniform(0, 360)), radius * 0.7, dice.random(), 0.22, 13)
        return place(fill(layer, darken(tone, 0.3), 0.3), 0.5, 0.8) + fill(layer, lighten(tone, 0.14), 0.8)

    marks = (
        ledge(),
        ledge(),
        noise(shape, darken(tone, 0.3), 0.12, 0.25, dice.randrange(99), 4),
        place(stroke(crack, WHITE, 0.6, 0.5), 0.5, 0.6),
        stroke(crack, darken(tone, 0.5), 0.7, 0.55),
        fill(specks(40, (0, 0), radius * 0.5, 0.8), darken(tone, 0.4), 0.3),
        fill(specks(22, polar(radius * 0.6, bearing + 140), 3.5, 1.9), "#e6e3a4", 0.6),
    )
    moss = (
        fill(specks(34, between(*pair, dice.random()), 3.6, 2), mix(GRASS, DEEP_GRASS, dice.random()), 0.75)
        for pair in dice.sample(list(zip(corners, corners[1:])), 3)
        for _ in range(2)
    )
    slab = group(
        place(stroke(shape, SOIL, 6, 0.25) + fill(shape, darken(SOIL, 0.4), 0.5), 0.9, 2),
        moss,
        solid(shape, tone, marks, line=0, depth=1.7, paint=tone),
        stroke(shape, darken(tone, 0.5), 0.8, 0.65),
    )
    return place(slab, x, y, scale=(1.15, 0.88))


def _hose():
    """It lies in a loop on the left lawn, and has left the path damp."""
    run = "M-5 240C40 246 72 290 62 320C54 342 24 338 26 314C28 290 62 296 60 340C59 362 34 376 54 399"
    rubber = "#d9c05a"
    nozzle = box(0, -3.2, 9, 6.4, 1.5) + polygon([(9, -2.6), (18, -1.5), (18, 1.5), (9, 2.6)])
    return group(
        place(stroke(run, SHADOW, 6, 0.22), 1, 2),
        stroke(run, darken(rubber, 0.45), 5.6),
        stroke(run, rubber, 4.2),
        place(stroke(run, lighten(rubber, 0.6), 1.1, 0.8), -0.6, -0.7),
        place(fill(nozzle, "#d98a5a", stroke=darken(SOIL, 0.4), stroke_width=0.7), 54, 398, 48),
    )


def _puddle():
    shape = lump(0, 0, 16, 2, 0.3, 11)
    water = group(
        stroke(shape, darken(SOIL, 0.1), 9, 0.22),
        fill(shape, linear("#5fa9d0", "#b5e2ee"), 0.85, stroke=darken(SOIL, 0.2), stroke_width=0.7),
        stroke(oval(-5, -3, 3) + oval(-5, -3, 6.5) + "M3 9l7 -5", WHITE, 0.7, 0.65),
    )
    return place(water, 100, 418, scale=(1.25, 0.8))


def _clover(x, y, dice):
    heart = "M0 0C2 -4.5 7 -3.6 5.4 0C7 3.6 2 4.5 0 0Z"
    colour = mix(DEEP_GRASS, "#7cc47a", dice.uniform(0.3, 0.8))
    lobe = fill(heart, colour, stroke=darken(colour, 0.3), stroke_width=0.4) + stroke(
        "M1 0H3.6", WHITE, 0.5, 0.4
    )
    return place(
        [place(lobe, turn=turn) for turn in (0, 120, 240)], x, y, dice.uniform(0, 120), dice.uniform(0.8, 1.2)
    )


def _flower(x, y, radius, petals, colour, dice):
    petal = fill(
        oval(radius * 0.58, 0, radius * 0.45, radius * 1.7 / petals),
        colour,
        stroke=darken(colour, 0.3),
        stroke_width=0.3,
    )
    bloom = [place(petal, turn=360 * index / petals) for index in range(petals)]
    return group(
        fill(oval(x + 1, y + 1.6, radius), darken(DEEP_GRASS), 0.3),
        place(bloom, x, y, dice.uniform(0, 90)),
        solid(oval(x, y, radius * 0.3), "#f7c93c", line=0, depth=0.4),
    )


def _lawn(dice):
    levels = range(-20, HEIGHT + 30, 10)
    left = curve((_verges(y)[0], y) for y in levels) + "H-20V-20Z"
    right = curve((_verges(y)[1], y) for y in levels) + f"H{WIDTH + 20}V-20Z"

    def green(x, y):
        patch = math.sin(x / 17 + y / 41) * math.sin(y / 23) * 0.2 + _into_lawn(x, y) / 150
        return mix(GRASS, DEEP_GRASS, min(1, max(0, patch + dice.uniform(0, 0.2))))

    return group(
        blurred(7, stroke(left + right, SOIL, 26, 0.55), margin=0.1),
        blurred(1.5, place(fill(left + right, SHADOW, 0.25), 2, 3), margin=0.1),
        fill(left + right, mix(GRASS, DEEP_GRASS, 0.6)),
        (tuft(x, y, dice.uniform(9, 15), green(x, y), dice) for x, y in _spots(dice, 1900, -3, 200)),
        (
            tuft(x + dice.uniform(-4, 4), y, dice.uniform(7, 12), GRASS, dice)
            for y in range(0, HEIGHT + 10, 4)
            for x in _verges(y)
        ),
        (tuft(x, y, dice.uniform(5, 8), GRASS, dice) for x, y in _spots(dice, 34, -22, -5)),
        (
            _clover(x + dice.gauss(0, 8), y + dice.gauss(0, 8), dice)
            for x, y in _spots(dice, 13, 14, 70)
            for _ in range(6)
        ),
        (
            _flower(x + dice.gauss(0, 6), y + dice.gauss(0, 6), 3, 5, "#b9c8f5", dice)
            for x, y in _spots(dice, 9, 16, 70)
            for _ in range(4)
        ),
        (_flower(x, y, dice.uniform(4.5, 6.5), 11, "#fffaf0", dice) for x, y in _spots(dice, 24, 10, 70)),
    )


@picture("garden_1.png", WIDTH, HEIGHT)
def garden():
    dice = random.Random(8)
    whole = box(0, 0, WIDTH, HEIGHT)
    grit = [
        "".join(oval(x, y, dice.uniform(0.3, 0.9)) for x, y in _spots(dice, 900, -200, 0)) for _ in range(2)
    ]
    stones = zip((196, 214, 176, 178, 146, 176, 170), range(22, HEIGHT, 82), (33, 35, 37, 34, 37, 35, 33))
    sun_spots = "".join(
        lump(dice.uniform(20, 340), dice.uniform(0, 520), dice.uniform(14, 36), seed) for seed in range(18)
    )
    return group(
        fill(whole, SAND),
        noise(whole, SOIL, (0.018, 0.03), 0.26, octaves=4),
        noise(whole, darken(SOIL, 0.2), 0.55, 0.16),
        fill(grit[0], SOIL, 0.4),
        fill(grit[1], SUNBEAM, 0.5),
        paw_prints(
            [(226 + 20 * math.sin(y / 60 + 2.6), y) for y in range(470, 200, -25)], darken(SOIL, 0.2), 0.5
        ),
        (_flagstone(*stone, dice) for stone in stones),
        (pebble(x, y, dice.uniform(1.2, 3.6), dice) for x, y in _spots(dice, 90, -36, -3)),
        _puddle(),
        _lawn(dice),
        _hose(),
        blurred(7, fill(sun_spots, SUNBEAM, 0.17), margin=0.1),
        vignette(WIDTH, HEIGHT, "#10301c", 0.36),
    )
