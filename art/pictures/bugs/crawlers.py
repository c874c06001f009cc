"""The slow ones: the snail, the pill bug and the ghost."""

import math

from ..kit.eyes import eye
from ..kit.look import gloss, inked, solid, sparkle
from ..kit.palette import CREAM, TEAL, WHITE, darken, lighten
from ..kit.shapes import box, curve, oval, polar, taper
from ..kit.svg import fill, group, linear, place, stroke
from .anatomy import FINE, SIDES, feelers, legs, merged, on_side, plump, seam, spots, swung, wave, wings
from .faces import face, gasp, grin, laugh, smile


def _puff(x, y, radius):
    lobes = [oval(*polar(radius * 0.55, 72 * lobe + 30 * radius, (x, y)), radius * 0.56) for lobe in range(5)]
    return merged(lobes, "#b9b4c4", 0.8) + fill(oval(x - 0.4, y - 0.5, radius * 0.7), "#f1eef6")


def snail(phase=0, mood="sleepy"):
    """Its shell is full of smoke, which leaks from a little chimney."""
    flesh, shell, centre = "#d5e45e", "#d9552f", (0, -6.5)
    chin = 25 + 1.3 * wave(phase)
    frill = [(reach + wave(phase, y / 30), y) for reach, y in ((8, -21), (12, -8), (12.5, 5), (10, 14))]
    foot = plump([(0, -32), (4, -28), *frill, (0, 24)])
    whorl = curve(polar(0.5 + 0.4 * step, 30 * step - 150, centre) for step in range(36))
    stripe = curve(polar(2.6 + 0.4 * step, 30 * step - 150, centre) for step in range(33))
    stalks = [swung(on_side([(3, chin), (7.4, chin - 13)], side), 9 * wave(phase, 0.2)) for side in SIDES]
    head = [oval(0, chin, 9.8, 7.2), *(taper(stalk, [5, 2.6]) for stalk in stalks)]
    return group(
        solid(foot, darken(flesh, 0.12), depth=1.6),
        solid(box(-3, -25, 6, 8, 1), "#6f6a7c", line=FINE, depth=0.8),
        inked(box(-4, -26, 8, 2.6, 1), "#8f8a9c", FINE),
        _puff(4 + 5 * phase, -29 - phase, 3.2 + 1.4 * phase),
        _puff(-3 - 6 * phase, -29.5 - phase, 2 + 1.6 * phase),
        solid(oval(*centre, 14.4), shell, stroke(stripe, "#ffcf7a", 1.7), seam(whorl, shell), depth=2.4),
        gloss(-5.5, -15, 4, 1.6, turn=-35),
        merged(
            head,
            linear(lighten(flesh), flesh, darken(flesh, 0.15), start=(0, 14), end=(0, 33), in_points=True),
            1.1,
        ),
        spots([(6.6, chin + 1, 1.7)], "#ffa06a"),
        place((gasp if mood == "startled" else laugh)(4), 0, chin + 0.6),
        (place(eye(4.5, mood, lid=flesh, inner=-side), *stalk[-1]) for side, stalk in zip(SIDES, stalks)),
    )


_PLATES = [(-24, 8), (-18, 11.5), (-11, 13.4), (-4, 14), (3, 13.6), (10, 12.2)]
_PILL_FACE = "#ffdf9e"


def pill_bug(phase=0, mood="open"):
    """Plate upon plate, on more legs than it can count."""
    layout = [[(width - 4, y), (width + 1.2, y + 0.5), (width + 2.2, y + 2.3)] for y, width in _PLATES]
    plates = []
    for index, (y, width) in enumerate(_PLATES):
        colour = TEAL if index % 2 else darken(TEAL, 0.12)
        plate = plump([(0, y - 6), (width * 0.7, y - 5), (width, y - 2), (width * 0.85, y + 4), (0, y + 7)])
        freckles = spots([(width * 0.6, y - 2.2, 1.1)], CREAM)
        shine = stroke(curve([(-width * 0.4, y - 3.4), (-1.5, y - 4.1), (1, y - 4.1)]), WHITE, 1.1, 0.7)
        plates.append(
            place(solid(plate, colour, freckles, shine, line=1.1, depth=1.6), 0.8 * wave(phase, index / 6))
        )
    return group(
        legs(layout, phase, "#f0a94a", 1.9, stride=22),
        feelers([(2, -27), (4, -29.3), (6, -29.8)], phase, width=1.6),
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
    """The one that fades away: masked and cloaked, and trailing off into a wisp."""
    sheet, violet, mint, plum = "#ece4ff", "#9a74f0", "#7df5e0", "#4b2d96"
    spine = [(0, 6), *((sway * wave(phase, -y / 40), y) for sway, y in ((0.6, -4), (2.6, -13), (5, -22)))]
    mask = fill(plump([(0, 2.4), (6.5, 0.4), (12.5, 3.4), (11, 10), (5.5, 11.4), (0, 9.5)]), plum)
    eyespot = fill(oval(12.6, -1, 3.3), mint) + fill(oval(12.6, -1, 1.6), plum)
    tattered = "M0 -2C6 -9 15 -10 20 -7Q17 -3 20.5 0Q16 2 17.5 6.5Q13 5.5 11 9.5Q5 7 0 3Z"
    layout = [[(8, 1), (17, -0.5), (21.5, -3)], [(8, 5), (17, 5.5), (21.5, 8)], [(8, 10), (15, 13), (17, 17)]]
    return group(
        legs(layout, phase, violet, 1.7, stride=14),
        feelers([(4, 15), (6.5, 19.4), (10, 20.2)], phase, mint, size=1.7),
        wings(solid(tattered, "#b596ff", eyespot, line=1.1, depth=1.2), (5, -1.5), -58 + 7 * wave(phase)),
        solid(taper(spine, [23, 18.5, 9, 1.2]), sheet, mask, paint=linear("#b9a2fa", sheet, WHITE)),
        gloss(-3.6, -4, 2.8, 1.1, turn=-60),
        face(5.8, 4.1, mood, None, spread=4.7, lid=plum, iris="#2fe0c0"),
        place((gasp if mood == "startled" else grin)(3.7), 0, 13.2),
        sparkle(-9 * wave(phase), -19, 3.6),
    )
