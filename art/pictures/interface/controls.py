"""Buttons, hollows, ribbons and frames that all the screens are built from."""

from ..kit.lettering import title
from ..kit.look import LINE, inked, solid
from ..kit.materials import nail, paper, wood
from ..kit.palette import CREAM, GOLD, INK, RED, SHADOW, WHITE, WOOD, WOOD_DARK, darken, lighten
from ..kit.shapes import box, oval, polar, polygon
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, radial, stroke
from .symbols import SLASH

SWITCHED_OFF = "#9c9189"
BROWN_PRINT = "#6b3a16"


def lifted(*children):
    """Lying a little above whatever is behind."""
    return drop_shadow(*children, dx=0.4, dy=1.4, blur=0.9, opacity=0.4)


def emblem(symbol, x=0, y=0, scale=1, colour=CREAM, edge=INK):
    """A symbol standing proud. Its outline lies behind it, so that overlapping pieces merge."""
    outline = fill(symbol, edge, stroke=edge, stroke_width=2.4)
    face = fill(symbol, linear(lighten(colour, 0.7), colour, darken(colour, 0.06)))
    return place(place(outline, 0, 0.9) + outline + face, x, y, scale=scale)


def button(x, y, width, height, colour, radius=None):
    """A blank glossy key that fills that area about (x, y), ink included; round unless given a radius."""
    width, height = width - LINE, height - LINE
    left, top = x - width / 2, y - height / 2
    radius = min(width, height) / 2 if radius is None else radius
    lip = height * 0.09
    face = box(left, top, width, height - lip, radius)
    shine = box(left + 2, top + 1.6, width - 4, height - lip - 4, radius - 1.5)
    return group(
        fill(box(left, top, width, height, radius), darken(colour, 0.42)),
        fill(face, linear(lighten(colour, 0.15), colour, darken(colour, 0.13))),
        clipped(face, stroke(face, lighten(colour, 0.5), 2.6, 0.45)),
        clipped(
            oval(x - width * 0.1, top, width * 0.75, height * 0.48),
            fill(shine, linear((0, WHITE, 0.62), (0.55, WHITE, 0.1))),
        ),
        stroke(box(left, top, width, height, radius), INK, LINE),
    )


def symbol_button(x, y, size, colour, symbol, radius=None):
    sign = emblem(symbol, x, y - size * 0.05, size / 39, edge=darken(colour, 0.68))
    return button(x, y, size, size, colour, radius) + sign


def switch(x, y, size, colour, symbol, on):
    """A round key that goes grey and is struck through when it is off."""
    if on:
        return symbol_button(x, y, size, colour, symbol)
    struck = place(stroke(SLASH, INK, 5.6) + stroke(SLASH, RED, 3.2), x, y - size * 0.03, scale=size / 36)
    return symbol_button(x, y, size, SWITCHED_OFF, symbol) + struck


def hollow(shape, colour=WOOD_DARK):
    """A recess carved into wood."""
    return group(
        place(stroke(shape, CREAM, 1.6, 0.45), 0, 0.9),
        fill(shape, linear(darken(colour, 0.42), darken(colour, 0.15))),
        clipped(shape, (place(stroke(shape, SHADOW, width, 0.18), 0.4, 1) for width in (2, 4, 6))),
        stroke(shape, INK, 1),
    )


def ribbon(x, y, width, height, colour=RED, words=None, size=None):
    """A bowed banner about (x, y) with folded, forked ends that reach 0.7 of its height further out."""
    half, rise, drop = width / 2, height * 0.14, height * 0.26
    top, bottom = rise - height / 2, rise + height / 2
    tip, fold = half + height * 0.7, half - height * 0.4
    tail = [
        (fold, top + drop),
        (tip, top + drop * 1.4),
        (tip - height * 0.34, rise + drop * 1.2),
        (tip - 1, bottom + drop * 1.4),
        (fold, bottom + drop),
    ]
    end = inked(polygon(tail, 0.8), darken(colour, 0.2)) + inked(
        polygon([(fold, bottom - 2), (half, bottom), (fold, bottom + drop)]), darken(colour, 0.55)
    )
    band = f"M{-half} {top}Q0 {top - 3 * rise} {half} {top}V{bottom}Q0 {bottom - 3 * rise} {-half} {bottom}Z"
    stitches = "".join(
        f"M{-half} {level}Q0 {level - 3 * rise} {half} {level}" for level in (top + 3, bottom - 3)
    )
    face = solid(
        band,
        colour,
        stroke(stitches, lighten(colour, 0.6), 0.6, 0.7, stroke_dasharray="2.4 2"),
        depth=1,
        paint=linear(lighten(colour, 0.15), darken(colour, 0.1)),
    )
    label = words and title(
        words, 0, -rise / 2 - 0.6, size or height * 0.66, max_width=width - 12, arch=half**2 / (3 * rise)
    )
    return place(group(end, place(end, scale=(-1, 1)), face, label), x, y)


def sunburst(x, y, radius, colour=GOLD, rays=14, opacity=0.4):
    """Rays that fade as they spread."""
    wedges = "".join(
        polygon([(x, y), *(polar(radius, 360 * (ray + edge) / rays, (x, y)) for edge in (0, 0.5))])
        for ray in range(rays)
    )
    return fill(
        wedges, radial((0, colour, opacity), (1, colour, 0), centre=(x, y), radius=radius, in_points=True)
    )


def panel(width, height, header, *printed, colour=WOOD, seed=3):
    """A wooden frame round a sheet of paper that begins `header` points down; `printed` goes on the sheet."""
    sheet = box(8, header, width - 16, height - header - 9, 6)
    return group(
        wood(1, 1, width - 2, height - 2, colour, radius=12, seed=seed, knots=0, line=1.8),
        place(stroke(sheet, CREAM, 1.8, 0.4), 0, 1),
        paper(8, header, width - 16, height - header - 9, shape=sheet, seed=seed),
        clipped(sheet, printed, place(stroke(sheet, SHADOW, 4, 0.14), 0, 1.2)),
        stroke(sheet, INK, LINE),
        (nail(x, 8.5, 2.1) for x in (9, width - 9)),
    )
