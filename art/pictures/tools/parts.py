"""Pieces that several tools are made of. Portraits are large, so they are inked with a broader pen."""

from ..kit.look import solid
from ..kit.palette import INK, STEEL, WHITE, YELLOW, darken, lighten
from ..kit.shapes import arc, polar, polygon, polyline, taper
from ..kit.svg import clipped, fill, group, linear, place, stroke

PEN = 2.6
GUNMETAL = "#5d6780"
BOLT = polygon([(3, -16), (-9, 3), (-1, 3), (-4, 16), (9, -4), (1, -4)], 0.6)


def part(shape, colour, *markings, depth=3.0, paint=None):
    """A solid piece of a portrait."""
    return solid(shape, colour, *markings, line=PEN, depth=depth, paint=paint)


def polished(colour=STEEL, across=False):
    """The bands of light on a cylinder that lies along x, or stands along y when `across`."""
    bands = [
        (0, colour),
        (0.22, lighten(colour, 0.75)),
        (0.42, colour),
        (0.8, darken(colour, 0.3)),
        (1, darken(colour, 0.1)),
    ]
    return linear(*bands, end=(1, 0) if across else (0, 1))


def barrel(shape, colour, *markings, upright=False):
    """A polished cylinder."""
    return part(shape, colour, *markings, depth=1.6, paint=polished(colour, upright))


def glint(points, width=3.0, opacity=0.8):
    """A streak of reflected light through three points."""
    return fill(taper(points, [width * 0.4, width, width * 0.3]), WHITE, opacity)


def hazard_stripes(shape, pitch=12):
    """The shape in warning yellow and black."""
    bars = "".join(polyline([(x, -100), (x - 200, 100)]) for x in range(-100, 300, pitch))
    return fill(shape, YELLOW) + clipped(shape, stroke(bars, INK, pitch * 0.34))


def signal(x, y, bearing, colour, radii=(9, 17), spread=38):
    """Radio waves that leave (x, y)."""
    waves = "".join(arc(x, y, radius, bearing - spread, bearing + spread) for radius in radii)
    return stroke(waves, INK, 6.6) + stroke(waves, colour, 3.2)


def swoosh(pivot, radii, start, end, width=2.4):
    """The streaks that a swing leaves in the air, thickest at the bearing `end`."""
    bearings = [start + (end - start) * step / 3 for step in range(4)]
    widths = [0.2, width * 0.5, width * 0.9, width]
    streaks = "".join(taper([polar(radius, each, pivot) for each in bearings], widths) for radius in radii)
    return stroke(streaks, INK, 0.9, 0.3) + fill(streaks, WHITE, 0.92)


def bolt(x, y, scale=1.0, turn=0, colour=YELLOW):
    """The lightning sign."""
    return place(
        group(stroke(BOLT, INK, 4), fill(BOLT, linear(lighten(colour, 0.6), colour))), x, y, turn, scale
    )
