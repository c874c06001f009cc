"""What is left on the floor for a moment. It is comic, never gory."""

import random

from ..kit.eyes import eye, eyes
from ..kit.look import contact_shadow, gloss, glow, inked, solid, tube
from ..kit.materials import nail
from ..kit.palette import BRASS, GOLD, INK, LIME, ORANGE, PINK, STEEL, WHITE, YELLOW, darken, lighten
from ..kit.shapes import blob, box, lump, oval, polar, polygon, polyline
from ..kit.svg import fill, group, linear, place, radial, stroke
from ..registry import picture
from ..effects.puffs import curl
from .anatomy import FINE, SIDES, bow, limb, on_side, seam
from .armoured import GUNMETAL, sardine, tin_key, tin_label
from .machines import cog


def splat(radius, colour, seed, arms=7):
    """A wet, lopsided puddle with fat arms, and drops flung beyond the short ones."""
    dice = random.Random(seed)
    rim, drops = [], ""
    for arm in range(arms):
        bearing = 360 * (arm + dice.uniform(-0.18, 0.18)) / arms
        long = arm % 2 == 0
        reach = radius * (dice.uniform(0.92, 1) if long else dice.uniform(0.72, 0.78))
        half = dice.uniform(7, 13)
        rim += [polar(reach * r, bearing + half * side) for r, side in ((0.9, -1), (1, 0), (0.9, 1))]
        rim.append(polar(radius * dice.uniform(0.54, 0.62), bearing + 180 / arms))
        if not long:
            drops += oval(*polar(radius * 0.93, bearing + 14), radius * dice.uniform(0.06, 0.09))
    edge = darken(colour, 0.6)
    shape = blob(rim)
    return group(
        solid(shape, colour, line=0, depth=radius * 0.07, paint=radial(lighten(colour, 0.4), colour)),
        stroke(shape, edge, 0.9),
        fill(drops, colour, stroke=edge, stroke_width=0.7),
    )


@picture("smashed.png", 30, 31, centred=True)
def smashed():
    twigs = [
        [(-5, -4), (-9, -9), (-12.6, -8.4)],
        [(4, 3), (7.4, 7), (12, 7.4)],
        [(3, -5), (6, -10.6), (10, -11.4)],
    ]
    return group(
        stroke("".join(polyline(twig) for twig in twigs), INK, 1.3),
        splat(14.2, LIME, seed=4),
        gloss(-2, -5.6, 2.4, 0.9, turn=-15),
        inked(box(0, 4, 3, 4, 1.5), PINK, 0.6),
        stroke("M-3.4 4.6Q-1.6 3.2 0 4.2T4 4", INK, 0.8),
        place(eye(3.2, "dead"), -3.2, -0.8, -12),
        place(eye(2.6, "dead"), 3.2, -0.2, 15),
    )


@picture("smashed_2.png", 30, 31, centred=True)
def scrap():
    """Of the iron bug and the robot: a puddle of oil and spare parts."""
    gear = solid(cog(6.8), BRASS, line=FINE, depth=0.7) + inked(oval(0, 0, 1.9), GUNMETAL, 0.7)
    nut = solid(polygon(polar(3.5, 60 * side) for side in range(6)), STEEL, line=0.8, depth=0.5) + fill(
        oval(0, 0, 1.3), INK
    )
    coil = polyline((2.2 * (-1) ** turn, 1.5 * turn) for turn in range(7))
    plate = solid(
        polygon([(-12, -5), (-6, -12), (1, -10), (-1.5, -6), (1, -2), (-7, 1)], 0.6),
        STEEL,
        line=FINE,
        depth=0.9,
    )
    return group(
        splat(14.2, "#565078", seed=9),
        place(tube(coil, lighten(STEEL), 0.8, 0.5), 4, -4, -140),
        plate + nail(-6.4, -7.6, 1.1) + nail(-7.6, -3, 1.1),
        place(gear, 4, 4.5),
        place(nut, -6, 7, 15),
    )


@picture("poisoned.png", 31, 31, centred=True)
def poisoned():
    """Green, belly up and feet in the air. Upright, because the game turns it a quarter less than the bug."""
    sickly, fumes = "#a9d94a", "#b65cf0"
    curled = [
        [(4, -6), (10, -8.5), (8.5, -12)],
        [(5, -3), (11.6, -3.4), (11.4, -7)],
        [(5, 0), (11, 2.4), (12.4, -0.6)],
    ]
    belly = stroke("".join(bow(7, y, -0.8) for y in (-8, -5, -2)), darken(sickly, 0.4), 0.7)
    bubbles = (
        inked(oval(x, y, r), lighten(fumes, 0.45), 0.6) + fill(oval(x - r * 0.3, y - r * 0.3, r * 0.3), WHITE)
        for x, y, r in ((-11.5, 9, 2.4), (11, 10, 1.9), (-3, -13.4, 1.4), (13, 6, 1.1))
    )
    return group(
        solid(lump(0, 0.5, 13, seed=2, roughness=0.1, corners=11), fumes, line=0.8, depth=1),
        solid(oval(0, -3.5, 7.4, 8), lighten(sickly, 0.35), belly, line=1.1, depth=1.2),
        (limb(on_side(leg, side), darken(sickly, 0.3), 1.4) for leg in curled for side in SIDES),
        solid(oval(0, 6, 7.2, 5.8), sickly, line=1.1, depth=1),
        inked(box(0, 9, 3.4, 4.8, 1.7), PINK, 0.7),
        stroke("M-2.6 9.4Q0 8.4 3.8 9.2", INK, FINE),
        place(eyes(2.9, "dead"), 0, 4.4),
        bubbles,
    )


