"""What bugs are built from. Layouts give a bug's right side on the page (+x); the left mirrors it."""

import math

from ..kit.look import LINE, ball, inked
from ..kit.palette import INK, SKY, WHITE, darken, lighten
from ..kit.shapes import between, blob, curve, oval, polar, polygon, polyline, taper
from ..kit.svg import clipped, fill, group, linear, place, stroke

SIDES = (-1, 1)
FINE = 0.9


def wave(phase, lag=0):
    """From 1 to -1 and back in one cycle, timed so that no two of two, three or four frames are alike."""
    return math.cos(math.tau * (phase - lag + 1 / 12))


def on_side(points, side):
    return [(x * side, y) for x, y in points]


def both_sides(points):
    """A whole outline from its right half, listed from tail to head."""
    return [*points, *((-x, y) for x, y in reversed(points) if x)]


def merged(shapes, paint, line=LINE):
    """Overlapping shapes inside one outline."""
    return group((stroke(shape, INK, 2 * line) for shape in shapes), (fill(shape, paint) for shape in shapes))


def plump(points):
    """A smooth symmetrical body from its right half."""
    return blob(both_sides(points))


def bow(half_width, y, sag):
    """A line across the body that sags in the middle, as a ring round it does."""
    return f"M{-half_width} {y}Q0 {y + 2 * sag} {half_width} {y}"


def swung(points, degrees, reach=1.0):
    """A chain of points turned about its first one, and foreshortened to `reach`."""
    (root_x, root_y), turned = points[0], []
    for x, y in points:
        bearing = math.degrees(math.atan2(y - root_y, x - root_x))
        turned.append(polar(math.hypot(x - root_x, y - root_y) * reach, bearing + degrees, points[0]))
    return turned


def swaying(phase, degrees, *children, pivot=0):
    """A part that rocks from side to side with the walk, about a point on the spine."""
    return group(*children, transform=f"rotate({degrees * wave(phase):.2f} 0 {pivot})")


def limb(points, colour, width, foot=None, band=None):
    """A jointed, tapering leg, with an optional colour of `foot` and of `band` at the joints."""
    bones = list(zip(points, points[1:]))
    widths = [width * (1 - 0.42 * joint / len(bones)) for joint in range(len(points))]
    shape = "".join(taper(bone, widths[index : index + 2]) for index, bone in enumerate(bones))
    sheen = place(
        stroke(polyline(points), lighten(colour, 0.5), width * 0.24, 0.7), -width * 0.1, -width * 0.14
    )
    bands = band and clipped(shape, (fill(oval(*between(*bone, 0.9), width * 0.62), band) for bone in bones))
    toe = foot and inked(oval(*points[-1], width * 0.66), foot, FINE)
    return group(stroke(shape, INK, 2 * FINE), fill(shape, colour), sheen, bands, toe)


def legs(layout, phase, colour, width=2, stride=14, **trim):
    """All the legs, in an insect's gait: each swings against its neighbours, and tucks in while lifted."""
    drawn = []
    for index, points in enumerate(layout):
        for side in SIDES:
            lag = (index + (side > 0)) / 2
            lifted = max(0, wave(phase, lag - 0.25))
            posed = swung(points, stride * wave(phase, lag), 1 - 0.1 * lifted)
            drawn.append(limb(on_side(posed, side), colour, width, **trim))
    return group(drawn)


def feelers(points, phase, tip=None, size=1.5, width=1.2, wag=8):
    """A pair of antennae that trail behind the walk's rhythm, with balls on the ends if `tip` is a colour."""
    drawn = []
    for side in SIDES:
        posed = swung(on_side(points, side), wag * wave(phase, 0.15))
        drawn.append(stroke(curve(posed), INK, width))
        drawn.append(tip and ball(*posed[-1], size, size, tip, line=FINE))
    return group(drawn)


def wing(length, width, tint=SKY, torn=False):
    """A glassy veined wing along +x from its root at the origin."""
    if torn:
        rim = [
            (0, 0),
            (0.5, -0.45),
            (1, -0.4),
            (0.78, -0.12),
            (0.98, 0.08),
            (0.72, 0.2),
            (0.82, 0.5),
            (0.4, 0.4),
        ]
        shape = polygon([(x * length, y * width) for x, y in rim], rounding=0.8)
    else:
        rim = [(0, 0), (0.3, -0.32), (0.72, -0.5), (1, -0.1), (0.82, 0.44), (0.4, 0.4)]
        shape = blob((x * length, y * width) for x, y in rim)
    veins = "".join(
        curve([(0, 0), (length * 0.5, width * fan * 0.55), (length, width * fan)]) for fan in (-0.36, 0, 0.42)
    )
    veins += polyline([(length * 0.6, -width * 0.24), (length * 0.68, 0), (length * 0.57, width * 0.26)])
    glass = linear(
        (0, lighten(tint, 0.3), 0.8), (0.6, lighten(tint, 0.8), 0.82), (1, WHITE, 0.92), end=(1, 0)
    )
    glint = curve(
        [(length * 0.45, -width * 0.27), (length * 0.7, -width * 0.36), (length * 0.87, -width * 0.24)]
    )
    return group(
        fill(shape, glass),
        clipped(shape, stroke(veins, darken(tint, 0.4), 0.5, 0.65), stroke(glint, WHITE, 1)),
        stroke(shape, INK, 1),
    )


def wings(blade, root, bearing):
    """The wing on both sides, at a bearing from 0 (straight out) to -90 (straight back)."""
    side = place(blade, *root, bearing)
    return side + place(side, scale=(-1, 1))


def bristles(x, y, rx, ry, tufts, depth=0.12):
    """A furry oval."""
    rim = (polar(1 - depth * (index % 2), 90 + 180 * index / tufts) for index in range(2 * tufts))
    return polygon([(x + a * rx, y + b * ry) for a, b in rim], rounding=0.5)


def spots(layout, colour):
    """Round marks, each (x, y, radius), on both sides."""
    return fill(
        "".join(oval(x * side, y, r) for x, y, r in layout for side in SIDES if x or side > 0), colour
    )


def seam(shape, colour, width=LINE * 0.8):
    """A groove in a shell of that colour, with light on its far lip."""
    return place(stroke(shape, lighten(colour, 0.6), width * 0.8, 0.7), 0.5, 0.7) + stroke(shape, INK, width)
