"""The bomb with its fuse alight."""

from ..kit.look import ball, glow, inked, tube
from ..kit.palette import BRASS, INK, ORANGE, PAPER_EDGE, WHITE, YELLOW
from ..kit.shapes import arc, box, star
from ..kit.svg import fill, group, place, radial, stroke
from .parts import PEN, barrel

IRON = "#474560"


def portrait():
    fuse = "M15 -22Q20 -40 29 -33T39 -34"
    return group(
        tube(fuse, PAPER_EDGE, 4.4, 2.2),
        stroke(fuse, INK, 4.4, 0.45, stroke_dasharray="1 3.5", stroke_linecap="butt"),
        place(barrel(box(-11, -8, 22, 16, 3), BRASS, upright=True), 12, -18, 32),
        ball(-7, 12, 35, 35, IRON, stroke(arc(-7, 12, 28, 5, 75), "#ff9a4a", 3, 0.55), line=PEN),
        glow(37, -35, 15, YELLOW),
        inked(star(37, -35, 14, 6, 8, -80), radial(YELLOW, YELLOW, ORANGE), 1.6),
        fill(star(37, -35, 7, 3, 6), WHITE),
    )