@picture("burned.png", 31, 29, centred=True)
def burned():
    """A bug done to a crisp: a sooty shell split by glowing cracks, legs curled up, a last curl of smoke."""
    soot, char, ember = "#3b3440", "#5d5463", "#ff6a1e"
    curled = [
        [(5.5, -4), (10.6, -6.4), (10.4, -9.6)],
        [(6.4, 0), (12, 0.6), (12.6, -2.6)],
        [(5.8, 4), (10.6, 7), (9.4, 9.8)],
    ]
    shell = oval(0, -2.2, 8.6, 9.2)
    cracks = (
        "M0 -11L0.6 -6.6L-2.4 -3.4L-0.6 0.4L-3.6 4.6"
        "M0.6 -6.6L4.6 -5M-0.6 0.4L3.8 2.6L5.6 -0.8M-2.4 -3.4L-6.4 -4.6"
    )
    glowing = stroke(cracks, ember, 1.5) + stroke(cracks, YELLOW, 0.55)
    embers = (
        glow(x, y, 2.2, ember) + fill(oval(x, y, 0.6), YELLOW)
        for x, y in ((-9.6, 10.4), (10.4, 11), (-11.4, 2))
    )
    smoke = group(
        fill(curl(4.6, 200, 1, 1.4), "#d6d0dc", 0.9),
        fill(oval(-1.4, -13, 2.2), "#a9a2b4", 0.7),
        fill(oval(1.8, -13.8, 1.5), "#c3bdcc", 0.6),
    )
    tongues = (
        "M-3.6 -7.6C-4.8 -10 -3 -11.2 -2.6 -13L-1.4 -10.6C-0.8 -12 0 -12.6 1.2 -13.4C1 -11.2 3.6 -9.6 2 -7.4Z"
    )
    return group(
        contact_shadow(0, 3, 13, 10, opacity=0.6),
        fill(oval(0, 2, 13.4, 11.4), "#2a2430", 0.35),
        (limb(on_side(leg, side), INK, 1.3) for leg in curled for side in SIDES),
        solid(shell, char, glowing, depth=1.6, paint=radial(lighten(char, 0.25), soot)),
        stroke("M0 -11.4V6.8", INK, 0.8),
        gloss(-3.4, -7, 2.2, 1, opacity=0.35),
        solid(oval(0, 8.4, 5.6, 4.4), soot, line=1.1, depth=0.8),
        place(eyes(2.2, "dead"), 0, 8.2),
        place(smoke, 8.4, -6),
        inked(tongues, linear(ORANGE, YELLOW, WHITE), 0.7),
        embers,
    )


@picture("sardeen_iron_smashed.png", 69, 57, centred=True)
def crushed_tin():
    """Upright, as the tin is when it walks down the room."""
    rim = [
        (-27, -15),
        (-18, -23),
        (-5, -18),
        (9, -24),
        (25, -19),
        (22, -6),
        (28, 6),
        (22, 18),
        (6, 15),
        (-7, 21),
        (-24, 17),
        (-21, 2),
    ]
    hollow = polygon([(x * 0.84, y * 0.8) for x, y in rim], 2)
    lid = polygon(
        [
            (-23, -11),
            (-6, -8),
            (8, -13),
            (22, -9),
            (19, 2),
            (22, 10),
            (7, 6),
            (1, 11),
            (-6, 5),
            (-21, 10),
            (-18, 0),
        ],
        1,
    )
    creases = seam(
        polyline([(-6, -8), (-2, -1), (-6, 5)]) + polyline([(8, -13), (10, -3), (7, 6)]), STEEL, 0.8
    )
    return group(
        place(
            fill(
                lump(0, 0, 23, seed=3, roughness=0.2, corners=22), GOLD, 0.55, stroke=BRASS, stroke_width=0.7
            ),
            scale=(1.24, 1),
        ),
        solid(polygon(rim, 2), STEEL, depth=1.6),
        inked(hollow, darken(GUNMETAL, 0.4), FINE),
        place(sardine(), 3, 11, -8, 0.8),
        place(solid(lid, STEEL, place(tin_label(), 0, -1.5), creases, depth=1), -1, -8, -5),
        place(tin_key(), -21, 16, 140),
    )
