"""The remote control that blows up robot bugs."""

from ..kit.look import ball, inked, tube
from ..kit.palette import INK, LIME, ORANGE, RED, SKY, STEEL, YELLOW
from ..kit.shapes import box, oval, polyline
from ..kit.svg import group, place, stroke
from .parts import GUNMETAL, PEN, glint, hazard_stripes, part, signal


def portrait():
    collar = oval(0, 9, 19.5)
    grille = "".join(polyline([(3, y), (17, y)]) for y in (35, 40))
    remote = group(
        tube("M12 -14V-38", STEEL, 3.6, PEN),
        part(box(5, -23, 14, 10, 3), GUNMETAL, depth=1.5),
        ball(12, -40, 5.5, 5.5, RED, line=PEN),
        signal(12, -40, 0, SKY, (13, 22), 32),
        signal(12, -40, 180, SKY, (13, 22), 32),
        part(box(-27, -17, 54, 66, 12), ORANGE, depth=4),
        glint([(-21, 0), (-19, -10), (-8, -12)]),
        hazard_stripes(collar, 11),
        stroke(collar, INK, 2),
        ball(0, 9, 13, 13, RED, line=PEN),
        inked(oval(-16, 37, 3.4), LIME, 1.8),
        inked(oval(-6.5, 37, 3.4), YELLOW, 1.8),
        stroke(grille, INK, 2.2),
    )
    return place(remote, -6, 1, 12, 0.95)
