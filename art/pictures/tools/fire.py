"""The camp fire, and what is left when it is trampled."""

from ..effects.flames import blaze, ember
from ..effects.puffs import plume, scorch
from ..kit.look import solid
from ..kit.palette import BROWN, WOOD_LIGHT, darken, mix
from ..kit.shapes import box, lump, oval
from ..kit.svg import fill, group, place, stroke
from ..registry import picture
from .parts import PEN

CHARRED = "#3d3038"


def log(length, girth, colour=BROWN, line=PEN):
    """A log along x with its sawn end to the right."""
    half, radius = length / 2, girth / 2
    bark = f"M{-half} {-radius * 0.3}h{length * 0.4}m{girth} 0h{length * 0.2}M{-half * 0.6} {radius * 0.35}h{length * 0.6}"
    heart = mix(colour, WOOD_LIGHT, 0.7)
    return group(
        solid(
            box(-half, -radius, length, girth, radius * 0.6),
            colour,
            stroke(bark, darken(colour, 0.55), line * 0.5),
            line=line,
        ),
        solid(oval(half - radius * 0.4, 0, radius * 0.65, radius), heart, line=line, depth=0.6),
        stroke(oval(half - radius * 0.4, 0, radius * 0.25, radius * 0.45), darken(heart, 0.4), line * 0.45),
    )


def portrait():
    tongues = [(-19, 13, 26, 40, 0.5, -0.25), (19, 13, 26, 46, 0.1, 0.22), (0, 10, 48, 62, 0.27, 0)]
    return group(
        place(log(80, 16), 0, 33, -14, (-1, 1)),
        place(log(80, 16), 0, 33, 14),
        blaze(tongues, 0, PEN),
        ember(-36, -18, 2.2),
        ember(13, -44, 1.8),
        ember(39, -12, 1.6),
    )


@picture("fire_damaged.png", 61, 50, centred=True)
def ashes():
    return group(
        place(scorch(0, 0, 30, 3), 0, 4, scale=(1, 0.68)),
        place(solid(lump(0, 0, 17, 4), "#8d8790", line=0), 0, 6, scale=(1, 0.6)),
        (
            place(log(*size, CHARRED, 1.1), *spot)
            for size, spot in [((30, 8), (-7, 4, 200)), ((32, 8), (7, 7, -24)), ((18, 7), (-2, 13, 25))]
        ),
        (ember(x, y, 0.9) for x, y in [(-6, 8), (3, 2), (11, 12), (-14, 11), (5, 9)]),
        plume(-2, 0, 7, 2),
        fill(oval(21, 13, 1.6) + oval(-22, 9, 1.3) + oval(-15, 18, 1.1), CHARRED),
    )
