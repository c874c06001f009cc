"""Pip's house and the garden round it, seen from the side."""

import itertools
import random

from ..kit.look import ball, glow, inked, solid, sparkle
from ..kit.palette import CREAM, GOLD, INK, LEAF, LIME, PINK, RED, SKY, TEAL, WHITE, YELLOW, darken, lighten
from ..kit.palette import mix
from ..kit.shapes import between, box, curve, lump, oval, polar, polygon, taper
from ..kit.svg import fill, group, linear, place, stroke
from ..rooms.foliage import BARK, bough, leaf
from .comic import PANEL_WIDTH

PARTY_COLOURS = (RED, YELLOW, TEAL, PINK, SKY)
_STONE = "#f0d6a4"
_ROOF = "#d9523a"


def _window(x, y, glass):
    pane = box(x - 12, y - 14, 24, 28, 2)
    return group(
        (solid(box(x + left, y - 14, 8, 28, 1), TEAL, depth=0.8, line=1) for left in (-20, 12)),
        inked(pane, linear(lighten(glass, 0.5), glass)),
        stroke(f"M{x} {y - 13}V{y + 13}M{x - 11} {y}H{x + 11}", WHITE, 1.8),
        solid(box(x - 15, y + 13, 30, 6, 1.5), BARK, depth=0.8, line=1),
        (ball(x + dx, y + 12, 2.6, 2.6, PINK, line=0.7) for dx in (-10, -3.5, 3.5, 10)),
    )


def attic_window(glass):
    """In its place on the house. It is the last one lit at night."""
    return inked(oval(0, -96, 11), glass, 1.6) + stroke("M0 -106V-86M-10 -96H10", INK, 1.1)


def house():
    """About 170 wide and 145 tall, standing on the origin."""
    boards = stroke("".join(f"M-70 {y}H70" for y in range(-120, 0, 9)), darken(CREAM, 0.2), 0.7)
    tiles = stroke("".join(f"M{x} -150V-50" for x in range(-84, 85, 8)), darken(_ROOF, 0.35), 0.9)
    bricks = stroke("M36 -130H58M36 -122H58M36 -114H58M46 -130V-122M42 -122V-114", darken(_ROOF, 0.5), 0.7)
    roof = polygon([(-88, -66), (0, -146), (88, -66), (76, -58), (0, -122), (-76, -58)], 4)
    return group(
        solid(box(38, -136, 17, 44), darken(_ROOF, 0.1), bricks)
        + solid(box(35, -141, 23, 7, 2), CREAM, depth=1),
        solid(polygon([(-68, 0), (-68, -70), (0, -130), (68, -70), (68, 0)]), CREAM, boards, depth=3),
        stroke("M-66 -62L0 -117L66 -62", darken(GOLD, 0.4), 7, 0.22),
        solid(roof, _ROOF, tiles, line=1.6),
        attic_window(SKY),
        (_window(x, -40, SKY) for x in (-41, 41)),
        solid("M-14 0V-38Q0 -58 14 -38V0Z", RED, stroke("M-5 0V-48M5 0V-48", darken(RED), 0.8)),
        ball(8, -21, 1.9, 1.9, GOLD, line=0.7),
    )


def _foliage(x, y, rx, ry, colour):
    """A scalloped mass of leaves."""
    dice = random.Random(x + y)
    lobes = max(7, round((rx + ry) / 4))
    rim = [polar(dice.uniform(0.9, 1), 360 * lobe / lobes) for lobe in range(lobes)]
    points = [f"{x + dx * rx:.1f} {y + dy * ry:.1f}" for dx, dy in rim]
    bulge = (rx + ry) * 1.8 / lobes
    shape = f"M{points[-1]}" + "".join(f"A{bulge:.1f} {bulge:.1f} 0 0 1 {point}" for point in points) + "Z"
    spots = [polar(dice.uniform(0.2, 0.85), dice.uniform(0, 360)) for _ in range(lobes)]
    leaves = (
        stroke(f"M{x + dx * rx - 3:.1f} {y + dy * ry:.1f}q1.5 3 3 0q1.5 3 3 0", tone, 0.9)
        for dx, dy in spots
        for tone in [darken(colour, 0.3) if dx + dy > -0.2 else lighten(colour, 0.5)]
    )
    paint = linear(mix(colour, LIME, 0.6), colour, darken(colour, 0.15))
    return solid(shape, colour, leaves, line=1.2, depth=ry * 0.16, paint=paint)


def tree(colour=LEAF):
    """About 130 tall, standing on the origin."""
    apples = (ball(x, y, 3.4, 3.4, RED, line=0.9) for x, y in ((-26, -88), (8, -108), (29, -72), (-12, -66)))
    return group(
        bough([(0, -4), (2, -30), (-1, -60)], [18, 13, 12]),
        _foliage(0, -92, 42, 36, darken(colour, 0.08)),
        _foliage(24, -70, 25, 19, colour) + _foliage(-20, -68, 28, 20, colour),
        apples,
    )


def bush(x, y, size, colour=LEAF):
    return _foliage(x, y - size * 0.45, size * 1.35, size * 0.85, colour)


def fair_cloud(x, y, size, colour=WHITE):
    puffs = "".join(oval(dx, dy, r) for dx, dy, r in ((-14, -7, 9), (0, -12, 13), (15, -6, 8)))
    return place(fill(puffs + box(-30, -7, 60, 10, 5), colour), x, y, scale=size, opacity=0.85)


