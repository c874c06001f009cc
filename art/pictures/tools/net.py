"""The throwing net, in the air and spread over its catch."""

import math
from functools import partial

from ..kit.look import ball, tube
from ..kit.palette import CREAM, INK, PAPER_EDGE, RED
from ..kit.shapes import between, blob, curve, oval, polar
from ..kit.svg import clipped, drop_shadow, fill, group, place, stroke
from ..registry import register

WEIGHTS = 10
# The catch is made this far below the middle of the frame.
CATCH_OFFSET = 20


def spread(radius, mesh, cord):
    """A round net whose hem sags between its weights."""
    anchors = [polar(radius * (1 + 0.03 * math.sin(i * 2.3)), 360 * i / WEIGHTS - 90) for i in range(WEIGHTS)]
    hem = "M{:.2f} {:.2f}".format(*anchors[-1])
    for start, end in zip(anchors[-1:] + anchors, anchors):
        hem += "Q{:.2f} {:.2f} {:.2f} {:.2f}".format(*between(between(start, end), (0, 0), 0.12), *end)

    def bulged(x, y):
        swell = 1.22 - 0.22 * min(1.4, math.hypot(x, y) / radius) ** 2
        return (x - y) * swell * 0.707, (x + y) * swell * 0.707

    count = int(radius / mesh) + 1
    steps = [mesh * step for step in range(-count, count + 1)]
    cords = "".join(curve(bulged(a, b) for b in steps) + curve(bulged(b, a) for b in steps) for a in steps)
    knots = "".join(oval(*bulged(a, b), cord * 0.95) for a in steps for b in steps)
    return group(
        clipped(
            hem, stroke(cords + knots, INK, cord * 2), stroke(cords, CREAM, cord), fill(knots, PAPER_EDGE)
        ),
        tube(hem, PAPER_EDGE, cord * 2, cord * 0.8),
        (ball(x, y, cord * 3.2, cord * 3.2, RED, line=cord) for x, y in anchors),
    )


def portrait():
    return fill(blob(polar(39, bearing) for bearing in range(0, 360, 45)), PAPER_EDGE, 0.35) + spread(
        42, 12, 1.9
    )


def thrown(landed):
    if landed:
        return drop_shadow(place(spread(112, 15, 1.4), 0, CATCH_OFFSET), blur=1)
    return drop_shadow(
        place(spread(112, 15, 1.8), 0, CATCH_OFFSET + 14, -20, (0.7, 0.58)), dx=8, dy=14, blur=3
    )


register("net1.png", 320, 322, partial(thrown, False), centred=True, quality=70, dither=False)
register("net2.png", 320, 322, partial(thrown, True), centred=True, quality=70, dither=False)
