"""The mine, whose lamp blinks while it waits."""

from functools import partial

from ..kit.look import ball, contact_shadow, glow
from ..kit.palette import INK, RED, STEEL, WHITE, darken
from ..kit.shapes import arc, box, oval
from ..kit.svg import group, place, stroke
from ..registry import register
from .parts import barrel, hazard_stripes, part

OLIVE = "#6f8a3a"


def portrait(lit=True):
    band = oval(0, 0, 26)
    return group(
        (place(barrel(box(33, -6, 14, 12, 4), STEEL), turn=bearing) for bearing in range(22, 382, 45)),
        part(oval(0, 0, 38), OLIVE, depth=4),
        stroke(arc(0, 0, 32, 195, 255), WHITE, 3, 0.65),
        hazard_stripes(band, 15),
        stroke(band, INK, 2.4),
        part(oval(0, 0, 17.5), STEEL, depth=1.5),
        ball(0, 0, 12, 12, RED if lit else darken(RED, 0.35), line=2.2),
        (glow(0, 0, 27, "#ff4a30", 0.6), glow(0, 0, 9, "#fff2c0", 1)) if lit else None,
    )


def waiting(lit):
    return contact_shadow(0.5, 1.5, 16.5) + place(portrait(lit), 0, -0.5, scale=0.335)


register("mine1.png", 34, 36, partial(waiting, False), centred=True)
register("mine2.png", 34, 36, partial(waiting, True), centred=True)
