"""The anteater, and the gulp of air in front of its snout."""

import random

from ..kit.eyes import eyes
from ..kit.look import ball, inked, solid, tube
from ..kit.palette import CHARCOAL, CREAM, INK, PINK, SKY, WHITE, darken, lighten
from ..kit.shapes import blob, curve, oval, polygon, taper
from ..kit.svg import drop_shadow, fill, group, linear, place, stroke
from ..registry import picture

FUR = "#a9825e"
# The gulp hangs this far to the left of the animal's middle, so the snout bends to meet it.
SNOUT_X = -16


def _hairs(width, top, bottom, seed):
    dice = random.Random(seed)
    for _ in range(90):
        x, y = dice.uniform(-width, width), dice.uniform(top, bottom)
        tone = dice.choice([darken(FUR, 0.45), lighten(FUR, 0.5)])
        yield fill(taper([(x, y), (x * 1.1, y + 4), (x * 1.28, y + 9)], [0.3, 1.2, 0.2]), tone, 0.55)


def head(gaze):
    """From above, snout up: the neck is at the origin and the nose at (SNOUT_X, -54). `gaze` turns the eyes."""
    face = taper([(0, -4), (-2, -20), (-9, -37), (SNOUT_X, -52)], [33, 21, 11, 8])
    return group(
        (
            solid(oval(x, 2, 7, 8), FUR, fill(oval(x * 1.08, 2, 3.2, 4.2), lighten(PINK, 0.3)))
            for x in (-18, 18)
        ),
        solid(face, lighten(FUR, 0.25), stroke("M-12 -32l9 -4M-15 -38l8 -4", darken(FUR, 0.4), 0.9)),
        ball(SNOUT_X, -53, 5.2, 4, CHARCOAL),
        place(eyes(6.4, "angry", look=(0, 0), lid=FUR), -1, -11, gaze),
    )


def _paw(x, y, turn):
    claws = (
        inked(taper([(dx, -14), (dx * 1.2, -19), (dx, -24)], [3.4, 2.6, 0.4]), CREAM, 0.9)
        for dx in (-4, 0, 4)
    )
    return place(
        group(claws, solid(taper([(0, 8), (0, -2), (0, -11)], [15, 13, 13]), darken(FUR, 0.2))), x, y, turn
    )


@picture("anteater.png", 80, 190, centred=True)
def walking():
    tufts = [
        (-9, 28),
        (-19, 52),
        (-15, 51),
        (-19, 70),
        (-13, 67),
        (-9, 84),
        (-5, 79),
        (6, 92),
        (8, 82),
        (17, 84),
        (16, 70),
        (23, 70),
        (18, 52),
        (22, 52),
        (9, 28),
    ]
    body = blob([(0, -38), (19, -28), (26, 2), (21, 30), (0, 42), (-21, 30), (-26, 2), (-19, -28)])
    saddle = "M-28 -24L0 -4L28 -24V-6L0 18L-28 -6Z"
    animal = group(
        (_paw(*spot) for spot in [(-20, -18, -30), (20, -12, 32), (-20, 32, -42), (20, 26, 38)]),
        solid(polygon(tufts, 2), darken(FUR, 0.15), _hairs(17, 36, 84, 1)),
        solid(
            body, FUR, fill(saddle, CHARCOAL, stroke=CREAM, stroke_width=3), _hairs(22, -30, 34, 2), depth=3
        ),
        place(head(-4), 0, -36),
    )
    return drop_shadow(animal, blur=1.2)


def portrait():
    tongue = tube("M-16 -54C-20 -68 -6 -68 -2 -58S14 -48 14 -55", PINK, 2.6)
    return place(tongue + head(176), 18, -22, 222, (-1.15, 1.15))


@picture("anteater_triangle.png", 96, 82, centred=True)
def gulp():
    funnel = polygon([(0, 41), (-47, -40), (47, -40)], 5)
    draughts = "".join(
        taper([(x, -36 + abs(x) % 9), (x * 0.5, -4), (x * 0.1, 30)], [0.3, 2.2, 0.5])
        for x in (-40, -24, -9, 8, 25, 40)
    )
    tongue = curve([(0, 37), (-4, 27), (6, 13), (-7, -3), (5, -18), (14, -13), (9, -8)])
    return group(
        fill(funnel, linear((0, SKY, 0), (0.4, WHITE, 0.35), (1, WHITE, 0.7))),
        stroke(draughts, INK, 0.8, 0.2),
        fill(draughts, WHITE, 0.9),
        tube(tongue, PINK, 3.2, 1.1),
    )