def hill(heights, top_colour, foot_colour, line=0):
    """Ground whose skyline passes through evenly spread heights from one side of the panel to the other."""
    skyline = [(-4 + (PANEL_WIDTH + 8) * index / (len(heights) - 1), y) for index, y in enumerate(heights)]
    shape = curve(skyline) + f"V{max(heights) + 220}H-4Z"
    paint = linear(
        top_colour, foot_colour, start=(0, min(heights)), end=(0, max(heights) + 80), in_points=True
    )
    return inked(shape, paint, line)


def fence(left, right, y, height, colour=CREAM):
    pitch, half = height * 0.42, height * 0.14
    picket = polygon(
        [(-half, 0), (-half, -height * 0.82), (0, -height), (half, -height * 0.82), (half, 0)], 1
    )
    rails = (
        inked(box(left, y - height * up, right - left, half), darken(colour, 0.2), 1) for up in (0.3, 0.68)
    )
    pickets = (
        place(solid(picket, colour, line=1, depth=1), left + pitch * index, y, (index * 7) % 5 - 2)
        for index in range(int((right - left) / pitch) + 1)
    )
    return group(rails, pickets)


def flagstones(x, top, bottom):
    """A garden path that widens towards the reader."""
    rows = itertools.cycle([(-1, 0, 1), (-0.52, 0.52)])
    slabs, y, size = [], top, 9
    while y < bottom:
        slabs += [
            place(
                solid(lump(0, 0, size / 2, y + column, 0.1, 7), _STONE, line=0.8, depth=size / 24),
                x + column * size,
                y,
                scale=(1, 0.42),
            )
            for column in next(rows)
        ]
        y, size = y + size * 0.49, size * 1.135
    return group(slabs)


def tufts(top, bottom, count, colour, seed):
    """Grass scattered over a lawn, taller as it comes nearer."""
    dice = random.Random(seed)
    blades = []
    for _ in range(count):
        x, near = dice.uniform(0, PANEL_WIDTH), dice.random()
        y, tall = top + (bottom - top) * near, 3.5 + 5 * near
        blades += [
            taper([(x + lean, y), (x + lean * 3, y - tall + abs(lean))], [1.6, 0.2])
            for lean in (-1.4, 0, 1.4)
        ]
    return fill("".join(blades), colour)


def daisy(x, y, size, colour=WHITE):
    petals = (
        place(inked(oval(size * 0.62, 0, size * 0.42, size * 0.24), colour, 0.9), x, y, turn)
        for turn in range(0, 360, 45)
    )
    return group(petals, ball(x, y, size * 0.34, size * 0.34, GOLD, line=0.9))


def undergrowth(x, y, size, bearings, colour=darken(LEAF, 0.25)):
    """A fan of leaves right in front of the reader."""
    return group(
        leaf(x, y, size * (1 - 0.18 * (index % 2)), bearing, lighten(colour, 0.12 * (index % 3)), 0.2, 1.3)
        for index, bearing in enumerate(bearings)
    )


def moon(x, y, radius):
    craters = "".join(
        oval(x + dx * radius, y + dy * radius, r * radius)
        for dx, dy, r in ((-0.35, -0.2, 0.2), (0.3, 0.35, 0.26), (0.35, -0.4, 0.12))
    )
    return glow(x, y, radius * 2.6, CREAM, 0.4) + fill(oval(x, y, radius), CREAM) + fill(craters, GOLD, 0.3)


def stars(width, height, count, seed):
    dice = random.Random(seed)
    spots = [(dice.uniform(0, width), dice.uniform(0, height), dice.uniform(0.5, 1.1)) for _ in range(count)]
    return group(
        sparkle(x, y, 4, CREAM) if size > 1 else fill(oval(x, y, size), CREAM) for x, y, size in spots
    )


def firework(x, y, radius, colour):
    streaks = "".join(
        taper(
            [polar(radius * near, bearing + shift, (x, y)), polar(radius * far, bearing + shift, (x, y))],
            [0.3, radius * 0.075],
        )
        for near, far, shift in ((0.15, 0.55, 12), (0.45, 0.9, 0))
        for bearing in range(0, 360, 24)
    )
    sparks = "".join(
        oval(*polar(radius * 1.02, bearing, (x, y)), radius * 0.035) for bearing in range(12, 360, 24)
    )
    return glow(x, y, radius * 1.2, colour, 0.45) + fill(streaks, lighten(colour, 0.45)) + fill(sparks, WHITE)


def bunting(start, end, sag, count):
    def along(share):
        x, y = between(start, end, share)
        return x, y + sag * 4 * share * (1 - share)

    flags = []
    for index in range(count):
        left, right = along((index + 0.1) / count), along((index + 0.9) / count)
        tip = polar(17, 90, between(left, right))
        flags.append(solid(polygon([left, right, tip]), PARTY_COLOURS[index % 5], line=1, depth=1))
    return group(flags, stroke(curve(along(step / 8) for step in range(9)), INK, 1.2))


def confetti(top, bottom, count, seed):
    dice = random.Random(seed)
    return group(
        place(
            fill(box(-2, -1.1, 4, 2.2), dice.choice(PARTY_COLOURS)),
            dice.uniform(0, PANEL_WIDTH),
            dice.uniform(top, bottom),
            dice.uniform(0, 180),
        )
        for _ in range(count)
    )
