"""Golden bugs, rosettes, medals and the cup."""

from functools import partial

from ..bugs.beetles import golden_bug
from ..kit.look import glow, inked, solid, sparkle, tube
from ..kit.palette import BLUE, GOLD, RED, WHITE, WOOD_DARK, YELLOW, darken, lighten
from ..kit.shapes import box, oval, polygon, star
from ..kit.svg import fill, group, place, radial, stroke
from ..registry import picture, register
from . import symbols
from .controls import SWITCHED_OFF, emblem
from .ornaments import padlock


def rating_bug(x, y, size, turn=0, won=True):
    """One step of a rating: a golden bug, or the dull one still to be won."""
    bug = golden_bug() if won else golden_bug(darken(SWITCHED_OFF, 0.25), shining=False)
    return group(glow(x, y, size * 0.5, YELLOW) if won else None, place(bug, x, y, turn, size / 42))


def trophy():
    """About 30 points each way, round the origin."""
    handle = tube("M8 -10C17 -12 16 0 5 1.5", GOLD, 1.8, 0.8)
    bowl = "M-9.5 -12.5H9.5C9.5 -2 7 3 2 4.5Q1.5 8 5 10H-5Q-1.5 8 -2 4.5C-7 3 -9.5 -2 -9.5 -12.5Z"
    return group(
        handle,
        place(handle, scale=(-1, 1)),
        solid(bowl, GOLD, line=0.9, depth=1.1),
        solid(box(-10.8, -14.4, 21.6, 3, 1.5), YELLOW, line=0.9, depth=0.4),
        solid(box(-8, 9.5, 16, 5, 1.2), WOOD_DARK, fill(box(-4, 11, 8, 2, 0.6), GOLD), line=0.9, depth=0.5),
        emblem(symbols.STAR, 0, -4.8, 0.4, edge=darken(GOLD, 0.4)),
        stroke("M-7 -9.5Q-6.8 -3.5 -4.8 -0.6", WHITE, 1.1, 0.8),
    )


register("trophy.png", 32, 32, trophy, centred=True)


def rosette(won):
    """Marks a stage's two extra lives, and a new best score."""
    frill, cloth, centre = (GOLD, RED, BLUE) if won else (lighten(SWITCHED_OFF), SWITCHED_OFF, SWITCHED_OFF)
    tail = inked(polygon([(2, -5), (23, 9), (16.5, 11.5), (15.5, 19), (-4, 4)], 1), cloth, 1.1)
    return group(
        tail,
        place(tail, scale=(-1, 1)),
        solid(star(0, -1.5, 18, 15, tips=16, rounding=1.5), frill, line=1.1, depth=1),
        inked(oval(0, -1.5, 12.6), radial(lighten(centre, 0.3), darken(centre, 0.15)), 1),
        rating_bug(0, -1.5, 23, won=won),
        (sparkle(15, -13, 6), sparkle(-16, -7, 4)) if won else None,
    )


register("bonus_enabled.png", 48, 40, partial(rosette, True), centred=True)
register("bonus_disabled.png", 48, 40, partial(rosette, False), centred=True)


def _medal(metal, left_cloth, right_cloth):
    strap = polygon([(-11, -15), (-3, -15), (4, -2), (-4, -2)], 0.8)
    return group(
        inked(strap, left_cloth, 1.1),
        place(inked(strap, right_cloth, 1.1), scale=(-1, 1)),
        solid(oval(0, 4, 11), metal, line=1.1, depth=1),
        stroke(oval(0, 4, 8.3), darken(metal, 0.28), 0.8),
    )


@picture("medal_won.png", 32, 32, centred=True)
def medal_won():
    return (
        _medal(GOLD, BLUE, RED)
        + emblem(symbols.STAR, 0, 3.4, 0.56, edge=darken(GOLD, 0.45))
        + sparkle(10, -3, 4.5)
    )


@picture("medal_locked.png", 32, 32, centred=True)
def medal_locked():
    dull = lighten(SWITCHED_OFF)
    return _medal(dull, SWITCHED_OFF, dull) + padlock(0, 3.6, 0.55, SWITCHED_OFF)
