"""The bugs that come by air."""

from ..kit.look import ball, gloss, inked, solid
from ..kit.palette import CREAM, GOLD, INK, ORANGE, RED, SKY, WHITE, YELLOW, darken, lighten
from ..kit.shapes import arc, oval, polygon, polyline, taper
from ..kit.svg import fill, group, place, radial, stroke, tiled
from .anatomy import FINE, SIDES, bow, bristles, feelers, legs, on_side, plump, swaying, wave, wing, wings
from .faces import face, grin


def _beating(length, width, tint, root, phase, middle, sweep):
    """Wings in flight, over the pale fan that they sweep through the air."""
    edge = arc(0, 0, length * 0.97, -sweep - 8, sweep + 8)
    haze = radial((0.3, WHITE, 0), (1, WHITE, 0.6), centre=(0, 0), radius=length, in_points=True)
    fan = fill(edge + "L0 0Z", haze) + stroke(edge, darken(tint, 0.45), 0.6, 0.55)
    return wings(fan, root, middle) + wings(wing(length, width, tint), root, middle + sweep * wave(phase))


def fly(phase=0, mood="open"):
    """A greenbottle in big red goggles of eyes."""
    bottle, slate = "#1fbf86", "#3f5a66"
    rings = stroke("".join(bow(9, y, -1.4) for y in (-13, -9, -5)), "#0b5c52", 1.3)
    hairs = "".join(
        polyline(on_side(hair, side))
        for hair in ([(2, -16), (3, -18.5)], [(5, -14), (7.4, -16.4)])
        for side in SIDES
    )
    facets = tiled(fill(oval(0.9, 0.9, 0.5), WHITE, 0.35), 1.8, 1.8)
    layout = [[(4, 0), (10, 3), (13, 7)], [(3, 9), (6.5, 15), (3, 17.6)]]
    return group(
        legs(layout, phase, slate, 1.3, stride=7),
        stroke(hairs, INK, FINE),
        ball(0, -8.5, 7.8, 8.5, bottle, rings),
        _beating(20.5, 11.5, SKY, (3, -0.5), phase, -27, 26),
        solid(bristles(0, 0.5, 7, 6.3, 11), slate, depth=1),
        solid(oval(0, 10.5, 5.5, 5), lighten(bottle, 0.2), depth=1),
        place(grin(2.8), 0, 13),
        (ball(side * 5, 7, 5.2, 5.4, RED, fill(oval(side * 5, 7, 6), facets), line=1.1) for side in SIDES),
        face(7.9, 2.7, mood, None, spread=4.2, lid=RED, line=0.5),
    )


def mosquito(phase=0, mood="sly"):
    """All legs and nose, with a belly full of somebody's supper."""
    slate = "#7683b8"
    belly = plump([(0, -26), (3.6, -21.5), (6, -13), (4, -5), (0, -2)])
    rings = stroke("".join(bow(7, y, -1) for y in (-20, -15, -10)), CREAM, 1.6)
    layout = [[(2, -3), (12, -14), (14.5, -24)], [(3, 0), (17, 5), (26, 15)], [(2, 2), (12, 10), (14.5, 22)]]
    return group(
        legs(layout, phase, "#3e3a5c", 1.3, stride=5, band=WHITE),
        swaying(phase, 5, solid(belly, "#e8305a", rings, depth=1.3), gloss(-2.2, -15, 3, 0.9, turn=-78)),
        _beating(29, 9.5, "#a9a0ff", (2.5, -1), phase, -20, 19),
        ball(0, -1, 5.4, 5.6, slate),
        feelers([(2, 10), (5.5, 15), (8.5, 17)], phase, width=FINE),
        solid(oval(0, 7.5, 6.4, 5.6), slate, depth=1),
        solid(taper([(0, 11), (0, 17), (0, 26)], [4, 2, 0.6]), "#ff8f8f", line=FINE, depth=0.5),
        face(6.6, 3.8, mood, None, lid=slate),
    )


def _hornet_body(phase, mood, back):
    """Sting, striped abdomen, furry chest and head; `back` lies over the abdomen."""
    dark = "#3d2418"
    stripes = stroke("".join(bow(15, y, -2.6) for y in (-25.5, -17.5, -9.5)), dark, 3.9)
    abdomen = group(
        solid(polygon([(0, -40), (2.8, -31), (-2.8, -31)], 0.5), CREAM, line=FINE, depth=0.6),
        solid(plump([(0, -33.5), (7, -29), (12.6, -17.5), (10, -6.5), (0, -1)]), YELLOW, stripes, depth=2.4),
        gloss(-5.8, -22, 4.6, 1.7, turn=-62),
    )
    jaw = [(5.6, 27.5), (5.6, 32), (1.8, 34.5)]
    return group(
        swaying(phase, 4, abdomen),
        back,
        solid(bristles(0, 6, 11.6, 10.8, 17, 0.15), "#d9631a", stroke(bow(12, 2, -1.5), GOLD, 3.4)),
        feelers([(6, 25), (12, 31), (13, 37)], phase, ORANGE, width=1.6, wag=5),
        (inked(taper(on_side(jaw, side), [4, 3.2, 0.8]), dark, FINE) for side in SIDES),
        solid(plump([(0, 12), (9, 13.5), (12, 20.5), (7.5, 28.5), (0, 31)]), GOLD, depth=1.6),
        face(19.6, 4.9, mood, grin, lid=ORANGE, iris=RED),
    )


def hornet(phase=0, mood="angry"):
    amber = "#ffc46b"
    layout = [[(6, 3), (15, -3), (18, -12)], [(7, 8), (16, 12), (20, 18)], [(6, 11), (14, 19), (16, 25)]]
    pairs = (
        _beating(25, 12, amber, (6, 2), phase - 0.1, -46, 14),
        _beating(32, 15, amber, (6, 5), phase, -14, 20),
    )
    return legs(layout, phase, ORANGE, 2.2, stride=4) + _hornet_body(phase, mood, pairs)


def grounded_hornet(phase=0, mood="furious"):
    """After the first hit: on foot, with its wings in tatters."""
    layout = [
        [(6, 1), (14, -4), (14.5, -13)],
        [(7, 6), (14.5, 6), (16.6, 11)],
        [(6, 11), (14, 16), (14.5, 23.5)],
    ]
    stumps = wings(wing(21, 10, "#ffc46b", torn=True), (5, 3), -66 + 4 * wave(phase))
    return legs(layout, phase, ORANGE, 2.2, stride=11) + _hornet_body(phase, mood, stumps)
