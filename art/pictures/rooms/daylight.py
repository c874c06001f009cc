"""The light that all rooms share."""

from ..kit.palette import SHADOW
from ..kit.shapes import box
from ..kit.svg import blurred, fill, group, place, radial

SUNBEAM = "#fff3c4"


def vignette(width, height, colour=SHADOW, strength=0.3):
    """Darkens the corners, which draws the eye to the middle of the room."""
    fade = radial(
        (0.45, colour, 0),
        (0.8, colour, strength * 0.5),
        (1, colour, strength),
        centre=(0.47, 0.47),
        radius=0.72,
    )
    return fill(box(0, 0, width, height), fade)


def cast_shadow(*shapes, dx=2.5, dy=5, blur=2.4, opacity=0.42):
    """The shadow of furniture. Each shape is path data or an already placed silhouette."""
    silhouettes = [shape if shape.startswith("<") else fill(shape, SHADOW) for shape in shapes]
    return group(blurred(blur, place(silhouettes, dx, dy), margin=0.3), opacity=opacity)
