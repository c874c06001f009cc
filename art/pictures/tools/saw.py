"""The circular saw blade: still, spinning and snapped."""

from functools import partial

from ..effects.puffs import plume, scorch
from ..kit.look import contact_shadow, inked, sparkle
from ..kit.palette import INK, RED, STEEL, WHITE, YELLOW, darken, lighten
from ..kit.shapes import arc, oval, polar, polygon, polyline
from ..kit.svg import clipped, fill, group, linear, place, stroke
from ..registry import picture, register
from .parts import GUNMETAL, part, swoosh

TEETH = 14
PITCH = 360 / TEETH


def blade(spin=0, colour=STEEL):
    """The teeth turn with `spin`; the light on the steel stays where it is."""
    tooth = ((38.5, 0), (45, 0.4), (48, 0.88), (39, 0.78))
    teeth = polygon(polar(r, spin + PITCH * (i + along)) for i in range(TEETH) for r, along in tooth)
    fans = ((205, 240), (25, 60), (250, 257), (70, 77))
    sheen = "".join(polygon([(0, 0), polar(60, start), polar(60, end)]) for start, end in fans)
    steel = linear(lighten(colour, 0.45), colour, darken(colour, 0.18), end=(1, 1))
    return group(
        part(teeth, colour, fill(sheen, WHITE, 0.5), depth=1.2, paint=steel),
        stroke(oval(0, 0, 33) + oval(0, 0, 29.5), darken(colour, 0.4), 0.8, 0.6),
        (inked(oval(*polar(24, spin * 3.5 + bearing), 2.8), GUNMETAL, 1.3) for bearing in range(45, 405, 90)),
        part(oval(0, 0, 16), RED),
        stroke(arc(0, 0, 11.5, 195, 260), WHITE, 2, 0.8),
        part(polygon(polar(7.5, spin * 2.3 + bearing) for bearing in range(0, 360, 60)), colour, depth=1),
    )


def portrait():
    return blade() + sparkle(-26, -27, 11)


def spinning(frame):
    spin = frame * PITCH / 2
    return group(
        contact_shadow(1, 1.5, 33),
        fill(oval(0, 0, 33), lighten(STEEL, 0.5), 0.4),
        place(blade(spin), scale=0.69),
        (swoosh((0, 0), [25], bearing, bearing + 55, 1.5) for bearing in range(frame * 60, 360, 120)),
        (sparkle(*polar(30, bearing + frame * 70), 4, YELLOW) for bearing in (40, 230)),
    )


for number in range(2):
    register(f"saw{number + 1}.png", 70, 70, partial(spinning, number), centred=True)


@picture("saw_damaged.png", 70, 70, centred=True)
def snapped():
    fracture = [(14, -55), (4, -30), (13, -18), (-3, -4), (6, 10), (-10, 24), (-4, 34), (-14, 55)]
    dull = blade(colour="#8b8794") + scorch(12, 16, 26, 2, 0.45)
    edge = clipped(oval(0, 0, 41), stroke(polyline(fracture), INK, 5))

    def piece(side):
        return clipped(polygon([*fracture, (side * 70, 55), (side * 70, -55)]), dull, edge)

    return group(
        scorch(0, 2, 33, 8, 0.5),
        place(piece(-1), -4, 0, -12, 0.6),
        place(piece(1), 5, 4, 14, 0.6),
        plume(0, -6, 7.5, 5),
    )
