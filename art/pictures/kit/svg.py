"""SVG fragments as strings, which `+` stacks from back to front.

Gradients, clips and filters are named after their own content and remembered here, and `document` writes out
the ones that a drawing uses. So any drawing can be placed inside any other, any number of times.
"""

import hashlib
import re

from .palette import INK, SHADOW

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")


def _flatten(parts):
    return "".join(part if isinstance(part, str) else _flatten(part) for part in parts if part)


def element(tag, *children, **attributes):
    """Any element. `stroke_width` becomes "stroke-width"; attributes that are None are left out.

    Children, here and everywhere in the kit, are fragments or lists or generators of them; None is skipped.
    """
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{_flatten(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Remembers a gradient, pattern, clip, mask or filter and returns the "url(#...)" that refers to it."""
    name = (
        "d"
        + hashlib.sha1(element(tag, children := _flatten(children), **attributes).encode()).hexdigest()[:12]
    )
    _definitions[name] = element(tag, children, id=name, **attributes)
    return f"url(#{name})"


def document(fragment, width, height, centred=False):
    """A whole SVG file of that size in points."""
    used, unread = {}, [fragment]
    while unread:
        for name in _REFERENCE.findall(unread.pop()):
            if name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="{left} {top} {width} {height}" preserveAspectRatio="none" '
        'stroke-linecap="round" stroke-linejoin="round" color-interpolation-filters="sRGB">'
        f"<defs>{''.join(used.values())}</defs>{fragment}</svg>"
    )


def group(*children, **attributes):
    return element("g", *children, **attributes)


def fill(shape, paint, opacity=None, **attributes):
    """The shape in a colour or gradient, without an outline."""
    return element("path", d=shape, fill=paint, fill_opacity=opacity, **attributes)


def stroke(shape, paint=INK, width=1, opacity=None, **attributes):
    """A line along the shape, with round ends."""
    return element(
        "path", d=shape, fill="none", stroke=paint, stroke_width=width, stroke_opacity=opacity, **attributes
    )


def place(drawing, x=0, y=0, turn=0, scale=1, opacity=None):
    """Scales the drawing (by one factor or a pair), turns it, and moves its origin to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.3f} {y:.3f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})"
    return group(drawing, transform=transform, opacity=opacity)


def mirrored(*children):
    """The drawing together with its reflection across the x axis: both sides of a bug."""
    side = _flatten(children)
    return side + place(side, scale=(1, -1))


def clipped(shape, *children):
    """Only what lies inside the shape."""
    return group(*children, clip_path=define("clipPath", element("path", d=shape)))


def masked(mask, *children):
    """The children where the `mask` drawing is white, and nothing where it is black or empty."""
    reach = dict(maskUnits="userSpaceOnUse", x=-4000, y=-4000, width=8000, height=8000)
    return group(*children, mask=define("mask", mask, **reach))


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), in_points=False):
    """A gradient, top to bottom of the painted shape unless told otherwise.

    Stops are colours, evenly spread, or (offset, colour) or (offset, colour, opacity). Positions are
    fractions of the shape's bounds, or points with `in_points`.
    """
    units = "userSpaceOnUse" if in_points else None
    return define(
        "linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1], gradientUnits=units
    )


def radial(*stops, centre=(0.5, 0.5), radius=0.5, in_points=False):
    """A round gradient from the centre outwards; stops and positions as for `linear`."""
    units = "userSpaceOnUse" if in_points else None
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius, gradientUnits=units)


def tiled(tile, width, height):
    """A paint that repeats the drawing."""
    return define("pattern", tile, width=width, height=height, patternUnits="userSpaceOnUse")


def filtered(primitives, *children, margin=0.5):
    """The children through a filter that may reach beyond them by `margin` of their size."""
    size = 1 + 2 * margin
    return group(
        *children, filter=define("filter", primitives, x=-margin, y=-margin, width=size, height=size)
    )


def blurred(radius, *children, margin=0.5):
    """Out of focus. The renderer blurs unevenly inside a turned group, so blur after turning."""
    return filtered(element("feGaussianBlur", stdDeviation=radius), *children, margin=margin)


def tinted(colour, *children, amount=1.0):
    """The children washed with a colour; at full amount, their silhouette."""
    wash = element("feFlood", flood_color=colour, flood_opacity=amount)
    return filtered(wash + element("feComposite", in2="SourceGraphic", operator="atop"), *children)


def drop_shadow(*children, dx=1, dy=2, blur=1.5, opacity=0.4, colour=SHADOW):
    """The children over their own soft shadow; with no offset and a bright colour, a glow."""
    primitives = (
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur),
        element("feOffset", dx=dx, dy=dy, result="cast"),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="cast", operator="in"),
        element("feComposite", in_="SourceGraphic", operator="over"),
    )
    return filtered(primitives, *children)
