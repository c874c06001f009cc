"""The clockwork toy, the thieving robot and the player's own spy."""

from ..kit.look import ball, gloss, glow, inked, solid, tube
from ..kit.materials import nail
from ..kit.palette import BLUE, CHARCOAL, CREAM, GOLD, INK, ORANGE, PINK, RED, SKY, STEEL, WHITE, YELLOW
from ..kit.palette import darken, lighten
from ..kit.shapes import box, curve, oval, polar, polygon, polyline, star, taper
from ..kit.svg import clipped, fill, group, linear, place, stroke
from .anatomy import (
    FINE,
    SIDES,
    both_sides,
    bow,
    feelers,
    legs,
    limb,
    on_side,
    plump,
    seam,
    swaying,
    swung,
    wave,
)
from .armoured import GUNMETAL
from .faces import face, laugh


def cog(radius):
    """The outline of a gear wheel."""
    tooth = (0.7, -15), (1, -9), (1, 9), (0.7, 15)
    return polygon(
        polar(radius * reach, bearing + turn) for bearing in range(0, 360, 45) for reach, turn in tooth
    )


def _wheel(x, y, width, length, colour, phase):
    """A tyre from above, its tread rolling down the page."""
    pitch = 3.6
    treads = "".join(
        polyline([(x - width, y + pitch * (step + phase)), (x + width, y + pitch * (step + phase))])
        for step in range(-5, 5)
    )
    tyre = box(x - width / 2, y - length / 2, width, length, width * 0.42)
    return solid(tyre, colour, stroke(treads, darken(colour, 0.55), 1.1), line=1.1, depth=0.9)


def _wind_up_key(turn):
    bows = oval(-6.4, 0, 5, 5.4) + oval(6.4, 0, 5, 5.4) + box(-4, -2.2, 8, 4.4)
    holes = inked(oval(-7, 0, 2) + oval(7, 0, 2), darken(SKY, 0.3), FINE)
    blades = (
        stroke(bows, INK, 2.2) + fill(bows, linear(lighten(YELLOW, 0.6), YELLOW, darken(GOLD, 0.1))) + holes
    )
    return place(fill(bows, INK, 0.3), 1.2, 2, turn) + place(blades, turn=turn) + nail(0, 0, 2.2, GOLD)


def toy_bug(phase=0, mood="open"):
    """A harmless tin toy: wheels, nursery colours and a turning key."""
    wedges = (
        fill(polygon([(0, -6), polar(30, 60 * index, (0, -6)), polar(30, 60 * index + 30, (0, -6))]), CREAM)
        for index in range(6)
    )
    rim = stroke(oval(0, -6, 15.6), PINK, 3.6) + stroke(oval(0, -6, 13.8), INK, 0.6)
    spring = [(4.5, 16), (8.5, 17), (7, 20), (11, 18.6), (13, 20)]
    return group(
        (tube(polyline([(-18, y), (18, y)]), STEEL, 1.6, FINE) for y in (-14, 4)),
        (_wheel(side * 19.6, y, 6.4, 13, RED, phase) for side in SIDES for y in (-14, 4)),
        solid(oval(0, -6, 16.6), SKY, wedges, rim, depth=2),
        gloss(-7, -16.5, 4, 1.5, turn=-32),
        place(_wind_up_key(15 + 180 * phase), 0, -7.5),
        feelers(spring, phase, YELLOW, size=2.1, width=1),
        solid(oval(0, 12.6, 10.4, 8.6), "#ffb3cf", depth=1.3),
        face(10.8, 3.9, mood, laugh, blush=True, look=(0.5 * wave(phase), 0.3), iris=BLUE),
    )


def _claw(gape):
    """A pincer that opens down the page."""
    finger = [(0, 0), (4, 3.2), (2, 8.6)]
    jaws = (
        solid(taper(on_side(swung(finger, -gape), side), [3.6, 3.8, 1.2]), ORANGE, line=FINE, depth=0.7)
        for side in SIDES
    )
    return group(jaws, nail(0, 0, 2.3, STEEL))


