"""Limbs, mouths, eggs and bruises that the bosses have in common."""

import math
import random

from ..bugs import faces
from ..kit.look import LINE, ball, glow, inked, solid
from ..kit.palette import CREAM, GREEN, INK, LIME, PINK, RED, WHITE, YELLOW, darken, lighten
from ..kit.shapes import between, box, oval, polar, polygon, polyline, star, taper
from ..kit.svg import clipped, fill, group, place, stroke

THROAT = "#5c0f22"


def both_sides(*right_side):
    """The right side of an upright figure together with its left."""
    side = group(*right_side)
    return side + place(side, scale=(-1, 1))


def swung(drawing, pivot, turn):
    """The drawing turned about one of its own points."""
    return place(place(drawing, -pivot[0], -pivot[1]), *pivot, turn)


def limb(joints, widths, colour, line=LINE, barbs=0):
    """A leg of plump segments from hip to foot. Barbs, that long, bristle along its shin."""
    segments = []
    for start, end, thick, thin in zip(joints, joints[1:], widths, widths[1:]):
        shape = taper([start, between(start, end, 0.45), end], [thick * 0.85, thick * 1.1, thin])
        segments.append(solid(shape, colour, line=line, depth=thick * 0.17))
    knee, ankle = joints[1:3]
    outwards = math.degrees(math.atan2(ankle[1] - knee[1], ankle[0] - knee[0])) + (
        55 if ankle[1] < knee[1] else -55
    )
    roots = [between(knee, ankle, along) for along in (0.25, 0.5, 0.75)] if barbs else []
    bristles = (
        inked(
            taper([root, polar(barbs + widths[1] / 2, outwards, root)], [barbs, 0.2]),
            darken(colour),
            line * 0.8,
        )
        for root in roots
    )
    return group(bristles, segments[::-1])


def stride(legs, step, swing, side):
    """Legs, given as (drawing, hip), in the tripod gait of a walking insect; `step` is -1, 0 or 1."""
    moved = (swung(leg, hip, swing * step * side * (-1) ** index) for index, (leg, hip) in enumerate(legs))
    return place(group(moved), scale=(side, 1))


def fist(radius, colour=WHITE, line=LINE):
    """A hand closed round something upright."""
    knuckles = "".join(f"M{radius * 0.1} {y * radius}H{radius}" for y in (-0.35, 0.2))
    return group(
        solid(oval(0, 0, radius), colour, stroke(knuckles, INK, line * 0.6), line=line, depth=radius * 0.2),
        inked(oval(-radius * 0.45, -radius * 0.55, radius * 0.5, radius * 0.38), colour, line * 0.8),
    )


def mouth(shape, width, top, bottom, teeth=0, tooth=4, pointed=False, line=LINE):
    """An open mouth with a tongue and a row of teeth at `top`; pointed teeth have a row at `bottom` too."""
    pitch = width / max(teeth, 1)
    lefts = [-width / 2 + pitch * index for index in range(teeth)]
    if pointed:
        upper = [
            [(x, top - 20), (x, top), (x + pitch / 2, top + tooth), (x + pitch, top), (x + pitch, top - 20)]
            for x in lefts
        ]
        lower = [
            [(x + pitch / 2, bottom), (x + pitch, bottom - tooth), (x + pitch * 1.5, bottom)]
            for x in lefts[:-1]
        ]
        row = [polygon(corners, 1) for corners in lower + upper]
    else:
        row = [box(x, top - 20, pitch, 20 + tooth, pitch * 0.25) for x in lefts]
    tongue = solid(oval(0, bottom, width * 0.3, (bottom - top) * 0.42), darken(PINK, 0.1), line=0)
    inside = clipped(shape, tongue, (inked(each, CREAM, line * 0.6) for each in row))
    return fill(shape, THROAT) + inside + stroke(shape, INK, line)


def lolling_tongue(x, y, size, turn=0, line=LINE):
    shape = "M-4 0H4Q6 11 0 11Q-6 11 -4 0Z"
    return place(
        solid(shape, PINK, stroke("M0 0V6", darken(PINK), 0.7), line=line / size, depth=1), x, y, turn, size
    )


def clutch(rx, ry, egg, seed, line=LINE):
    """A glowing heap of eggs that fills an oval about the origin."""
    dice = random.Random(seed)
    count = round(rx * ry / egg**2 * 1.5)
    spots = [polar(math.sqrt((index + 0.3) / count), 137.5 * index) for index in range(count)]
    eggs = []
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        freckles = "".join(oval(*polar(egg * 0.6, bearing), egg * 0.22) for bearing in (0, 75, 160))
        colour = dice.choice([lighten(YELLOW, 0.6), lighten(LIME, 0.5)])
        shell = ball(0, 0, egg * 0.85, egg * 1.05, colour, fill(freckles, GREEN, 0.7), line=line * 0.7)
        eggs.append(place(shell, x * rx, y * ry, dice.uniform(-25, 25)))
    return glow(0, 0, max(rx, ry) * 1.5, LIME) + group(eggs)


def plaster(x, y, length, turn=0):
    """The small bugs' sticking plaster, in a boss's size."""
    return place(faces.plaster(18), x, y, turn, length / 18)


def crack(points, width=LINE, light=None):
    """A split in a shell, with a light shining out of it if one is given."""
    path = polyline(points)
    return stroke(path, INK, width * 2.2) + stroke(path, light, width) if light else stroke(path, INK, width)


def bump(x, y, size, turn=0, line=LINE):
    """The lump that rises where the mallet fell."""
    lump = solid("M-8 1C-8 -10 8 -10 8 1Q0 3 -8 1Z", lighten(RED, 0.3), line=line / size, depth=1.2)
    return place(lump + plaster(0, -3, 9), x, y, turn, size)


def dizzy_stars(x, y, radius, phase, size, line=LINE):
    """Stars that circle a sore head; a `phase` of 1 brings each to where the next one was."""
    orbit = stroke(
        oval(x, y, radius, radius * 0.3), WHITE, line, 0.75, stroke_dasharray=f"{radius} {size * 2}"
    )
    spots = (polar(radius, 25 + 90 * (index + phase)) for index in range(4))
    return orbit + group(
        solid(
            star(x + dx, y + dy * 0.3, size, size / 2, turn=dx, rounding=size / 6),
            YELLOW,
            line=line * 0.8,
            depth=size / 7,
        )
        for dx, dy in spots
    )
