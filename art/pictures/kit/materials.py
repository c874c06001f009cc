"""Wood and paper, and the grain that keeps a wide flat colour alive."""

import math
import random

from .look import LINE, ball, solid
from .palette import BRASS, INK, PAPER, PAPER_EDGE, WOOD, darken, lighten, mix, rgb
from .shapes import box, curve, oval, polygon, polyline
from .svg import clipped, element, fill, filtered, group, linear, place, radial, stroke


def noise(shape, colour, frequency=0.5, opacity=0.2, seed=1, octaves=2):
    """Mottles the shape. `frequency` is in blots a point; an (x, y) pair draws streaks. Costly in bytes."""
    fx, fy = frequency if isinstance(frequency, tuple) else (frequency, frequency)
    red, green, blue = (round(channel / 255, 3) for channel in rgb(colour))
    primitives = (
        element(
            "feTurbulence", type="fractalNoise", baseFrequency=f"{fx} {fy}", numOctaves=octaves, seed=seed
        ),
        element("feColorMatrix", values=f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 3 0 0 0 -1.2"),
        element("feComposite", in2="SourceGraphic", operator="in"),
    )
    return group(filtered(primitives, fill(shape, colour), margin=0), opacity=opacity)


def wood_grain(x, y, width, height, colour=WOOD, seed=1, knots=1):
    """Lines of grain that run along x and flow round the knots. They overshoot the area: clip them."""
    dice = random.Random(seed)
    centres = [
        (x + width * dice.uniform(0.12, 0.88), y + height * dice.uniform(0.2, 0.8)) for _ in range(knots)
    ]
    sway = dice.uniform(0, math.tau)

    def flow(along, level):
        bent = level + 1.1 * math.sin(along / 31 + sway + level / 9) + 0.4 * math.sin(along / 11 + level)
        for knot_x, knot_y in centres:
            nearness = math.exp(-(((along - knot_x) / 13) ** 2) - ((level - knot_y) / 9) ** 2)
            bent += math.copysign(3.6, level - knot_y) * nearness
        return along, bent

    lines, level = [], y
    while level < y + height:
        path = curve(flow(x + 6 * step, level) for step in range(-1, int(width / 6) + 3))
        dashes = " ".join(f"{dice.uniform(25, 110):.0f} {dice.uniform(3, 22):.0f}" for _ in range(3))
        tone = darken(colour, 0.4) if dice.random() < 0.68 else lighten(colour, 0.45)
        if dice.random() < 0.3:
            lines.append(stroke(path, tone, dice.uniform(2.5, 5), 0.1))
        lines.append(
            stroke(path, tone, dice.uniform(0.35, 0.9), dice.uniform(0.2, 0.45), stroke_dasharray=dashes)
        )
        level += dice.uniform(1.8, 4.2)
    for centre in centres:
        lines.append(stroke(oval(*centre, 5.5, 2.7), darken(colour, 0.45), 0.6, 0.5))
        lines.append(fill(oval(*centre, 3, 1.4), darken(colour, 0.5), 0.6))
    return group(lines)


def wood(x, y, width, height, colour=WOOD, radius=4, seed=1, knots=1, shape=None, line=LINE, upright=False):
    """A bevelled board, or any `shape` sawn from within that area. Grain runs along x unless `upright`."""
    if upright:
        grain = place(wood_grain(y, -x - width, height, width, colour, seed, knots), turn=90)
    else:
        grain = wood_grain(x, y, width, height, colour, seed, knots)
    varnish = linear(lighten(colour, 0.16), colour, darken(colour, 0.12))
    return solid(shape or box(x, y, width, height, radius), colour, grain, line=line, paint=varnish)


def torn_edge(x, y, width, height, seed=1, roughness=0.8):
    """The outline of a sheet with worn edges and the odd nick."""
    dice = random.Random(seed)
    corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    points = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        length = math.hypot(x1 - x0, y1 - y0)
        dx, dy = (x1 - x0) / length, (y1 - y0) / length
        along = 1.5
        while along < length - 1.5:
            inset = dice.uniform(0, roughness)
            nicked = 10 < along < length - 10 and dice.random() < 0.08
            dips = [(-2, inset), (0, roughness * 4.5), (2, inset)] if nicked else [(0, inset)]
            points += [(x0 + dx * (along + a) - dy * b, y0 + dy * (along + a) + dx * b) for a, b in dips]
            along += dice.uniform(6, 13)
        points.append((x1 - dx * 1.5, y1 - dy * 1.5))
    return polygon(points, rounding=1.5)


def paper(x, y, width, height, colour=PAPER, seed=1, roughness=0.8, shape=None, line=LINE):
    """A sheet of old paper, browned at the edges and flecked with fibres."""
    dice = random.Random(seed)
    shape = shape or torn_edge(x, y, width, height, seed, roughness)
    starts = [
        (x + dice.uniform(0, width), y + dice.uniform(0, height)) for _ in range(int(width * height / 130))
    ]
    fibres = "".join(
        polyline([(a, b), (a + dice.uniform(-2, 2), b + dice.uniform(-1, 1))]) for a, b in starts
    )
    browned = mix(darken(colour, 0.15), PAPER_EDGE)
    return group(
        fill(shape, radial(lighten(colour, 0.5), colour, centre=(0.45, 0.4), radius=0.7)),
        clipped(
            shape,
            stroke(fibres, browned, 0.4, 0.4),
            (stroke(shape, browned, min(width, height, 90) * 0.028 * ring, 0.11) for ring in range(1, 8)),
        ),
        stroke(shape, INK, line),
    )


def nail(x, y, radius=2.2, colour=BRASS):
    """A round nail head or rivet."""
    return ball(x, y, radius, radius, colour, line=min(LINE, radius * 0.36))
