"""The application's icon: the logo's ladybird, one moment before the mallet lands."""

from ..kit.eyes import eyes
from ..kit.look import ball, contact_shadow, gloss, inked, solid, tube
from ..kit.palette import CHARCOAL, GREEN, INK, LIME, PINK, RED, WHITE, darken, lighten
from ..kit.raster import PIXELS_PER_POINT
from ..kit.shapes import box, curve, oval, polyline, star
from ..kit.svg import clipped, fill, group, place, radial, stroke
from ..registry import picture
from .emblems import mallet, sweat_drop

SIDE = 256 / PIXELS_PER_POINT


def _cornered_ladybird():
    legs = [[(18, -10), (28, -17), (33, -11)], [(20, 1), (31, -2), (35, 6)], [(16, 10), (26, 12), (27, 21)]]
    leg_row = group(tube(polyline(leg), CHARCOAL, 2, 1.1) for leg in legs)
    feeler = tube(curve([(7, 0), (12, -9), (18, -10)]), CHARCOAL, 0.6, 0.7) + ball(
        18, -10, 2.5, 2.5, lighten(RED)
    )
    spots = "".join(oval(side * x, y, r) for side in (-1, 1) for x, y, r in ((9, -17, 4.4), (21, -1, 4.2)))
    gasp = inked("M-5 23Q0 16.5 5 23Q5 26.5 0 26Q-5 26.5 -5 23Z", darken(RED, 0.6), 1)
    return group(
        contact_shadow(2, 12, 36, 22),
        leg_row + place(leg_row, scale=(-1, 1)),
        solid(oval(0, -3, 25, 23), RED, fill(spots, INK), stroke("M0 -27V10", INK, 1.5), line=1.8, depth=3),
        gloss(-15, -14, 5, 2, turn=-50),
        feeler + place(feeler, scale=(-1, 1)),
        solid(oval(0, 13, 19.5, 15.5), lighten(CHARCOAL, 0.08), line=1.8),
        gasp + fill(oval(0, 24.4, 2.8, 1.3), PINK),
        place(eyes(8.8, "open", look=(0.6, -0.85), squint=0.1), 0, 9),
    )


@picture("app_icon.png", SIDE, SIDE, centred=True, quality=100)
def app_icon():
    tile = box(-41, -41, 82, 82, 17)
    scene = group(
        fill(tile, radial(lighten(LIME, 0.6), LIME, GREEN, radius=0.7)),
        fill(star(-4, 6, 160, 12, tips=12), WHITE, 0.2),
        place(_cornered_ladybird(), -6, 11, -10, 0.92),
        place(mallet(60, line=2), 18, -22, -58, 0.74),
        sweat_drop(-32, -13, 4, 135),
    )
    return clipped(tile, scene) + stroke(tile, INK, 2.4)
