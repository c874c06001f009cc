"""What the household has left on its floors. All of it is flat and faint, so that none is taken for a cover."""

import math

from ..kit.shapes import oval, polar
from ..kit.svg import fill, group, place, stroke

_PAW = "M0 -2.4C3 -2.4 6.4 3 4.4 4.8C3 6 1.6 4.8 0 4.8S-3 6 -4.4 4.8C-6.4 3 -3 -2.4 0 -2.4Z" + "".join(
    oval(x, y, 1.6, 2.1) for x, y in ((-5.6, -2.6), (-2.1, -6), (2.1, -6), (5.6, -2.6))
)


def paw_prints(trail, colour, opacity):
    """The cat has been this way: a print beside every point of the trail but the last, each one fainter."""
    prints = []
    for step, (here, there) in enumerate(zip(trail, trail[1:])):
        bearing = math.degrees(math.atan2(there[1] - here[1], there[0] - here[0]))
        spot = polar(5.5, bearing + 90 * (-1) ** step, here)
        prints.append(place(fill(_PAW, colour, opacity * (1 - 0.7 * step / len(trail))), *spot, bearing + 90))
    return group(prints)


def chalked(shape, colour, opacity=0.7):
    """A line in a child's chalk, which skips over the grain."""
    return group(
        stroke(shape, colour, 2.4, 0.4),
        stroke(shape, colour, 1.5, stroke_dasharray="5 2 1 2 8 2.4"),
        opacity=opacity,
    )
