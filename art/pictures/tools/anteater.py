"""The anteater, and the gulp of air in front of its snout."""

import random

from ..kit.eyes import eyes
from ..kit.look import ball, inked, solid, tube
from ..kit.palette import CHARCOAL, CREAM, INK, PINK, SKY, WHITE, darken, lighten
from ..kit.shapes import blob, curve, oval, polar, polygon, taper
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, stroke
from ..registry import picture

FUR = "#a8663a"
MUZZLE = "#f0cf9e"
# The gulp hangs this far to the left of the animal's middle, so the snout bends to meet it.
SNOUT_X = -16


def _lock(root, bearing, length, width):
    """A hank of hair that droops towards the bottom of the page."""
    middle = polar(length * 0.5, bearing, root)
    return taper([root, middle, polar(length * 0.5, (bearing + 90) / 2, middle)], [width * 0.7, width, 0.3])


def _coat(shapes, paint, *markings):
    """Overlapping shapes as one shaggy body."""
    outline = "".join(shapes)
    return stroke(outline, INK, 2.6) + fill(outline, paint) + clipped(outline, markings)


def _strands(left, top, width, height, seed):
    dice = random.Random(seed)
    for _ in range(width * height // 48):
        x, y = left + dice.uniform(0, width), top + dice.uniform(0, height)
        tone = dice.choice([darken(FUR, 0.5), lighten(FUR, 0.5)])
        yield fill(_lock((x, y), 90 - x * 1.5, 11, 1.1), tone, 0.45)


def head(gaze, look):
    """From above, snout up: the neck is at the origin and the nose at (SNOUT_X, -54). `gaze` turns the eyes."""
    face = taper([(0, -5), (-2, -20), (-10, -36), (SNOUT_X, -52)], [38, 24, 13, 11])
    wrinkles = stroke("M-14 -33q5 -5 10 -4M-17 -39q5 -4 9 -3.6M-19 -45q4 -3 8 -2.6", darken(MUZZLE, 0.4), 0.9)
    crown = fill("M-22 -12Q-8 -8 -1 -14Q8 -8 22 -14V20H-22Z", FUR) + group(_strands(-14, -8, 28, 16, 1))
    return group(
        (
            solid(oval(x, 7, 7, 7.6), FUR, fill(oval(x * 1.1, 8, 3.4, 4.2), lighten(PINK, 0.3)))
            for x in (-18, 18)
        ),
        solid(face, MUZZLE, crown, wrinkles),
        ball(SNOUT_X, -53, 7, 5, CHARCOAL),
        place(eyes(7, look=look, squint=0.3), -2, -16, gaze),
    )


def _leg(points, colour):
    """From the shoulder to the paw, whose claws point up the page."""
    claws = (
        inked(taper([(x, -3), (x * 1.35, -8.4), (x * 1.1, -13)], [4, 3, 0.4]), CREAM, 0.9) for x in (-4, 4, 0)
    )
    cuff = fill(oval(*points[-1], 9, 7.4), CHARCOAL)
    return place(claws, *points[-1]) + solid(taper(points, [18, 15, 12]), colour, cuff)


def _tail():
    """A great plume that swings to the right, with a pale tip."""
    spine = [(0, 32, 18), (2, 42, 26), (5, 52, 28), (9, 62, 26), (13, 71, 21)]
    locks = [((x, y), 90 + fan, length) for x, y, length in spine for fan in (-62, 62, -24, 20)]
    shading = linear(
        (0, darken(FUR, 0.45)), (0.5, FUR), (0.9, MUZZLE), start=(0, 30), end=(0, 96), in_points=True
    )
    return _coat(
        [_lock(*lock, 12) for lock in locks],
        shading,
        (
            fill(_lock(root, bearing + 9, length, 1.3), darken(FUR, 0.55), 0.55)
            for root, bearing, length in locks
        ),
        (fill(_lock(root, bearing - 5, length, 1.8), CREAM, 0.35) for root, bearing, length in locks),
    )


@picture("anteater.png", 80, 190, centred=True)
def walking():
    trunk = blob([(0, -40), (19, -30), (24, -2), (21, 24), (0, 38), (-21, 24), (-24, -2), (-19, -30)])
    shag = [_lock((side * 17, y), 90 - side * 48, 15, 8) for side in (-1, 1) for y in range(-24, 24, 9)]
    shag += [_lock((x, 28), 90 - x * 2, 16, 9) for x in (-10, 0, 10)]
    saddle = "M-32 -30Q-12 -22 0 -2Q12 -22 32 -30V-12Q12 -4 0 22Q-12 -4 -32 -12Z"
    roundness = linear((0, WHITE, 0), (0.3, WHITE, 0.22), (0.6, INK, 0), (1, INK, 0.5), end=(1, 0))
    animal = group(
        _leg([(-14, 22), (-27, 24), (-30, 12)], darken(FUR, 0.2)),
        _leg([(14, 26), (26, 36), (30, 28)], darken(FUR, 0.2)),
        _leg([(-14, -20), (-28, -18), (-30, -30)], MUZZLE),
        _leg([(14, -22), (27, -32), (29, -50)], MUZZLE),
        _tail(),
        _coat(
            [trunk, *shag],
            FUR,
            fill(saddle, CHARCOAL, stroke=CREAM, stroke_width=3.4),
            _strands(-26, -34, 52, 70, 2),
            fill(oval(0, 0, 32, 60), roundness),
        ),
        place(head(-8, (-0.3, -0.9)), 0, -36),
    )
    return drop_shadow(animal, blur=1.2)


def portrait():
    tongue = tube("M-16 -54C-20 -68 -6 -68 -2 -58S14 -48 14 -55", PINK, 2.6)
    return place(tongue + head(176, (0.3, 0.6)), 18, -22, 222, (-1.15, 1.15))


@picture("anteater_triangle.png", 96, 82, centred=True)
def gulp():
    """A whirlwind that narrows into the snout, with the tongue up the middle of it."""

    def whirl(y, start, end):
        reach = (43 - y) * 0.6
        rim = (polar(1, start + (end - start) * step / 6) for step in range(7))
        widths = [0.2, 1.4, 2.4, 3, 2.4, 1.4, 0.2]
        gust = taper([(x * reach, y + rise * reach * 0.2) for x, rise in rim], widths)
        return stroke(gust, darken(SKY, 0.35), 1.3, 0.7) + fill(gust, WHITE)

    levels = (-29, -15, -2, 10, 21)
    funnel = polygon([(0, 41), (-47, -40), (47, -40)], 5)
    tongue = curve([(0, 40), (-3, 28), (6, 14), (-6, -2), (-3, -19), (10, -25), (15, -16), (8, -12)])
    return group(
        fill(funnel, linear((0, SKY, 0), (0.25, SKY, 0.35), (1, WHITE, 0.75))),
        group((whirl(y, 190, 335) for y in levels), opacity=0.6),
        tube(tongue, PINK, 3.8, 1.1),
        (whirl(y, -15 + 22 * (index % 2), 172 + 22 * (index % 2)) for index, y in enumerate(levels)),
    )
