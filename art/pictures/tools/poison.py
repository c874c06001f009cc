"""The poison flask, and the bait that is dipped in it."""

from ..kit.look import ball, gloss, inked, solid, tube
from ..kit.palette import BROWN, CREAM, INK, LIME, PURPLE, WHITE, WOOD_LIGHT, darken, lighten
from ..kit.shapes import box, lump, oval, polygon
from ..kit.svg import fill, group, linear, place, stroke
from ..registry import picture
from ..rooms.foliage import leaf
from .parts import barrel, glint, part

GLASS = "#d8c8f5"


def skull():
    """A friendly skull and crossbones, about 36 points wide."""
    bones = "M-15 -6L15 15M15 -6L-15 15"
    head = "M-6 12V7Q-12 5 -12 -3A12 11.5 0 0 1 12 -3Q12 5 6 7V12Q0 14 -6 12Z"
    return group(
        stroke(bones, INK, 7.4),
        stroke(bones, CREAM, 3.8),
        inked(head, linear(WHITE, CREAM), 2),
        fill(oval(-4.8, -2, 3.3, 3.7) + oval(4.8, -2, 3.3, 3.7) + polygon([(0, 2.5), (2, 6), (-2, 6)]), INK),
        stroke("M-2 9.5V12.5M2 9.5V12.5", INK, 1.2),
    )


def portrait():
    flask = "M-10 -32V-17A33 33 0 1 0 10 -17V-32Z"
    brew = "M-40 -2Q-20 -11 0 -4T40 -6V60H-40Z"
    bottle = group(
        barrel(polygon([(-10, -48), (10, -48), (8, -32), (-8, -32)], 3), WOOD_LIGHT, upright=True),
        part(
            flask,
            GLASS,
            fill(brew, linear(lighten(PURPLE, 0.15), darken(PURPLE, 0.3))),
            stroke(brew, LIME, 3),
            depth=3,
        ),
        barrel(box(-14, -36, 28, 8, 4), GLASS),
        glint([(-26, 14), (-23, -1), (-12, -10)], 4.5),
        place(skull(), 0, 17, scale=1.08),
    )
    bubbles = [(30, -26, 6), (39, -39, 4), (-27, -31, 4.5)]
    return group(place(bottle, 0, 0, 8), (ball(x, y, r, r, LIME, line=2) for x, y, r in bubbles))


@picture("poison.png", 48, 48, centred=True)
def bait():
    """An apple, in a puddle of the brew that it was dipped in."""
    apple = "M0 -11C7 -17 17 -13 17 -2C17 9 9 20 0 16C-9 20 -17 9 -17 -2C-17 -13 -7 -17 0 -11Z"
    return group(
        place(solid(lump(0, 0, 16, 5, 0.1, 8), PURPLE, line=0.9, depth=1), 0, 6, scale=(1.3, 1)),
        tube("M0 -11Q0 -16 -3 -19", BROWN, 1.6, 0.9),
        leaf(0, -14, 13, -28),
        solid(apple, LIME, depth=1.6),
        gloss(-9, -9, 3.4, 1.2, -45),
        place(skull(), 0, 1, -6, 0.54),
        (
            ball(x, y, r, r, lighten(PURPLE), line=0.7)
            for x, y, r in [(18, 15, 2.6), (-19, -15, 2.2), (-16, 17, 1.7)]
        ),
    )
