"""The spy bug's passport photograph."""

from ..kit.look import ball, inked
from ..kit.palette import CHARCOAL, INK, LIME, RED, WHITE
from ..kit.shapes import blob, polygon
from ..kit.svg import fill, group, linear, place, stroke
from .parts import PEN, glint, part

TRENCH_COAT = "#d9b06a"
FELT = "#57506b"


def portrait():
    def both_sides(drawing):
        return drawing + place(drawing, scale=(-1, 1))

    crown = "M-24 -14L-20 -38Q-18 -46 -8 -43Q0 -39 8 -43Q18 -46 20 -38L24 -14Z"
    lens = "M2 -1H27Q28 16 15 16Q3 16 2 -1Z"
    return group(
        both_sides(stroke("M20 -20Q30 -40 39 -38", INK, 3) + ball(40, -38, 4.5, 4.5, LIME, line=2)),
        part("M-38 48Q-36 26 0 24Q36 26 38 48Z", TRENCH_COAT),
        ball(0, 7, 30, 27, LIME, line=PEN),
        both_sides(part(polygon([(0, 46), (14, 28), (35, 17), (31, 38)], 1.5), TRENCH_COAT, depth=1.5)),
        both_sides(inked(lens, linear(INK, CHARCOAL), 2)),
        stroke("M-30 -1H30", INK, 3),
        stroke("M-21 9L-15 3M8 9L14 3", WHITE, 2.2, 0.8),
        stroke("M-6 24Q3 27 10 21", INK, 2.2),
        part(crown, FELT, fill("M-30 -26H30V-10H-30Z", RED)),
        part(
            blob([(-43, -12), (-22, -18), (0, -16), (22, -18), (43, -12), (24, -5), (0, -3), (-24, -5)]),
            FELT,
            depth=2,
        ),
        glint([(-17, -29), (-15, -37), (-9, -38)], 2.4, 0.5),
    )
