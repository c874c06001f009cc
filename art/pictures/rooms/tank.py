"""The bugs' tank, which drives down the screen with its crew of four at the portholes."""

import random
from functools import partial

from ..effects.flames import blaze, ember
from ..effects.puffs import DARK_SMOKE, cloud, plume, scorch
from ..kit.eyes import eyes
from ..kit.look import ball, glow, gloss, inked, solid
from ..kit.materials import nail
from ..kit.palette import BRASS, CREAM, INK, RED, SHADOW, STEEL, WHITE, YELLOW, darken, lighten, mix
from ..kit.shapes import box, lump, oval, polar, polygon, polyline, star
from ..kit.svg import blurred, clipped, drop_shadow, fill, group, linear, masked, place, radial, stroke
from ..registry import picture, register
from ..tools.parts import GUNMETAL, polished
from .daylight import cast_shadow
from .garden import SAND, SOIL

ARMOUR = "#6f9140"
SOOT = "#3a3238"
TRACK_X = 54
LINK = 12
HULL = polygon([(-42, -76), (42, -76), (49, -60), (49, 46), (36, 68), (-36, 68), (-49, 46), (-49, -60)], 6)
TURRET_Y = -8


def _pipe(shape, colour):
    return solid(shape, colour, paint=polished(colour, across=True), depth=0.8)


def _track(x, roll, paint):
    belt = box(x - 16, -82, 32, 152, 11)
    links = (
        inked(box(x - 17, y, 34, LINK - 2.4, 2), linear(lighten(GUNMETAL, 0.35), darken(GUNMETAL, 0.2)), 0.8)
        + stroke(polyline([(x - 12, y + 3), (x, y + 6.5), (x + 12, y + 3)]), INK, 1.6, 0.55)
        for y in range(-96 + roll, 72, LINK)
    )
    curvature = linear((0, SHADOW, 0.65), (0.13, SHADOW, 0), (0.85, SHADOW, 0), (1, SHADOW, 0.7))
    return group(
        fill(belt, INK),
        clipped(belt, links, fill(belt, curvature)),
        stroke(belt, INK, 1.6),
        solid(box(x - 17, -30, 34, 44, 5), darken(paint, 0.12), depth=1.5),
        (nail(x * 1.2, y, 1.6, STEEL) for y in (-23, -8, 7)),
    )


def _porthole(x, y, mood):
    return group(
        solid(oval(x, y, 11), BRASS, depth=0.9),
        inked(oval(x, y, 8.2), "#1b1016", 0.8),
        place(eyes(3.7, mood, lid="#1b1016"), x, y) if mood else None,
    )


def _hull(paint, mood, lamps):
    dice = random.Random(3)
    camouflage = (
        fill(
            lump(dice.uniform(-48, 48), dice.uniform(-76, 66), dice.uniform(7, 14), seed, 0.4),
            darken(paint, 0.3) if seed % 2 else lighten(paint, 0.3),
            0.6,
        )
        for seed in range(20)
    )
    teeth = polygon(
        [(-30, 56), *((x, 65 if x % 10 else 57) for x in range(-25, 26, 5)), (30, 56), (30, 54), (-30, 54)]
    )
    return group(
        (_pipe(box(x - 5, -87, 10, 16, 2.5), STEEL) for x in (-26, 26)),
        solid(
            HULL,
            paint,
            camouflage,
            stroke("M-49 -42H49M-49 49H49", INK, 0.9, 0.6),
            inked(box(-31, 54, 62, 16), darken(RED, 0.3), 0.8),
            inked(teeth, CREAM, 0.7),
            depth=3,
        ),
        inked(box(-16, -71, 32, 23, 3), darken(paint, 0.6), 1),
        (inked(box(-13.5, y, 27, 3, 1.5), lighten(paint, 0.15), 0.5) for y in (-68.5, -63.5, -58.5, -53.5)),
        (nail(x, y, 1.5, STEEL) for x in (-43, 43) for y in range(-36, 24, 14)),
        (_porthole(x, y, mood) for x in (-31, 31) for y in (-58, 35)),
        (
            ball(x, 58, 5.5, 5.5, YELLOW if lamps else SOOT, line=1.1)
            + (glow(x, 60, 13, "#fff3a0", 0.5) if lamps else "")
            for x in (-39, 39)
        ),
    )


def _commander(mood):
    helmet = "M-15 -2A15 15 0 0 1 15 -2Q0 -6 -15 -2Z"
    return group(
        stroke("M-8 -13Q-12 -24 -19 -24M8 -13Q12 -24 19 -24", INK, 1.6),
        (ball(x, -24, 2.6, 2.6, RED, line=0.8) for x in (-19, 19)),
        ball(0, 1, 14, 13.5, RED),
        place(eyes(5.2, mood, lid=darken(RED, 0.2)), 0, 3),
        stroke("M-4 11.500Q0 9.5 4 11.5", INK, 1.2),
        solid(helmet, darken(ARMOUR, 0.15), depth=1),
        fill(star(0, -10, 4.4, 1.9), YELLOW),
    )


