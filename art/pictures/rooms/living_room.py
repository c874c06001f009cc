"""The living room's parquet and its carpet."""

import random

from ..kit.materials import noise, wood_grain
from ..kit.palette import INK, WHITE, darken, lighten, mix
from ..kit.shapes import box, oval, polar, polygon, polyline, star
from ..kit.svg import blurred, clipped, fill, group, linear, masked, place, radial, stroke, tiled
from ..registry import picture
from .daylight import SUNBEAM, cast_shadow, vignette
from .foliage import leaf
from .traces import chalked, paw_prints

OAK = "#d29a58"
WALNUT = "#a56a38"
MAPLE = "#ecc78a"
SEAM = "#6b3c18"
WOOL = "#f6eedb"
SAGE = "#a9c7bd"
ROSE = "#e3b09c"
STRAW = "#e4cd9b"


def _board(length, width, colour, dice):
    shape = box(0, 0, length, width)
    tone = mix(colour, dice.choice([MAPLE, WALNUT]), dice.uniform(0, 0.4))
    grain = wood_grain(0, 0, length, width, tone, dice.randrange(9999), int(dice.random() < 0.13))
    return group(
        fill(shape, linear(lighten(tone, 0.07), tone, darken(tone, 0.04), end=(1, 0))),
        clipped(shape, group(grain, opacity=0.85)),
        stroke(polyline([(0.9, width - 1), (0.9, 0.9), (length - 1, 0.9)]), SUNBEAM, 0.7, 0.35),
        stroke(shape, SEAM, 0.7, 0.55),
    )


def _herringbone(dice, width=22, length=88):
    for row in range(-12, 13):
        for column in range(-2, 3):
            x, y = row * width + column * length, row * width - column * length
            yield place(_board(length, width, OAK, dice), x, y)
            yield place(_board(length, width, darken(OAK, 0.035), dice), x, y + width + length, -90)


def _border(dice):
    """The boards along the left wall, with a strip of inlay."""
    lozenges = "".join(
        polygon([(17, y), (19.4, y + 5), (17, y + 10), (14.6, y + 5)]) for y in range(0, 480, 10)
    )
    return group(
        (place(_board(140, 14, mix(OAK, WALNUT), dice), 0, y, -90) for y in range(90, 640, 140)),
        fill(box(14, 0, 6, 480), WALNUT, stroke=SEAM, stroke_width=0.6),
        fill(lozenges, MAPLE, 0.75),
    )


def _compass_inlay(dice):
    def point(reach, girth):
        return fill(polygon([(0, 0), (girth, -girth), (reach, 0)]), MAPLE) + fill(
            polygon([(0, 0), (girth, girth), (reach, 0)]), mix(WALNUT, OAK, 0.35)
        )

    disc = oval(0, 0, 62)
    return group(
        fill(disc, mix(OAK, MAPLE, 0.2)),
        stroke(oval(0, 0, 58), mix(WALNUT, OAK, 0.35), 8),
        (fill(star(*polar(58, bearing), 3, 1.8, 4, bearing), MAPLE, 0.8) for bearing in range(0, 360, 10)),
        (place(point(40, 7), turn=turn) for turn in range(45, 405, 90)),
        (place(point(53, 9), turn=turn) for turn in range(0, 360, 90)),
        clipped(disc, group(wood_grain(-62, -62, 124, 124, OAK, dice.randrange(99), 0), opacity=0.55)),
        stroke(disc + oval(0, 0, 54), SEAM, 0.7, 0.55),
    )


def _sunlit_window():
    """The sun through four panes, and through the house plant on the sill."""
    panes = "".join(box(x, y, 84, 122, 3) for x in (0, 93) for y in (0, 131))
    fronds = (
        leaf(-6, 225, length, turn, "#000000", 0.17, 0)
        for length, turn in [(92, -78), (104, -52), (96, -27), (80, -2)]
    )
    light = group(fill(panes, WHITE), fronds, transform="translate(-8 74) skewX(19) skewY(-9)")
    return masked(
        blurred(2.4, light, margin=0.1),
        fill(box(0, 0, 320, 480), linear((0, SUNBEAM, 0.4), (1, SUNBEAM, 0.16))),
    )


def _doodle():
    """Pip's house under the sun."""
    rays = "".join(
        polyline([polar(9, turn, (34, -26)), polar(14, turn, (34, -26))]) for turn in range(0, 360, 45)
    )
    return group(
        chalked("M-15 -3L-14 20L16 19L15 -4M-3 19V7H5V19", WHITE),
        chalked("M-21 -1L0 -22L21 -3Z", "#ffc4c4"),
        chalked(oval(34, -26, 5.5) + rays, "#fff0a0"),
        chalked("M-26 25l4 -5l3 5l5 -3l4 4l6 -3l6 3l6 -3l5 3l5 -5l3 5l5 -4", "#d2f0b4"),
    )


def _stray_wool():
    """The cat has been at the knitting again."""
    strand = "M238 112C284 120 240 160 254 182C266 198 288 184 280 168C270 150 232 170 242 204C250 232 284 228 276 262"
    return group(
        place(stroke(strand, SEAM, 2.4, 0.3), 0.6, 1.1),
        stroke(strand, darken(SAGE, 0.2), 2.2),
        stroke(strand, lighten(SAGE), 1.2, stroke_dasharray="1.2 2"),
    )


