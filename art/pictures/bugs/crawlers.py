"""The slow ones: the snail, the pill bug and the ghost."""

import math

from ..kit.eyes import eye
from ..kit.look import ball, gloss, glow, inked, solid, sparkle, tube
from ..kit.palette import CREAM, INK, PINK, TEAL, WHITE, darken, lighten
from ..kit.shapes import arc, blob, box, curve, lump, oval, polar, polygon, polyline
from ..kit.svg import fill, group, linear, place, stroke
from .anatomy import FINE, SIDES, bow, feelers, legs, limb, on_side, plump, seam, spots, swaying, swung, wave
from .faces import face, gasp, grin, laugh, smile


def _puff(x, y, radius, seed):
    lobes = "".join(
        oval(*polar(radius * 0.55, seed * 40 + 72 * lobe, (x, y)), radius * 0.56) for lobe in range(5)
    )
    return (
        stroke(lobes, INK, 1.6)
        + fill(lobes, "#b9b4c4")
        + place(fill(oval(x, y, radius * 0.7), "#f1eef6"), -0.4, -0.5)
    )


def snail(phase=0, mood="sleepy"):
    """Its shell is full of smoke, which leaks from a little chimney."""
    flesh, shell = "#cfe05a", "#d9552f"
    stretch = 1.5 * wave(phase)
    ripple = [9.5 + 1.2 * wave(phase, step / 3) for step in range(4)]
    foot = plump(
        [
            (0, -33 + stretch),
            (4.5, -26),
            (ripple[0] - 1, -18),
            (ripple[1] + 2, -7),
            (ripple[2] + 1, 4),
            (ripple[3] - 2, 12),
            (8.8, 21 + stretch),
            (5.5, 28 + stretch),
            (0, 29.5 + stretch),
        ]
    )
    whorl = curve(polar(0.5 + 0.4 * step, 30 * step - 150, (0, -5)) for step in range(36))
    stripe = curve(polar(2.6 + 0.4 * step, 30 * step - 150, (0, -5)) for step in range(33))
    stalks = [
        swung(
            on_side([(3.5, 20 + stretch), (6, 17.5 + stretch), (7.4, 15 + stretch)], side),
            10 * wave(phase, 0.2),
        )
        for side in SIDES
    ]
    return group(
        solid(
            foot, flesh, spots([(2, -24, 1), (4.5, -20, 1.2), (0, -28, 0.8)], darken(flesh, 0.25)), depth=1.6
        ),
        solid(box(-3, -24.5, 6, 8, 1), "#6f6a7c", line=FINE, depth=0.8),
        inked(box(-4, -25.5, 8, 2.6, 1), "#8f8a9c", FINE),
        _puff(4 + 3 * phase, -28.5 - 1.5 * phase, 3.2 + 1.6 * phase, 1),
        _puff(-3 - 4 * phase, -29 - 2 * phase, 2 + 1.6 * phase, 2),
        solid(oval(0, -5, 14.4, 14.8), shell, stroke(stripe, "#ffcf7a", 1.7), seam(whorl, shell), depth=2.4),
        gloss(-5.5, -13.5, 4, 1.6, turn=-35),
        (limb(stalk[::2], flesh, 3.4) for stalk in stalks),
        (
            place(eye(4.3, mood, lid=darken(flesh, 0.12), inner=-side), *stalk[-1])
            for side, stalk in zip(SIDES, stalks)
        ),
        place((gasp if mood == "startled" else laugh)(3.4), 0, 24 + stretch),
    )


_PLATES = [(-24, 8), (-18, 11.5), (-11, 13.4), (-4, 14), (3, 13.6), (10, 12.2)]
_PILL_FACE = "#ffdf9e"


