"""The things that stand for the game wherever it signs its name: a crown, a splat, a mallet, a ribbon."""

import math
import random

from ..kit.lettering import text_shape
from ..kit.look import LINE, ball, gloss, inked, solid
from ..kit.materials import wood_grain
from ..kit.palette import CREAM, GOLD, INK, LIME, RED, SKY, STEEL, WOOD, WOOD_LIGHT, darken, lighten
from ..kit.shapes import blob, box, oval, polar, polygon, taper
from ..kit.svg import fill, group, linear, place, stroke


def crown(line=LINE):
    """The crown of the swarm, 40 wide, standing on the origin."""
    tips = [(-21, -22), (0, -29), (21, -22)]
    points = "M-16 -3L-21 -22Q-15 -14 -9 -13Q-3 -18 0 -29Q3 -18 9 -13Q15 -14 21 -22L16 -3Z"
    return group(
        inked("M-14 -8L-11 -23L-3 -13H3L11 -23L14 -8Z", darken(GOLD, 0.35), line),
        solid(points, GOLD, line=line, depth=1.6),
        solid("M-18 -7Q0 -3 18 -7L17 0Q0 5 -17 0Z", GOLD, line=line, depth=1),
        (ball(x, y, 3, 3, GOLD, line=line * 0.8) for x, y in tips),
        solid(polygon([(0, -16), (4, -11), (0, -6), (-4, -11)]), RED, line=line * 0.7, depth=0.7),
        (ball(x, -1.7, 1.7, 1.7, SKY, line=line * 0.5) for x in (-10, 10)),
    )


def splat(rx, ry, seed, arms=13, colour=LIME, line=LINE):
    """A comic splash about the origin, with drops flying off its longest arms."""
    dice = random.Random(seed)

    def at(reach, bearing):
        x, y = polar(reach, bearing)
        return x * rx, y * ry

    rim, drops, step = [], [], 360 / arms
    for arm in range(arms):
        bearing = step * (arm + dice.uniform(-0.1, 0.1))
        size = min(rx, ry) * dice.uniform(0.075, 0.125)
        tip = at(dice.uniform(0.82, 0.92), bearing)
        outwards = math.degrees(math.atan2(tip[1], tip[0]))
        neck = polar(-size * 1.8, outwards, tip)
        rim += [at(0.66, bearing - step / 2), polar(size * 0.75, outwards - 90, neck)]
        rim += [polar(size, outwards + angle, tip) for angle in (-90, -45, 0, 45, 90)]
        rim += [polar(size * 0.75, outwards + 90, neck)]
        if dice.random() < 0.55:
            drops.append(ball(*at(0.92, bearing + step / 2), size / 2, size / 2, colour, line=line * 0.8))
    return group(solid(blob(rim), colour, line=line, depth=min(rx, ry) * 0.04), drops)


def mallet(length=60, line=LINE):
    """A wooden mallet with its head on the origin and its handle hanging straight down."""
    barrel = "M-21 -12Q0 -17 21 -12Q24 0 21 12Q0 17 -21 12Q-24 0 -21 -12Z"
    hoops = (inked(box(x, -18, 5.5, 36), linear(lighten(STEEL, 0.7), STEEL), line * 0.7) for x in (-18, 12.5))
    grip = stroke("".join(f"M-5 {length - 4 * turn}l10 -2" for turn in range(1, 5)), darken(RED, 0.5), 0.7)
    return group(
        solid(taper([(0, -16), (0, length - 4)], [6.5, 7]), WOOD_LIGHT, line=line, depth=1),
        solid(box(-4.6, length - 21, 9.2, 22, 3.5), RED, grip, line=line, depth=1),
        solid(barrel, WOOD, wood_grain(-24, -16, 48, 32, WOOD, seed=4, knots=0), hoops, line=line, depth=3),
        gloss(0, -9, 7, 1.6, turn=0, opacity=0.7),
    )


def ribbon(words, width, size, colour=RED):
    """A swallow-tailed banner about the origin, bowed gently upwards."""
    half, top, bottom = width / 2, -size * 0.75, size * 0.75
    sag, drop = width * 0.035, size * 0.45
    tail_outline = [(-8, top), (17, top + 3), (11, 2), (16, bottom + 3), (-8, bottom)]
    tail = group(
        place(solid(polygon(tail_outline), darken(colour, 0.2), depth=1), half, sag + drop),
        place(inked(polygon([(0, 0), (-8, drop), (-8, -2)]), darken(colour, 0.6)), half, sag + bottom),
    )
    band = f"M{-half} {top + sag}Q0 {top - sag} {half} {top + sag}V{bottom + sag}"
    band += f"Q0 {bottom - sag} {-half} {bottom + sag}Z"
    letters = text_shape(words, 0, 0, size, spacing=0.4, max_width=width - 12, arch=half**2 / (2 * sag))
    return group(
        tail,
        place(tail, scale=(-1, 1)),
        solid(band, colour, depth=1.2, paint=linear(lighten(colour, 0.15), darken(colour, 0.1))),
        stroke(letters, INK, size * 0.17),
        fill(letters, CREAM),
    )


def sweat_drop(x, y, size, turn=0):
    """A bead of sweat whose point is upwards before it is turned."""
    drop = inked("M0 -6Q4 0 3.4 2.4A3.5 3.5 0 0 1 -3.4 2.4Q-4 0 0 -6Z", lighten(SKY, 0.3), 1)
    return place(drop + fill(oval(-1.2, 1.6, 0.8, 1.3), CREAM), x, y, turn, size / 6)
