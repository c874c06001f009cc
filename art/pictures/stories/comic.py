"""The furniture of a comic: panels, captions, balloons and bursts."""

import random

from ..kit.lettering import text, text_width
from ..kit.look import inked
from ..kit.palette import INK, SHADOW, WHITE, YELLOW, lighten
from ..kit.shapes import box, oval, polar, polygon, taper
from ..kit.svg import clipped, fill, group, linear, place, radial, stroke

PANEL_WIDTH = 304
_LEADING = 1.14


def panel(shape, *scene):
    """The scene seen through an inked frame."""
    return group(place(fill(shape, SHADOW, 0.3), 2, 2.6), clipped(shape, scene), stroke(shape, INK, 2.6))


def backdrop(height, *colours):
    """A panel's whole width, shaded from top to bottom."""
    return fill(box(0, 0, PANEL_WIDTH, height), linear(*colours))


def vignette(height, colour, opacity):
    """Dark corners, which send the eye to the middle."""
    return fill(box(0, 0, PANEL_WIDTH, height), radial((0.55, colour, 0), (1, colour, opacity), radius=0.72))


def _lettered(words, size):
    """Lines of lettering about the origin, and the width and height that they take."""
    lines = words.split("\n")
    top = -size * _LEADING * (len(lines) - 1) / 2
    block = group(text(line, 0, top + size * _LEADING * row, size) for row, line in enumerate(lines))
    return block, max(text_width(line, size) for line in lines), size * _LEADING * len(lines)


def caption(words, x, y, size=13, turn=-1):
    """The storyteller's yellow slip, from its top left corner."""
    block, width, height = _lettered(words, size)
    slip = box(0, 0, width + 14, height + 8, 2)
    return place(
        group(
            place(fill(slip, SHADOW, 0.35), 1.5, 2),
            inked(slip, linear(lighten(YELLOW, 0.75), lighten(YELLOW, 0.45)), 1.5),
            place(block, width / 2 + 7, height / 2 + 3.6),
        ),
        x,
        y,
        turn,
    )


def balloon(words, x, y, speaker, size=13, shouted=False):
    """Speech about (x, y), with a tail to the `speaker`'s mouth."""
    block, width, height = _lettered(words, size)
    rx, ry = width * 0.56 + 7, height * 0.62 + 6
    shape = jagged(x, y, rx + 8, ry + 8, seed=len(words), depth=0.2) if shouted else oval(x, y, rx, ry)
    tail = taper([(x, y), speaker], [min(rx, ry) * 0.9, 0.2])
    return group(
        stroke(shape + tail, INK, 3.2),
        fill(tail, WHITE),
        fill(shape, WHITE),
        place(block, x, y - size * 0.03),
    )


def jagged(x, y, rx, ry, seed, tips=14, depth=0.35):
    """The outline of a bang."""
    dice = random.Random(seed)
    reaches = [dice.uniform(0.95, 1.1) if index % 2 else 1 - depth for index in range(2 * tips)]
    corners = (polar(reach, 180 * index / tips) for index, reach in enumerate(reaches))
    return polygon((x + dx * rx, y + dy * ry) for dx, dy in corners)


def rays(x, y, colour, opacity, count=14):
    """Beams from (x, y) to beyond any panel."""
    pitch = 360 / count
    wedges = (
        polygon([(x, y), *(polar(700, pitch * (ray + edge), (x, y)) for edge in (0.1, 0.58))])
        for ray in range(count)
    )
    return fill("".join(wedges), colour, opacity)


def speed_lines(x, y, nearest, colour, seed, count=46):
    """Needles that rush in on (x, y) and stop about `nearest` to it."""
    dice = random.Random(seed)
    needles = []
    for needle in range(count):
        bearing, spread = 360 * (needle + dice.random()) / count, dice.uniform(0.4, 1.2)
        tip = polar(nearest * dice.uniform(1, 1.4), bearing, (x, y))
        needles.append(polygon([tip, *(polar(420, bearing + way * spread, (x, y)) for way in (-1, 1))]))
    return fill("".join(needles), colour, 0.6)
