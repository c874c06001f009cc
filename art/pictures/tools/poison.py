"""The poison flask, and the bait that is poured from it."""

from ..kit.look import ball, contact_shadow, gloss, inked, solid
from ..kit.palette import CREAM, INK, LIME, PURPLE, WHITE, WOOD_LIGHT, darken, lighten
from ..kit.shapes import box, lump, oval, polygon
from ..kit.svg import fill, group, linear, place, stroke
from ..registry import picture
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
    return group(
        contact_shadow(1, 2, 23, 22),
        solid(oval(0, 0, 20.5), "#f3f0f8", stroke(oval(0, 0, 17.8), LIME, 1.6), depth=1.2),
        solid(lump(0, 0, 15, 7, 0.13, 11), PURPLE, line=1.1),
        gloss(-6, -10, 3.6, 1.3, opacity=0.7),
        place(skull(), 0, -0.5, -8, 0.56),
        (
            ball(x, y, r, r, LIME, line=0.8)
            for x, y, r in [(11, -8, 3.2), (16, -16, 2.3), (-11, 8, 2.4), (6, 12, 1.8)]
        ),
    )
