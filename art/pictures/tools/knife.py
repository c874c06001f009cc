"""The kitchen knife."""

from ..kit.look import inked, sparkle
from ..kit.palette import BRASS, BROWN, CREAM, STEEL, WHITE, darken, lighten
from ..kit.shapes import box, oval, polygon
from ..kit.svg import fill, group, linear, place, stroke
from .parts import barrel, part


def portrait():
    blade = "M-14 -13H42Q54 -13 64 -16Q50 17 6 17H-10Q-14 17 -14 12Z"
    edge = "M-14 10H6Q44 10 64 -16L70 20H-14Z"
    reflections = polygon([(12, -14), (24, -14), (10, 10), (-2, 10)]) + polygon(
        [(29, -14), (33, -14), (20, 9), (16, 10)]
    )
    handle = "M-16 -13H-52Q-61 -13 -61 -3Q-61 9 -53 9Q-48 9 -46 5Q-32 7 -16 3Z"
    knife = group(
        part(
            blade,
            STEEL,
            fill(reflections, WHITE, 0.55),
            fill(edge, "#f4faff"),
            stroke(edge, darken(STEEL), 0.8),
            depth=1.2,
            paint=linear(darken(STEEL, 0.15), lighten(STEEL, 0.5)),
        ),
        part(handle, BROWN, depth=2.4),
        (inked(oval(x, -4, 2.4), CREAM, 1.3) for x in (-51, -39, -27)),
        barrel(box(-19, -15, 8, 22, 3), BRASS),
    )
    return place(knife, 0, 0, -42, 0.98) + sparkle(34, -14, 12)
