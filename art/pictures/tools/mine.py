"""The mine, whose lamp blinks while it waits."""

from functools import partial

from ..kit.look import ball, contact_shadow, glow
from ..kit.palette import INK, RED, STEEL, WHITE, YELLOW, darken
from ..kit.shapes import arc, oval, polar, polygon, star
from ..kit.svg import fill, group, place, stroke
from ..registry import register
from .parts import GUNMETAL, part


def portrait(lit=True):
    """Spikes, a warning ring and one great red button: few shapes, because it is tiny on the floor."""
    warning = "".join(
        polygon([(0, 0), polar(50, bearing), polar(50, bearing + 26)]) for bearing in range(17, 377, 60)
    )
    spike = part(polygon([(28, -13), (52, 0), (28, 13)], 4), STEEL, depth=1.6)
    return group(
        (place(spike, turn=bearing) for bearing in range(30, 390, 60)),
        part(oval(0, 0, 35), YELLOW, fill(warning, INK), depth=2),
        stroke(arc(0, 0, 29.5, 200, 250), WHITE, 3, 0.6),
        part(oval(0, 0, 22), GUNMETAL, depth=2),
        ball(0, 0, 16, 16, RED if lit else darken(RED, 0.3), line=2.4),
        (glow(0, 0, 32, "#ff4a30", 0.6), fill(star(0, 0, 15, 4.4, 4), "#fff2c0")) if lit else None,
    )


def waiting(lit):
    return contact_shadow(0.5, 1.5, 16.5) + place(portrait(lit), scale=0.34)


register("mine1.png", 34, 36, partial(waiting, False), centred=True)
register("mine2.png", 34, 36, partial(waiting, True), centred=True)
