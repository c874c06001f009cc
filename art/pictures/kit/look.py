"""The house style: one dark brown outline, rounded shading, a gloss highlight, a soft contact shadow."""

from .palette import INK, SHADOW, WHITE, darken, lighten
from .shapes import box, oval, star
from .svg import clipped, fill, group, linear, place, radial, stroke

LINE = 1.3


def inked(shape, paint, line=LINE):
    """A flat colour or a gradient inside the ink outline."""
    return fill(shape, paint, stroke=INK, stroke_width=line)


def rounded_paint(colour):
    """The colour as it looks on a dome."""
    stops = (0, lighten(colour, 0.42)), (0.45, colour), (1, darken(colour, 0.2))
    return radial(*stops, centre=(0.36, 0.3), radius=0.78)


def solid(shape, colour, *markings, line=LINE, depth=2.0, paint=None):
    """Any shape as a plump outlined body: lit from the top left, with a crescent of shade `depth` thick
    and a glint of light bounced off the floor. Markings are clipped to it and lie under its shade."""
    outside = box(-3000, -3000, 6000, 6000) + shape

    def crescent(reach, tone, opacity):
        return place(fill(outside, tone, opacity, fill_rule="evenodd"), reach * 0.6, reach * 0.8)

    surface = clipped(
        shape,
        markings,
        crescent(-line / 2 - depth * 1.7, darken(colour, 0.6), 0.13),
        crescent(-line / 2 - depth, darken(colour, 0.6), 0.27),
        crescent(-line / 2 - depth * 0.3, lighten(colour, 0.35), 0.4),
        crescent(line / 2 + depth * 0.35, lighten(colour, 0.8), 0.45),
    )
    return fill(shape, paint or rounded_paint(colour)) + surface + (stroke(shape, INK, line) if line else "")


def gloss(x, y, rx, ry=None, turn=-30, opacity=0.85):
    """The shine on something polished: a lozenge of light that fades downwards, and a speck beside it."""
    ry = rx * 0.5 if ry is None else ry
    shine = fill(oval(0, 0, rx, ry), linear((0, WHITE, 1), (1, WHITE, 0.3)))
    speck = fill(oval(-rx - ry * 0.6, ry * 0.6, ry * 0.38), WHITE, 0.85)
    return place(shine + speck, x, y, turn, opacity=opacity)


def ball(x, y, rx, ry, colour, *markings, line=LINE):
    """A glossy solid oval."""
    size = min(rx, ry)
    body = solid(oval(x, y, rx, ry), colour, *markings, line=line, depth=size * 0.2)
    return body + gloss(x - rx * 0.24, y - ry * 0.52, rx * 0.34, size * 0.17, turn=-22)


def tube(shape, colour, width, line=LINE):
    """An outlined cord along an open path: a leg, a handle, a wire."""
    sheen = place(stroke(shape, lighten(colour, 0.55), width * 0.3, 0.7), -width * 0.13, -width * 0.17)
    return stroke(shape, INK, width + 2 * line) + stroke(shape, colour, width) + sheen


def contact_shadow(x, y, rx, ry=None, opacity=0.4):
    """The soft dark patch under something that stands on the floor."""
    fade = radial((0, SHADOW, 1), (0.55, SHADOW, 0.8), (0.8, SHADOW, 0.28), (1, SHADOW, 0))
    return fill(oval(x, y, rx, ry), fade, opacity)


def glow(x, y, radius, colour, opacity=0.8):
    """A halo of light."""
    return fill(oval(x, y, radius), radial((0, colour, 1), (0.45, colour, 0.55), (1, colour, 0)), opacity)


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed twinkle."""
    return group(
        glow(x, y, radius * 0.8, colour, 0.6), fill(star(x, y, radius, radius * 0.22, tips=4), colour)
    )
