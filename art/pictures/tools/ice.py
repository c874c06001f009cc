"""The block of ice."""

from ..kit.look import sparkle
from ..kit.palette import BLUE, ICE, INK, SKY, WHITE, mix
from ..kit.shapes import polygon
from ..kit.svg import clipped, fill, group, linear, place, stroke
from .parts import PEN, glint


def snowflake():
    arm = "M0 0V-21M-6 -17L0 -11L6 -17"
    return group(
        (
            place(stroke(arm, paint, width), turn=turn)
            for paint, width in ((BLUE, 6), (WHITE, 3))
            for turn in range(0, 360, 60)
        )
    )


def portrait():
    outline = polygon([(-42, -22), (-18, -43), (43, -40), (43, 22), (23, 45), (-42, 41)], 9)
    top = polygon([(-50, -21), (-20, -50), (50, -48), (22, -18)])
    side = polygon([(22, -18), (50, -48), (50, 25), (22, 50)])
    return group(
        fill(outline, linear(ICE, SKY, end=(0.6, 1))),
        clipped(
            outline,
            fill(top, linear(WHITE, ICE, end=(1, 1))),
            fill(side, linear(SKY, mix(SKY, BLUE, 0.7))),
            fill(polygon([(-42, 12), (-14, -20), (0, -20), (-42, 28)]), WHITE, 0.3),
            stroke("M-41 -21L17 -18.5Q22 -18 22 -13V43M21 -17L41 -38", WHITE, 2.6, 0.9),
            stroke("M36 -14V8M30 14V28", WHITE, 2, 0.45),
        ),
        stroke(outline, INK, PEN),
        glint([(-20, -30), (-12, -36), (10, -35)]),
        place(snowflake(), -10, 11, 10),
        sparkle(22, -19, 13),
    )
