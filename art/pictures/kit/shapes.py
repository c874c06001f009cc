"""Outlines as SVG path data. They hold no paint, so one shape can be filled, inked and used as a clip.

Shapes can be joined with `+` into one of several pieces.
"""

import math
import random


def _xy(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def polar(radius, degrees, centre=(0, 0)):
    """The point at that distance and bearing from the centre."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


def between(start, end, amount=0.5):
    """The point that far along the way from start to end."""
    return start[0] + (end[0] - start[0]) * amount, start[1] + (end[1] - start[1]) * amount


def oval(x, y, rx, ry=None):
    """An ellipse about (x, y); a circle when given one radius."""
    arc = f"A{_xy((rx, rx if ry is None else ry))} 0 1 1 "
    return f"M{_xy((x - rx, y))}{arc}{_xy((x + rx, y))}{arc}{_xy((x - rx, y))}Z"


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with rounded corners."""
    r = min(radius, width / 2, height / 2)
    right, bottom, arc = x + width, y + height, f"A{_xy((r, r))} 0 0 1 "
    return (
        f"M{_xy((x + r, y))}L{_xy((right - r, y))}{arc}{_xy((right, y + r))}"
        f"L{_xy((right, bottom - r))}{arc}{_xy((right - r, bottom))}"
        f"L{_xy((x + r, bottom))}{arc}{_xy((x, bottom - r))}"
        f"L{_xy((x, y + r))}{arc}{_xy((x + r, y))}Z"
    )


def polyline(points):
    return "M" + "L".join(_xy(point) for point in points)


def polygon(points, rounding=0):
    """A closed figure of straight sides; `rounding` is how far from each corner its curve begins."""
    points = list(points)
    if not rounding:
        return polyline(points) + "Z"
    corners = []
    for index, corner in enumerate(points):
        enter, leave = (
            between(corner, neighbour, min(0.5, rounding / max(1e-6, math.dist(corner, neighbour))))
            for neighbour in (points[index - 1], points[(index + 1) % len(points)])
        )
        corners.append(f"{_xy(enter)}Q{_xy(corner)} {_xy(leave)}")
    return "M" + "L".join(corners) + "Z"


def _spline(points):
    """Smooth cubics through all the points but the first and the last, which only steer the ends."""
    path = f"M{_xy(points[1])}"
    for before, start, end, after in zip(points, points[1:], points[2:], points[3:]):
        leave = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        enter = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        path += f"C{_xy(leave)} {_xy(enter)} {_xy(end)}"
    return path


def curve(points):
    """An open smooth line through the points."""
    points = list(points)
    return _spline([points[0], *points, points[-1]])


def blob(points):
    """A closed smooth figure through the points."""
    points = list(points)
    return _spline([points[-1], *points, *points[:2]]) + "Z"


def arc(x, y, radius, start, end):
    """Part of a circle, clockwise from one bearing to another."""
    first, last = polar(radius, start, (x, y)), polar(radius, end, (x, y))
    return f"M{_xy(first)}A{_xy((radius, radius))} 0 {int(end - start > 180)} 1 {_xy(last)}"


def star(x, y, outer, inner, tips=5, turn=-90, rounding=0):
    """A star whose first tip points along `turn`."""
    radii = [outer, inner] * tips
    return polygon((polar(r, turn + 180 * i / tips, (x, y)) for i, r in enumerate(radii)), rounding)


def lump(x, y, radius, seed, roughness=0.2, corners=9):
    """An uneven round figure: a stone, a puddle, a puff."""
    dice = random.Random(seed)
    radii = [radius * (1 + dice.uniform(-roughness, roughness)) for _ in range(corners)]
    return blob(polar(r, 360 * i / corners, (x, y)) for i, r in enumerate(radii))


def taper(points, widths):
    """A smooth round-ended stroke with its own width at each point: a tail, a horn, a brush mark."""
    left, right, bearings = [], [], []
    for index, (point, width) in enumerate(zip(points, widths)):
        before, after = points[max(0, index - 1)], points[min(len(points) - 1, index + 1)]
        bearings.append(math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])))
        left.append(polar(width / 2, bearings[-1] - 90, point))
        right.append(polar(width / 2, bearings[-1] + 90, point))
    end_cap, start_cap = (f"A{_xy((width / 2, width / 2))} 0 0 1 " for width in (widths[-1], widths[0]))
    return f"{curve(left)}{end_cap}{curve(right[::-1])[1:]}{start_cap}{_xy(left[0])}Z"
