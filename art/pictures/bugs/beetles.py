"""The everyday beetles, and the golden one that the player collects."""

from ..kit.look import gloss, solid, sparkle
from ..kit.palette import CREAM, GOLD, INK, ORANGE, RED, SKIN, YELLOW, darken, lighten
from ..kit.shapes import oval, polygon, polyline
from ..kit.svg import fill, group, stroke
from .anatomy import both_sides, feelers, legs, seam, spots, swaying
from .faces import face, grin, laugh, smile

SOOT = "#54445c"
_ROUND_LEGS = [
    [(7, -8), (13.5, -10), (15, -14)],
    [(8, -3), (14, -3.5), (16.6, -1)],
    [(7, 2), (12.5, 4), (14.5, 8.5)],
]


def _wing_cases(colour, markings):
    """The round shell of a ladybird, parted a little at the tail."""
    gap = fill(polygon([(0, -11), (2, -18), (-2, -18)]), INK)
    shell = solid(oval(0, -4.8, 12.6), colour, markings, gap, seam("M0 -18V8", colour), depth=2.2)
    return shell + gloss(-5.2, -13, 3.4, 1.4, turn=-30)


def ladybird(phase=0, mood="angry"):
    dots = spots([(8, -8.6, 2.4), (9.2, -1.8, 1.9), (3.5, -4, 2)], "#351a1e")
    mask = fill(oval(0, 11.4, 8.2, 5.4) + oval(-3.8, 7, 5) + oval(3.8, 7, 5), SKIN)
    return group(
        legs(_ROUND_LEGS, phase, SOOT, 1.7, stride=18),
        swaying(phase, 4, _wing_cases(RED, dots), pivot=4),
        feelers([(5, 12), (7.5, 15), (10.5, 15.4)], phase, RED),
        solid(oval(0, 7.8, 9.6, 8), SOOT, mask, depth=0.7),
        face(6.4, 3.9, mood, grin, lid=RED),
    )


def shield_bug(phase=0, mood="open"):
    """The yellow beetle: broad pointed shoulders and a coat of chevrons."""
    shield = polygon(
        both_sides([(0, -17.8), (10.5, -11), (12.5, -4), (18.5, 2), (8, 6.5), (0, 7)]), rounding=3
    )
    chevrons = "".join(polyline([(-16, y + 7), (0, y - 1), (16, y + 7)]) for y in (-13, -6.5))
    markings = stroke(chevrons, "#40220f", 2.5), spots([(17, 2, 4)], ORANGE)
    layout = [
        [(7, -9), (14, -11), (16.5, -14)],
        [(9, -4), (16, -5.5), (20, -4)],
        [(7, 4), (14, 8), (17.5, 11.5)],
    ]
    return group(
        legs(layout, phase, "#c4661c", 1.8),
        swaying(phase, 4, solid(shield, YELLOW, markings), gloss(-5, -9.6, 3.2, 1.3, turn=-35)),
        feelers([(5, 11), (8, 14.5), (11.5, 15)], phase, YELLOW, size=1.4),
        solid(oval(0, 8.4, 8.8, 7.4), GOLD, depth=1.2),
        face(6.6, 3.9, mood, laugh, lid=ORANGE, squint=0.6),
    )


def golden_bug(colour=GOLD, shining=True):
    """The game's star, 40 by 42 points, and legible at half that. A dull colour makes the unearned one."""
    deep = darken(colour, 0.22)
    layout = [
        [(7, -9), (14, -12), (15.5, -15)],
        [(8, -3), (15, -4), (17.3, -2)],
        [(7, 2), (14, 5), (15.5, 8.5)],
    ]
    dots = spots([(8, -8.6, 2.4), (9.2, -1.8, 1.9), (3.5, -4, 2)], darken(colour, 0.25))
    return group(
        legs(layout, 1 / 6, deep, 2.6, stride=0),
        _wing_cases(colour, dots),
        feelers([(4, 13), (6.5, 16.5), (9.5, 17.3)], 0, lighten(colour), size=2, width=1.6, wag=0),
        solid(oval(0, 8.6, 9.4, 7.8), lighten(colour, 0.15), depth=1.2),
        face(7, 3.9, "open" if shining else "shut", smile, blush=shining),
        shining and sparkle(9.5, -14, 5.5, CREAM),
    )
