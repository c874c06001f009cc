"""The egg layer, her egg, and the baby that comes out of it."""

from ..kit.look import ball, gloss, inked, solid
from ..kit.palette import GOLD, INK, RED, SKY, WHITE, darken, lighten
from ..kit.shapes import arc, oval, polar, polygon, polyline
from ..kit.svg import clipped, fill, group, place, stroke
from .anatomy import FINE, both_sides, bow, bristles, feelers, legs, plump, swaying
from .faces import face, smile

ROSE = "#ff7fa8"
_SHELL = "#fff3dc"
_SPECKLE = "#58c7e0"
_EGG = plump([(0, -16), (7.6, -12), (12.4, 1), (9.6, 11.4), (0, 15.4)])
_BREAK = [(-14, 0), (-9, -3), (-5.5, 2), (-1.5, -3.5), (2.5, 2), (6.5, -3), (10, 1.5), (14, -1)]


def egg():
    """31 points tall."""
    marks = [
        (-4, -9, 2),
        (4.5, -6.5, 1.4),
        (-8, 4, 1.7),
        (0, 7.5, 2.6),
        (8, 5, 1.9),
        (2, -12.5, 1),
        (-5, 11.5, 1),
    ]
    speckles = fill("".join(oval(*mark) for mark in marks), _SPECKLE)
    return solid(_EGG, _SHELL, speckles, depth=2.2) + gloss(-5, -6, 3.4, 1.4, turn=-62)


def _half_shell(top):
    edge = -20 if top else 20
    half = polygon([*_BREAK, (14, edge), (-14, edge)])
    return clipped(half, egg()) + clipped(_EGG, stroke(polyline(_BREAK), INK, 1.2))


def egg_layer(phase=0, mood="sly"):
    """A queen, crowned, with her clutch showing through her skin."""
    sac = plump([(0, -28), (9, -25), (14.6, -14), (12, -2), (0, 4)])
    clutch = (
        place(egg(), x, y, turn, 0.33)
        for x, y, turn in (
            (0, -20.5, 0),
            (-7.4, -14, -25),
            (7.4, -14, 25),
            (0, -9.5, 0),
            (-6.6, -4, -40),
            (6.6, -4, 40),
        )
    )
    layout = [
        [(7, 0), (15.5, -2.5), (17.6, -6)],
        [(5, 5), (13.5, 4.5), (17.8, 6)],
        [(5, 9), (13, 12.5), (15.5, 18)],
    ]
    crown = polygon(both_sides([(0, 5.4), (2.6, 9.6), (6.4, 6.6), (5.2, 13.6), (0, 13)]), rounding=0.5)
    return group(
        legs(layout, phase, darken(ROSE, 0.4), 1.9),
        swaying(
            phase,
            5,
            place(egg(), 0, -27, scale=0.24),
            solid(sac, ROSE, fill(oval(0, -12, 11.4, 13.4), darken(ROSE, 0.22)), clutch),
            gloss(-8, -21.5, 3.4, 1.2, turn=-48),
            pivot=4,
        ),
        solid(bristles(0, 7.4, 10.4, 6.4, 13, 0.18), WHITE, line=1.1, depth=1),
        feelers([(5, 25), (8, 28.6), (11.6, 28.4)], phase, GOLD),
        solid(oval(0, 19.4, 9.4, 8.4), lighten(ROSE, 0.12), depth=1.3),
        face(18.6, 3.8, mood, smile, lashes=True, blush=True, lid="#9a5ae0"),
        solid(crown, GOLD, line=FINE, depth=0.7),
        ball(0, 10.8, 1.1, 1.1, RED, line=0.5),
    )


def _baby_head(mood):
    dummy = (
        ball(0, 4.6, 2.6, 1.9, SKY, line=0.7)
        + stroke(oval(0, 6.4, 1.6), INK, 1.5)
        + stroke(oval(0, 6.4, 1.6), GOLD, 0.6)
    )
    return (
        solid(oval(0, 0, 7.2, 6.6), lighten(ROSE, 0.25), depth=1)
        + face(-0.8, 3.1, mood, None, blush=True)
        + dummy
    )


def baby(phase=0, mood="open"):
    """Just hatched: half its shell for a nappy, and a dummy."""
    layout = [[(3, -4), (6.8, -4.5), (8, -6.2)], [(3, -1), (6.8, -0.4), (8.4, 0.4)]]
    return group(
        legs(layout, phase, darken(ROSE, 0.3), 1.5, stride=22),
        ball(0, -3, 5.4, 6.5, ROSE, stroke(bow(6, -1.6, -0.8), darken(ROSE), 0.8), line=1.1),
        swaying(phase, 7, place(_half_shell(top=True), 0, -6, scale=0.58)),
        place(_baby_head(mood), 0, 7),
    )


def hatching(stage):
    """The egg from newly laid (1), through cracking and bursting, to an empty shell (6)."""
    if stage == 1:
        return egg()
    if stage in (2, 3):
        crack = clipped(_EGG, stroke(polyline(_BREAK[: 4 if stage == 2 else None]), INK, 1.2))
        shakes = stroke(arc(0, 0, 18, -50, -20) + arc(0, 0, 21, -44, -28) + arc(0, 0, 18, 170, 200), INK, 1.1)
        return place(
            egg() + crack + shakes, turn=-12 if stage == 2 else 12, scale=(1 if stage == 2 else -1, 1)
        )
    hollow = inked(oval(0, 0, 11.6, 4.4), darken(_SHELL, 0.35), 1.1)
    chips = group(
        place(inked(polygon([(-2, -1.5), (2.4, -2), (0.5, 2.4)]), _SHELL, 0.8), *polar(21, bearing), bearing)
        for bearing in (40, 140, 195, 235)
    )
    if stage == 4:
        peeping = place(_baby_head("startled"), 0, -2, scale=1.3)
        return place(hollow + peeping + _half_shell(False), 0, 3) + place(_half_shell(True), 1, -7, 12)
    if stage == 5:
        cheering = place(_baby_head("open"), 0, -9, scale=1.3)
        return (
            place(_half_shell(True), 13, -10, 58, 0.85)
            + place(hollow + cheering + _half_shell(False), 0, 5)
            + chips
        )
    return (
        place(_half_shell(True), 12, -5, 115, 0.85) + place(hollow + _half_shell(False), -7, 2, -18) + chips
    )
