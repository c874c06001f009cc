"""The cricket, which is mostly thighs."""

from ..kit.look import ball, gloss, solid
from ..kit.palette import LIME, ORANGE, YELLOW, darken, lighten
from ..kit.shapes import between, polyline, taper
from ..kit.svg import group, stroke
from .anatomy import FINE, SIDES, bow, feelers, legs, limb, on_side, plump, seam, wing, wings
from .faces import face, grin

_HIP = (7, 1)
_KNEE = (22.5, -24), (17, -24)
_HEEL = (24.5, 1), (20, -41)
_SHINS = "#ff7a2e"


def _hind_leg(side, leap):
    knee, heel = between(*_KNEE, leap), between(*_HEEL, leap)
    if 0 < leap < 1:
        heel = (26.5, heel[1] + 4)
    toe = (heel[0] + 2.4 - 3 * (0 < leap < 1), heel[1] + 4 - 6.5 * leap)
    hip, knee, heel, toe = on_side([_HIP, knee, heel, toe], side)
    thigh = taper([hip, between(hip, knee, 0.35), knee], [7, 10.5, 4])
    stripes = "".join(
        polyline([(x - 4, y + 2), (x, y - 1), (x + 4, y + 2)])
        for x, y in (between(hip, knee, along) for along in (0.25, 0.42, 0.59, 0.76))
    )
    return group(
        limb([knee, heel, toe], _SHINS, 2.7),
        solid(thigh, LIME, stroke(stripes, darken(LIME, 0.45), 1), depth=1.3),
        ball(*knee, 2.6, 2.6, _SHINS, line=FINE),
    )


def cricket(leap=0, mood="sly"):
    """`leap` goes from its crouch (0) to full stretch with the wings out (1)."""
    abdomen = plump([(0, -38), (5, -32), (8.6, -16), (8, 0), (0, 6)])
    rings = seam("".join(bow(9, y, -1.2) for y in range(-32, -4, 5)), YELLOW, 0.7)
    case = taper([(0, 0), (12, 0), (33, 0)], [7, 9, 2])
    case = solid(case, "#4fc23c", stroke("M3 0H30", lighten(LIME), 0.9), line=1.1, depth=1)
    front = [[(6, 6), (15, 8 - 3 * leap), (19, 14 - 8 * leap)], [(6, 12), (13.5, 18), (15 + 4 * leap, 26)]]
    return group(
        legs(front, 1 / 6, _SHINS, 2.3, stride=0),
        feelers([(2, -35), (4, -40), (6.5, -43)], 0, width=1.4, wag=0),
        solid(abdomen, YELLOW, rings, depth=1.6),
        (_hind_leg(side, leap) for side in SIDES),
        leap > 0 and wings(wing(30, 13, "#ff9d7a"), (3, 3), -82 + 46 * leap),
        wings(case, (3.4, 3), -92 + 22 * leap),
        solid(
            plump([(0, -1), (8.4, 1), (9, 10), (6, 15), (0, 16)]),
            LIME,
            stroke("M0 0V14", YELLOW, 2),
            depth=1.4,
        ),
        gloss(-4, 3.6, 2.6, 1.1),
        feelers([(4, 29), (8, 38), (15 + 2 * leap, 43), (24, 41 - 5 * leap)], leap, width=1.2, wag=2),
        solid(
            plump([(0, 11.5), (8, 13.5), (10.4, 21), (7, 30.5), (0, 33.5)]), lighten(LIME, 0.12), depth=1.5
        ),
        face(20.4, 4.9, mood, grin, lid=darken(LIME, 0.12), iris=ORANGE),
    )
