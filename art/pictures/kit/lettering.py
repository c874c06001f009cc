"""Dosis as outlines, so that letters take gradients and ink like any other shape.

`y` is the middle of the capitals, which makes it easy to centre a word on a button.
"""

import math
from functools import cache
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.misc.transform import Transform
from fontTools.ttLib import TTFont
from PIL import ImageFont

from .palette import CREAM, INK, darken, lighten
from .svg import clipped, fill, group, linear, place, stroke

_FONTS = Path("/usr/share/fonts/opentype/dosis")
EXTRA_BOLD = _FONTS / "Dosis-ExtraBold.otf"
BOLD = _FONTS / "Dosis-Bold.otf"
MEDIUM = _FONTS / "Dosis-Medium.otf"

CAP_HEIGHT = 0.73
_EM = 1000
_ANCHORS = {"start": 0, "middle": 0.5, "end": 1}


@cache
def _load(font):
    outlines = TTFont(font)
    return outlines.getGlyphSet(), outlines.getBestCmap(), ImageFont.truetype(str(font), _EM)


def text_width(words, size, font=EXTRA_BOLD, spacing=0):
    *_, ruler = _load(font)
    kerned = sum(
        ruler.getlength(letter + following) - ruler.getlength(following)
        for letter, following in zip(words, [*words[1:], ""])
    )
    return kerned * size / _EM + spacing * (len(words) - 1)


def text_shape(words, x, y, size, anchor="middle", font=EXTRA_BOLD, spacing=0, max_width=None, arch=None):
    """One line as path data. It shrinks to fit `max_width`; `arch` is the radius of a bow to bend it over."""
    glyphs, names, _ = _load(font)
    width = text_width(words, size, font, spacing)
    if max_width and width > max_width:
        size, spacing, width = size * max_width / width, spacing * max_width / width, max_width
    pen = SVGPathPen(glyphs, ntos=lambda number: f"{number:.2f}")
    for index, letter in enumerate(words):
        advance = text_width(letter, size, font)
        along = text_width(words[: index + 1], size, font, spacing) - advance / 2 - width / 2
        spot = Transform().translate(x + width * (0.5 - _ANCHORS[anchor]), y)
        if arch:
            bend = along / arch
            spot = spot.translate(arch * math.sin(bend), arch * (1 - math.cos(bend))).rotate(bend)
        else:
            spot = spot.translate(along, 0)
        spot = spot.translate(-advance / 2, size * CAP_HEIGHT / 2).scale(size / _EM, -size / _EM)
        glyphs[names[ord(letter)]].draw(TransformPen(pen, spot))
    return pen.getCommands()


def text(words, x, y, size, colour=INK, **layout):
    """Plain lettering, as printed on paper; layout as for `text_shape`."""
    return fill(text_shape(words, x, y, size, **layout), colour)


def title(words, x, y, size, colour=CREAM, line=None, **layout):
    """Outlined, shaded lettering that stands proud of whatever is behind it."""
    shape = text_shape(words, x, y, size, **layout)
    line = line or 0.5 + size * 0.065
    shading = linear(
        lighten(colour, 0.55),
        colour,
        darken(colour, 0.12),
        start=(0, y - size * 0.36),
        end=(0, y + size * 0.45),
        in_points=True,
    )
    bevel = place(stroke(shape, lighten(colour, 0.85), size * 0.03, 0.7), 0, size * 0.018)
    return group(
        place(fill(shape, INK, stroke=INK, stroke_width=2 * line), 0, size * 0.06),
        stroke(shape, INK, 2 * line),
        fill(shape, shading),
        clipped(shape, bevel),
    )
