"""The racket and its swat, which sweeps from right to left just above the finger."""

from functools import partial

from ..kit.look import tube
from ..kit.palette import BLUE, INK, WHITE, YELLOW, darken
from ..kit.shapes import arc, blob, box, polyline
from ..kit.svg import clipped, drop_shadow, fill, group, place, stroke
from ..registry import register
from .parts import PEN, barrel, swoosh

WRIST = (0, 41)
SWING = (16, 0, -17)
HEAD = blob([(0, -50), (19, -41), (25, -21), (17, 0), (0, 9), (-17, 0), (-25, -21), (-19, -41)])


def upright():
    """Head up, with the end of its grip at (0, 52)."""
    strings = "".join(
        polyline([(step, -52), (step, 10)]) + polyline([(-26, step - 20), (26, step - 20)])
        for step in range(-28, 29, 7)
    )
    tape = "".join(polyline([(-7, y + 2), (7, y - 2)]) for y in range(31, 50, 6))
    return group(
        tube("M-15 2Q-3 14 0 28M15 2Q3 14 0 28", BLUE, 4.4, PEN),
        fill(HEAD, "#dff4ff", 0.4),
        clipped(HEAD, stroke(strings, INK, 2.4, 0.6), stroke(strings, WHITE, 1.2)),
        tube(HEAD, BLUE, 5.4, PEN),
        stroke("M24.2 -28Q25.8 -21 24 -14M-24.2 -28Q-25.8 -21 -24 -14", YELLOW, 5.2, stroke_linecap="butt"),
        stroke(arc(0, -26, 24.5, 218, 258), WHITE, 1.8, 0.9),
        barrel(box(-6, 24, 12, 26, 3), YELLOW, stroke(tape, darken(YELLOW, 0.5), 1.4), upright=True),
        barrel(box(-7.5, 47, 15, 6, 3), BLUE, upright=True),
    )


def portrait():
    return place(upright(), -3, 2, 38, 1.02)


def swat(frame):
    turn = SWING[frame]

    def swung(angle):
        return place(place(upright(), 0, -52), *WRIST, angle, 0.77)

    return group(
        group(swung(turn + 9), opacity=0.22) if frame else None,
        swoosh(WRIST, (46, 58, 70), -58, turn - 73, 3) if frame else None,
        drop_shadow(swung(turn), dx=0.6, dy=1.2, blur=0.8, opacity=0.25),
    )


for number in range(len(SWING)):
    register(f"rocket_move_{number + 1}.png", 84, 95, partial(swat, number), centred=True)