def robot_bug(phase=0, mood="angry"):
    """Square, blue and grabbing, with the blinking lamp that the remote control talks to."""
    lit = wave(phase) > 0
    arms = []
    for side in SIDES:
        arm = on_side(swung([(12, -1), (23, 1), (24, 11)], 7 * side * wave(phase)), side)
        arms += [
            limb(arm, STEEL, 3.6),
            nail(*arm[1], 2.3, GUNMETAL),
            place(_claw(8 + 14 * side * wave(phase)), *arm[2]),
        ]
    layout = [[(11, -15), (21, -19), (28, -18.5)], [(11, -9), (22, -10.5), (29, -7.5)]]
    hazard = "".join(polyline([(x, -15.5), (x + 5, -22.5)]) for x in range(-18, 16, 6))
    trim = (
        fill(box(-16, -23, 32, 6), YELLOW)
        + clipped(box(-16, -23, 32, 6), stroke(hazard, INK, 2.2))
        + seam("M-16 -17H16", BLUE)
    )
    vents = seam(
        "".join(polyline(on_side([(8.4, y), (11.6, y)], side)) for y in (-11, -8, -5) for side in SIDES), BLUE
    )
    lamp = "#ff5a3c" if lit else "#b4202a"
    if mood == "angry":
        optics = (
            fill(polygon(on_side([(1.6, 10.6), (7.6, 7.6), (7.2, 12.8), (2, 12.8)], side), 0.8), "#62fff0")
            for side in SIDES
        )
    else:
        optics = stroke(oval(-4.4, 10.4, 2) + oval(4.4, 10.4, 2), "#62fff0", 1.3)
    teeth = stroke("".join(polyline([(x, 16.4), (x, 19.2)]) for x in (-3, -1, 1, 3)), INK, 0.6)
    return group(
        legs(layout, phase, GUNMETAL, 2.8, stride=11, foot=ORANGE),
        arms,
        solid(box(-14.5, -22.5, 29, 26, 4.5), BLUE, trim, vents, depth=1.8),
        inked(oval(0, -8, 6.2), STEEL, FINE),
        ball(0, -8, 4.4, 4.4, lamp, line=FINE),
        lit and glow(0, -8, 9, "#ffb08a", 0.55),
        (solid(box(side * 12 - 2, 8, 4, 7, 1.2), ORANGE, line=FINE, depth=0.5) for side in SIDES),
        solid(box(-11.5, 3, 23, 18.5, 4.5), "#d5e2f0", depth=1.4),
        inked(box(-9.2, 5.8, 18.4, 8.8, 3), "#14244a", FINE),
        optics,
        inked(box(-5, 16.3, 10, 3, 1), YELLOW, 0.7),
        teeth,
    )


def _dynamite(phase):
    sticks = (solid(box(x - 2.9, -9, 5.8, 19, 1.8), RED, line=FINE, depth=0.9) for x in (-5.2, 5.2, 0))
    fuse = curve([(0, -8), (0.5, -12), (3.5, -14.5), (3, -18)])
    return group(
        tube(fuse, CREAM, 0.9, 0.6),
        sticks,
        inked(box(-8.6, -1.6, 17.2, 4, 0.8), CHARCOAL, FINE),
        inked(star(3, -18, 4.2 + 0.6 * wave(phase), 1.9, 7, 90 * phase), YELLOW, 0.6),
        fill(oval(3, -18, 1.4), WHITE),
    )


def spy_bug(phase=0):
    """On the player's side: hat, dark glasses, trench coat, and a present for the nearest tank."""
    coat, felt, skin = "#f3ead2", "#4c4660", "#8fd66a"
    tails = plump([(0, -24), (5, -28.5), (14.5, -25), (11.6, -12), (14, 1), (9, 10), (0, 12)])
    belt = stroke(bow(15, -13, -1), felt, 3.4)
    layout = [
        [(9, -15), (17.5, -18), (20, -24)],
        [(10, -6), (18, -7), (21.3, -3)],
        [(9, 2), (17.5, 5), (20, 12)],
    ]
    collar = (
        solid(
            polygon(on_side([(3, 5), (15, 5.5), (12, 21), (6, 20)], side), 1.2),
            lighten(coat, 0.2),
            line=1.1,
            depth=0.9,
        )
        for side in SIDES
    )
    lens = [(0.8, 20.4), (9.4, 19.6), (8.4, 26), (2.2, 26)]
    glasses = (
        inked(polygon(on_side(lens, side), 2), "#1c1830", FINE)
        + stroke(polyline([(side * 5 - 1.4, 24.4), (side * 5 + 0.8, 21.8)]), SKY, 1)
        for side in SIDES
    )
    crown = polygon(both_sides([(0, 5), (6.6, 2.6), (8.6, 14.6), (0, 16)]), rounding=2.6)
    return group(
        legs(layout, phase, felt, 2.3, foot=WHITE),
        swaying(
            phase,
            3,
            solid(tails, coat, belt, seam("M0 -26V-14", coat)),
            place(_dynamite(phase), 0, -11.5),
            pivot=8,
        ),
        collar,
        solid(oval(0, 23, 9.8, 9.4), skin, depth=1.4),
        stroke("M-3 28.6Q1 30.4 4.2 27.6", INK, FINE),
        stroke("M-2 21.4H2", INK, 1.4),
        glasses,
        solid(oval(0, 14.6, 14.2, 5.2), felt, depth=1),
        solid(
            crown,
            lighten(felt, 0.1),
            stroke(bow(10, 12, 1), RED, 3),
            stroke("M0 5.5V9", INK, 0.8, 0.7),
            line=1.1,
            depth=1,
        ),
    )