@picture("saloon_1.png", 320, 480)
def parquet():
    dice = random.Random(11)
    return group(
        fill(box(0, 0, 320, 480), OAK),
        place(_herringbone(dice), 160, 210, 45),
        place(_compass_inlay(dice), 160, 236),
        _border(dice),
        place(_border(dice), 320, 480, 180),
        place(_doodle(), 62, 330, -12),
        paw_prints([(246 - 3 * step - step**2, 150 - 21 * step) for step in range(8)], SEAM, 0.26),
        _stray_wool(),
        _sunlit_window(),
        vignette(320, 480, "#4a1f08", 0.36),
    )


def _rosette(radius, petals, colour, heart):
    petal = (
        f"M0 0Q{radius * 0.6} {-radius * 2.6 / petals} {radius} 0Q{radius * 0.6} {radius * 2.6 / petals} 0 0Z"
    )
    return group(
        (place(fill(petal, colour), turn=360 * index / petals) for index in range(petals)),
        fill(oval(0, 0, radius * 0.22), heart),
    )


def _sprig(colour):
    return group(leaf(0, 0, 8, turn, colour, 0.22, 0) for turn in (-48, 48)) + place(
        _rosette(5, 6, ROSE, WOOL), 8
    )


def _garland(count, pitch):
    """One side of the carpet's border, centred on the origin."""
    for index in range(count + 1):
        x = (index - count / 2) * pitch
        yield place(_rosette(7.5, 8, WOOL, ROSE), x)
        if index < count:
            yield fill(star(x + pitch / 2, 0, 6, 2.8, 4), STRAW)
            yield fill(oval(x + pitch / 2, -6.8, 0.9) + oval(x + pitch / 2, 6.8, 0.9), WOOL)


def _medallion():
    def lobed(radius):
        return star(0, 0, radius, radius * 0.8, 16, rounding=radius * 0.14)

    return group(
        (place(_rosette(13, 8, SAGE, ROSE), 0, y) for y in (-92, 92)),
        place(fill(lobed(66), STRAW, 0.55) + stroke(lobed(71), SAGE, 1.2), scale=(0.95, 1.16)),
        place(fill(lobed(52), WOOL) + stroke(lobed(52), ROSE, 1.2), scale=(0.95, 1.16)),
        place(_rosette(42, 12, SAGE, WOOL), scale=(0.95, 1.16)),
        place(_rosette(25, 12, WOOL, WOOL), turn=15),
        _rosette(17, 8, ROSE, STRAW),
    )


def _fringe(dice):
    for x in range(-126, 127, 6):
        sway = dice.uniform(-2, 2)
        threads = "".join(
            f"M{x + k * 0.5} 176q{k * 0.4} 6 {sway + k * 1.1:.1f} {dice.uniform(11, 14):.1f}"
            for k in (-1.5, -0.5, 0.5, 1.5)
        )
        yield stroke(threads, INK, 1.7, 0.3) + stroke(threads, WOOL, 1) + fill(
            oval(x, 179, 1.7, 1.3), darken(WOOL, 0.1)
        )


@picture("carpet_1.png", 272, 388, centred=True)
def carpet():
    dice = random.Random(2)
    rug = box(-131, -177, 262, 354, 4)
    field = box(-100, -146, 200, 292)
    knots = stroke("M0.4 0.4L1.5 2L2.6 0.4", "#8a7350", 0.5, 0.2)
    corner = group(
        fill(star(0, 0, 44, 35, 16, rounding=6), STRAW, 0.55),
        stroke(star(0, 0, 49, 39, 16, rounding=7), SAGE, 1.2),
        _rosette(29, 12, ROSE, WOOL),
    )
    sprigs = [
        (x, y) for row, y in enumerate(range(-120, 121, 24)) for x in range(-72 - 18 * (row % 2), 91, 36)
    ]
    return group(
        cast_shadow(rug, dx=0.8, dy=1.6, blur=1.2, opacity=0.55),
        _fringe(dice),
        place(_fringe(dice), turn=180),
        fill(rug, WOOL),
        stroke(box(-114, -160, 228, 320), SAGE, 19, stroke_linejoin="miter"),
        stroke(box(-126, -172, 252, 344) + box(-102, -148, 204, 296), ROSE, 1.8),
        (place(_garland(8, 28.5), 0, y) for y in (-160, 160)),
        (place(_garland(11, 320 / 11), x, 0, 90) for x in (-114, 114)),
        clipped(
            field,
            group(
                (
                    place(_sprig(SAGE), x, y + 4, -90, opacity=0.55)
                    for x, y in sprigs
                    if (x / 78) ** 2 + (y / 112) ** 2 > 1 and abs(x) + abs(y) < 185
                ),
                (place(corner, x, y) for x in (-100, 100) for y in (-146, 146)),
                _medallion(),
                opacity=0.68,
            ),
        ),
        fill(rug, tiled(knots, 3, 2)),
        noise(rug, "#b39b72", (0.05, 0.5), 0.1),
        fill(rug, radial((0.5, SEAM, 0), (1, SEAM, 0.15), centre=(0.42, 0.42), radius=0.78)),
        stroke(
            box(-129.5, -175.5, 259, 351, 3),
            darken(WOOL, 0.22),
            2.4,
            stroke_dasharray="0.7 1.3",
            stroke_linecap="butt",
        ),
        stroke(rug, SEAM, 0.8, 0.7),
    )