def pill_bug(phase=0, mood="open"):
    """Plate upon plate, on more legs than it can count."""
    layout = [[(width - 4, y), (width + 1.2, y + 0.5), (width + 2.8, y + 2.5)] for y, width in _PLATES]
    plates = []
    for index, (y, width) in enumerate(_PLATES):
        colour = TEAL if index % 2 else darken(TEAL, 0.12)
        plate = plump([(0, y - 6), (width * 0.7, y - 5), (width, y - 2), (width * 0.85, y + 4), (0, y + 7)])
        freckles = spots([(width * 0.6, y - 2.2, 1.1)], CREAM)
        shine = stroke(curve([(-width * 0.4, y - 3.4), (-1.5, y - 4.1), (1, y - 4.1)]), WHITE, 1.1, 0.7)
        plates.append(
            place(solid(plate, colour, freckles, shine, line=1.1, depth=1.6), 0.9 * wave(phase, index / 6))
        )
    return group(
        legs(layout, phase, "#f0a94a", 1.9, stride=22),
        feelers([(2, -27), (4, -29.5), (6, -30.3)], phase, width=1.6),
        plates,
        feelers([(5, 24), (8.5, 28), (12.5, 28.2)], phase, TEAL),
        solid(oval(0, 19.4, 9.8, 8.2), _PILL_FACE, depth=1.3),
        face(17.8, 4, mood, smile, blush=True, lid=_PILL_FACE),
    )


def curled_pill_bug():
    """Rolled into a ball, peeping out of the chink."""
    hinge = (0, 9)
    joints = "".join(
        curve(
            [
                hinge,
                polar(13, bearing + 8 * math.cos(math.radians(bearing)), hinge),
                polar(27, bearing, hinge),
            ]
        )
        for bearing in (-172, -140, -107, -73, -40, -8)
    )
    freckles = fill(
        "".join(oval(*polar(12.4, bearing, (0, 0)), 1.2) for bearing in range(-180, 1, 45)), CREAM
    )
    return group(
        solid(oval(0, 0, 16.6), TEAL, freckles, seam(joints, TEAL), depth=3),
        gloss(-6, -9.5, 4.8, 2, turn=-35),
        inked(oval(0, 8.6, 9.4, 5.6), "#1d3b3c", FINE),
        face(8.6, 3.4, "worried", None, lid=_PILL_FACE),
    )


def ghost_bug(phase=0, mood="sly"):
    """The one that fades away: a moth in a bedsheet."""
    sheet, violet = "#e4d9ff", "#9a74f0"
    hem = []
    for index, x in enumerate(range(15, -16, -5)):
        flutter = 2 * wave(phase, index / 5)
        hem.append((x * 1.05 + flutter, (-14.5 if index % 2 else -21) + 0.7 * flutter))
    cloak = blob([(0, 18), (10, 15), (14.6, 5), (15.5, -9), *hem, (-15.5, -9), (-14.6, 5), (-10, 15)])
    folds = stroke(
        "".join(curve([(x * 0.8, -4), (x, -10), (x, -16)]) for x in (-10, 0, 10)), violet, 1.1, 0.55
    )
    layout = [
        [(11, -4), (18, -6), (21.5, -10)],
        [(11, 2), (18.5, 2), (22, 0)],
        [(10, 8), (17, 10.5), (20, 14)],
    ]
    mask = fill(plump([(0, 2), (7, -0.5), (12.5, 3), (11.5, 10), (5.5, 11.5), (0, 9.5)]), "#4b2d96")
    return group(
        legs(layout, phase, violet, 1.8, foot=sheet),
        feelers([(4, 15), (7, 20.5), (11, 21)], phase, "#7df5e0", size=1.9),
        solid(cloak, sheet, folds, mask, depth=2.6, paint=linear("#a88cf5", sheet, WHITE)),
        gloss(-7.5, -5.5, 3.2, 1.2, turn=-60),
        face(5.4, 4.2, mood, None, spread=5, lid="#4b2d96", iris="#2fe0c0"),
        place((gasp if mood == "startled" else grin)(3.9), 0, 13.4),
        sparkle(8, -7, 3 + wave(phase)),
    )
