"""Flames. A `phase` from 0 to 1 is one whole flicker, so frames spread over it loop."""

import math

from ..kit.palette import INK
from ..kit.shapes import curve, oval
from ..kit.svg import fill, group, linear, stroke

# From the outside in: the share of the flame's width and height, then the colours of its tip and its root.
LAYERS = (
    (1.0, 1.0, "#e22b1a", "#ff6a14"),
    (0.74, 0.76, "#ff8a14", "#ffb41e"),
    (0.5, 0.52, "#ffd426", "#ffee6a"),
    (0.26, 0.28, "#fff6b0", "#fffef0"),
)
_PROFILE = ((0, 1), (0.16, 1), (0.34, 0.8), (0.52, 0.52), (0.7, 0.29), (0.86, 0.13), (1, 0))


def tongue(x, y, width, height, phase, lean=0.0):
    """The outline of one tongue with its round root at (x, y). A wave climbs it as the phase goes by."""
    left, right = [], []
    for rise, girth in _PROFILE:
        sway = (
            math.sin(math.tau * (rise * 0.95 - phase)) * width * 0.27 * rise**0.9
            + lean * height * rise**1.5
        )
        left.append((x + sway - girth * width / 2, y - rise * height))
        right.append((x + sway + girth * width / 2, y - rise * height))
    root = f"A{width / 2:.2f} {width * 0.45:.2f} 0 0 1 {left[0][0]:.2f} {left[0][1]:.2f}Z"
    return curve(left) + "L" + curve(right[::-1])[1:] + root


def blaze(tongues, phase, line=1.2, outline=INK):
    """Tongues (x, y, width, height, delay, lean) that melt into one fire, hottest at their roots."""
    layers = []
    for depth, (girth, reach, tip, root) in enumerate(LAYERS):
        shapes = []
        for x, y, width, height, delay, lean in tongues:
            leap = 1 + 0.16 * math.sin(math.tau * (phase + delay * 2))
            root_y = y + width * 0.07 * depth
            shapes.append(tongue(x, root_y, width * girth, height * reach * leap, phase + delay, lean))
        if depth == 0 and line:
            layers.append(stroke("".join(shapes), outline, 2 * line))
        layers += [fill(shape, linear((0.1, tip), (0.85, root))) for shape in shapes]
    return group(layers)


def ember(x, y, radius):
    """A flying spark."""
    return fill(oval(x, y, radius * 2), "#ff7a14", 0.4) + fill(oval(x, y, radius), "#ffee8a")
