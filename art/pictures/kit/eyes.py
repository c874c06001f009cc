"""Cartoon eyes. They are drawn upright about the origin; a bug that faces +x wears them turned by -90."""

from .palette import CHARCOAL, INK, WHITE, darken, lighten
from .shapes import curve, oval, polar, polygon, polyline, taper
from .svg import clipped, fill, group, place, radial, stroke

# How far down the lid comes at the outer and at the inner corner, from -1 (open) to 1 (shut).
_LIDS = {
    "angry": (-0.8, 0.0),
    "furious": (-0.7, 0.35),
    "sly": (-0.3, -0.05),
    "sleepy": (0.1, -0.05),
    "worried": (-0.2, -0.95),
}
MOODS = ("open", "startled", "happy", "shut", "dizzy", "dead", *_LIDS)
_TALL = 1.12


def _pupil(radius, mood, look, iris):
    if mood == "dead":
        reach = radius * 0.45
        cross = polyline([(-reach, -reach), (reach, reach)]) + polyline([(-reach, reach), (reach, -reach)])
        return stroke(cross, INK, radius * 0.32)
    if mood == "dizzy":
        spiral = curve(polar(radius * 0.052 * step, 50 * step) for step in range(15))
        return stroke(spiral, INK, radius * 0.17)
    size = radius * (0.26 if mood == "startled" else 0.56)
    if iris:
        ring = fill(oval(0, 0, size * 1.15), radial(lighten(iris), iris, darken(iris, 0.45)))
        centre = ring + fill(oval(0, 0, size * 0.68), INK)
    else:
        centre = fill(oval(0, 0, size), INK)
    glints = fill(
        oval(-size * 0.35, -size * 0.3, size * 0.36) + oval(size * 0.4, size * 0.4, size * 0.15), WHITE
    )
    return place(centre + glints, look[0] * radius * 0.4, look[1] * radius * 0.45)


def eye(radius, mood="open", look=(0, 0.4), lid=CHARCOAL, iris=None, inner=1, line=None):
    """One eye. `look` runs from -1 to 1 on each axis; `inner` is the side that the nose is on (1: right)."""
    if mood not in MOODS:
        raise ValueError(f"no such mood: {mood}")
    line = line or min(1.6, 0.35 + radius * 0.14)
    if mood in ("happy", "shut"):
        bow = radius * (-0.45 if mood == "happy" else 0.45)
        points = [(-radius * 0.8, -bow / 2), (0, bow), (radius * 0.8, -bow / 2)]
        return fill(taper(points, [radius * 0.25, radius * 0.45, radius * 0.25]), INK)

    eyeball = oval(0, 0, radius, radius * _TALL)
    white = fill(eyeball, radial((0.6, WHITE), (1, "#c9cde6"), centre=(0.45, 0.45), radius=0.6))
    inside, brow = _pupil(radius, mood, look, iris), None
    if mood in _LIDS:
        outer_drop, inner_drop = _LIDS[mood]
        edge = [(-inner * radius * 1.05, outer_drop * radius), (inner * radius * 1.05, inner_drop * radius)]
        cover = polygon([*edge, (edge[1][0], -2 * radius), (edge[0][0], -2 * radius)])
        inside += fill(cover, lid, stroke=INK, stroke_width=line * 1.2)
        if mood in ("angry", "furious"):
            brow = fill(taper(edge, [line * 1.2, line * 2]), INK)
    return group(white, clipped(eyeball, inside), stroke(eyeball, INK, line), brow)


def eyes(radius, mood="open", spread=None, look=(0, 0.4), squint=0.25, **options):
    """A pair, each `spread` from the middle and turned towards the nose by `squint`; options as for `eye`."""
    spread = radius * 0.98 if spread is None else spread
    return group(
        place(eye(radius, mood, (look[0] - side * squint, look[1]), inner=-side, **options), side * spread)
        for side in (-1, 1)
    )
