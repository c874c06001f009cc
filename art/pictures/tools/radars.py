"""The radar that shows invisible bugs, and the goggles that see at night."""

from ..kit.look import ball, glow, inked, sparkle, tube
from ..kit.materials import nail
from ..kit.palette import CHARCOAL, INK, LIME, RED, STEEL, TEAL, WHITE, YELLOW, darken
from ..kit.shapes import box, oval, polar, polygon
from ..kit.svg import clipped, fill, group, place, radial, stroke
from .parts import GUNMETAL, PEN, barrel, glint, part

PHOSPHOR = "#7dffe0"
MIDNIGHT = "#33307e"


def radar():
    screen = oval(0, 0, 35)
    sweep = (
        fill(
            polygon([(0, 0), polar(60, -50 - trail), polar(60, -50 - trail / 2), polar(60, -50)]),
            PHOSPHOR,
            0.13,
        )
        for trail in range(10, 90, 11)
    )
    blip = group(
        glow(0, 0, 17, PHOSPHOR, 0.6),
        stroke("M-11 -6L11 8M11 -6L-11 8M-12 1H12M-5 -14L0 -7L5 -14", WHITE, 2),
        inked(oval(0, -7, 4.2), WHITE, 1.2),
        inked(oval(0, 2, 6.5, 8), RED, 1.2),
    )
    return group(
        part(oval(0, 0, 46), STEEL),
        (nail(*polar(40.4, bearing), 2.2, GUNMETAL) for bearing in range(45, 405, 90)),
        fill(screen, radial(darken(TEAL, 0.3), darken(TEAL, 0.7))),
        clipped(
            screen,
            stroke(oval(0, 0, 12) + oval(0, 0, 24) + "M-35 0H35M0 -35V35", PHOSPHOR, 1.3, 0.6),
            sweep,
            place(stroke("M0 0H36", WHITE, 2.6), turn=-50),
            place(blip, 12, 13, 30),
            fill(oval(-18, 8, 2.6) + oval(0, 0, 3), PHOSPHOR),
        ),
        stroke(screen, INK, PEN),
        glint([(-29, -7), (-22, -20), (-9, -28)], 4, 0.6),
    )


def night_radar():
    moon = "M6 -17A17 17 0 1 0 17 7A14 14 0 0 1 6 -17Z"

    def eyepiece(x):
        return group(
            part(oval(x, 17, 22), GUNMETAL),
            ball(
                x,
                17,
                15,
                15,
                LIME,
                glow(x, 19, 13, "#f4ffb0", 1),
                stroke(oval(x, 17, 8), darken(LIME), 1.2, 0.6),
                line=PEN,
            ),
        )

    return group(
        part(oval(0, -5, 42), MIDNIGHT, depth=2),
        place(inked(moon, YELLOW, 1.8), -6, -25, scale=0.9),
        sparkle(21, -26, 7),
        sparkle(-28, -17, 4),
        tube("M-46 10Q-50 16 -46 24M46 10Q50 16 46 24", CHARCOAL, 4, 2),
        barrel(box(-30, -3, 60, 26, 9), CHARCOAL),
        eyepiece(-24),
        eyepiece(24),
        inked(oval(0, 3, 3), RED, 1.5),
    )