def _turret(paint, mood):
    """About its own pivot, with the gun pointing down."""
    return group(
        _pipe(box(-7, 30, 14, 58), mix(GUNMETAL, paint, 0.3)),
        _pipe(box(-9, 52, 18, 6, 2), mix(YELLOW, paint, 0.2)),
        _pipe(box(-11, 80, 22, 15, 4), GUNMETAL),
        fill(oval(0, 92, 7, 2), INK),
        _pipe(box(-14, 24, 28, 20, 5), darken(paint, 0.1)),
        solid(oval(0, 0, 34, 33), lighten(paint, 0.1), depth=4),
        (nail(*polar(28, bearing), 1.5, STEEL) for bearing in range(15, 375, 30)),
        gloss(-17, -20, 8, 2.6, -40, 0.6),
        solid(oval(0, 0, 21), GUNMETAL, depth=1),
        inked(oval(0, 0, 17), "#1b1016", 1),
        _commander(mood) if mood else None,
    )


def _dent(x, y, radius):
    hole = star(x, y, radius, radius * 0.55, 6, x, 0.5)
    return scorch(x, y, radius * 2.6, x, 0.6) + stroke(hole, lighten(STEEL), 2.6) + fill(hole, INK)


def _tracks_and_hull(paint, roll, mood, lamps=True):
    return group(
        cast_shadow(box(-69, -80, 138, 150, 12), dx=1, dy=5, blur=1.8, opacity=0.5),
        (_track(x, roll, paint) for x in (-TRACK_X, TRACK_X)),
        drop_shadow(_hull(paint, mood, lamps), dx=0, dy=1, blur=2, opacity=0.6),
    )


def driving(frame, damaged=False):
    paint = mix(ARMOUR, SOOT, 0.22) if damaged else ARMOUR
    mood = "worried" if damaged else "angry"
    rattle = (-1) ** frame * (1.4 if damaged else 0.35)
    fire = blaze([(-8, -54, 15, 20, 0, -0.2), (7, -53, 18, 28, 0.4, 0.1)], frame / 2, 1)
    return group(
        _tracks_and_hull(paint, frame * LINK // 2, mood),
        (_dent(*dent) for dent in [(-40, 8, 6), (52, -12, 5.5), (17, 52, 4.5), (-55, -48, 5)])
        if damaged
        else None,
        (plume(14, -58, 9 + frame, frame, DARK_SMOKE), fire) if damaged else None,
        drop_shadow(
            place(
                _turret(paint, mood) + (_dent(23, 14, 4.5) if damaged else ""),
                0,
                TURRET_Y,
                rattle + (9 if damaged else 0),
            ),
            dx=2,
            dy=2.5,
            blur=1.4,
        ),
    )


for number in range(2):
    register(f"tank_move_{number + 1}.png", 150, 185, partial(driving, number), centred=True)
    register(f"tank_affected_{number + 1}.png", 150, 185, partial(driving, number, True), centred=True)


@picture("tank_destroyed.png", 150, 185, centred=True)
def wreck():
    paint = mix(ARMOUR, SOOT, 0.68)
    crater = star(-4, -14, 33, 22, 9, 10, 1)
    flag = "M0 -40Q10 -45 17 -39T32 -40L30 -21Q22 -16 15 -21T0 -22Z"
    flames = [(-24, -14, 20, 34, 0.1, -0.2), (-8, -16, 26, 52, 0.5, 0), (-18, -4, 18, 22, 0.8, 0)]
    return group(
        place(scorch(0, 0, 74, 4), scale=(1, 1.22)),
        (place(_track(side * TRACK_X, 0, paint), 0, 4 * side, -5 * side, 0.92) for side in (-1, 1)),
        place(_hull(paint, "dead", False), turn=-4, scale=0.95),
        scorch(-4, -14, 58, 7),
        stroke(crater, STEEL, 3.5),
        inked(crater, radial("#ff7a14", "#5a1408", INK)),
        (_dent(*dent) for dent in [(-38, 14, 6), (50, -42, 6), (-8, 46, 5)]),
        plume(-12, -36, 16, 4, DARK_SMOKE),
        blaze(flames, 0),
        drop_shadow(place(_turret(paint, "dizzy"), 20, 12, 32, 0.82), dx=2, dy=3),
        place(stroke("M0 0V-41", INK, 2) + solid(flag, WHITE, depth=1), 33, 2, 12),
        (ember(x, y, 1.3) for x, y in [(-44, -50), (16, -66), (-34, -70), (12, -40)]),
    )


@picture("tank_shadow.png", 150, 66, centred=True)
def wake():
    """Ruts and dust. Its lower half lies over the back of the tank, so it is nearly clear there."""
    prints = "".join(
        polyline([(x - 12, y), (x, y + 3.5), (x + 12, y)])
        for x in (-TRACK_X, TRACK_X)
        for y in range(-31, 8, 8)
    )
    beds = "".join(box(x - 15, -33, 30, 44) for x in (-TRACK_X, TRACK_X))
    fading = fill(box(-75, -33, 150, 66), linear((0, WHITE, 0), (0.55, WHITE, 1)))
    dust = [(-9, 4, 6), (0, -1, 8), (9, 5, 6.5), (-2, 9, 6), (12, -7, 3), (-12, -6, 2.4)]
    dusty = lighten(SAND, 0.35)
    return group(
        masked(fading, fill(beds, darken(SOIL), 0.3), stroke(prints, darken(SOIL, 0.55), 3, 0.6)),
        group(
            blurred(
                0.6,
                (
                    place(cloud(dust, dusty, 0.5, SOIL), side * TRACK_X, 3, scale=(side, 1))
                    for side in (-1, 1)
                ),
            ),
            opacity=0.8,
        ),
    )
