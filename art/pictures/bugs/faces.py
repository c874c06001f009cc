"""Mouths, cheeks and bandages: what turns a head with eyes into somebody."""

from ..kit.eyes import eyes
from ..kit.look import inked
from ..kit.palette import CREAM, INK, PINK, SKIN, WHITE, darken
from ..kit.shapes import box, oval, polygon, polyline
from ..kit.svg import clipped, fill, group, place, stroke
from .anatomy import FINE, SIDES, bow, on_side, spots

THROAT = "#6d1420"
_ALARMED = ("startled", "worried", "dizzy", "dead")


def smile(size):
    return stroke(bow(size, -size * 0.15, size * 0.45), INK, FINE)


def laugh(size):
    """Wide open, showing the tongue."""
    shape = f"M{-size} {-size * 0.3}H{size}C{size} {size * 1.05} {-size} {size * 1.05} {-size} {-size * 0.3}Z"
    tongue = clipped(shape, fill(oval(0, size * 0.7, size * 0.6, size * 0.45), PINK))
    return fill(shape, THROAT) + tongue + stroke(shape, INK, 0.7)


def grin(size):
    """All teeth."""
    jaw = size * 0.7
    shape = f"{bow(size, -size * 0.3, size * 0.12)}C{jaw} {jaw} {-jaw} {jaw} {-size} {-size * 0.3}Z"
    gaps = "".join(polyline([(size * x, -size), (size * x, size)]) for x in (-0.42, 0, 0.42))
    return fill(shape, WHITE) + clipped(shape, stroke(gaps, INK, 0.4)) + stroke(shape, INK, 0.75)


def fangs(size):
    tooth = [(size * 0.25, size * 0.15), (size * 0.85, 0), (size * 0.5, size * 1.15)]
    teeth = (inked(polygon(on_side(tooth, side), 0.5), WHITE, 0.7) for side in SIDES)
    return group(teeth, stroke(bow(size * 1.1, -size * 0.15, size * 0.3), INK, FINE))


def gasp(size):
    return inked(oval(0, size * 0.1, size * 0.45, size * 0.42), THROAT, 0.7)


def face(y, radius, mood, mouth=smile, blush=False, lashes=False, **eye_options):
    """Eyes of that radius at height `y`, over a mouth that drops open when the bug is alarmed."""
    mouth = gasp if mouth and mood in _ALARMED else mouth
    flicks = [[(1.7, -0.6), (2.3, -0.9)], [(1.45, -0.9), (1.85, -1.4)]]
    lash_lines = "".join(
        polyline((x * radius * side, y * radius) for x, y in flick) for flick in flicks for side in SIDES
    )
    features = group(
        blush and group(spots([(radius * 1.45, radius * 1.25, radius * 0.42)], "#ff4f6e"), opacity=0.6),
        mouth and place(mouth(radius * 0.8), 0, radius * 1.55),
        lashes and stroke(lash_lines, INK, 0.8),
        eyes(radius, mood, **eye_options),
    )
    return place(features, 0, y)


def plaster(length):
    """Two sticking plasters in a cross."""
    width = length * 0.34
    strip = inked(box(-length / 2, -width / 2, length, width, width * 0.4), SKIN, FINE)
    pad = fill(box(-width * 0.45, -width * 0.32, width * 0.9, width * 0.64, 0.5), CREAM)
    holes = spots(
        [(length * 0.3, 0.8, 0.35), (length * 0.3, -0.8, 0.35), (length * 0.4, 0, 0.35)], darken(SKIN)
    )
    return place(strip + holes, turn=-40) + place(strip + pad + holes, turn=40)
