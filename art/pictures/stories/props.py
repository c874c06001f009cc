"""Things from about the house. Each stands on the origin."""

from ..kit.look import ball, gloss, inked, solid, tube
from ..kit.palette import CREAM, GOLD, INK, RED, SKY, STEEL, TEAL, WHITE, YELLOW, darken, lighten
from ..kit.shapes import box, curve, oval, polygon
from ..kit.svg import fill, group, place, stroke

CRUST = "#eeb25a"


def pie(steaming=True):
    """The cause of the war, 64 wide."""
    strips = "".join(
        f"M{x - 12} -10Q{x - 6} -26 {x + 10} -34M{x + 12} -10Q{x + 6} -26 {x - 10} -34"
        for x in range(-24, 25, 16)
    )
    lattice = stroke(strips, darken(CRUST, 0.6), 5) + stroke(strips, lighten(CRUST, 0.2), 3.6)
    flutes = stroke("".join(f"M{x} -12L{x * 0.8} 0" for x in range(-24, 25, 6)), darken(SKY, 0.3), 0.9)
    wisps = "".join(curve([(x, -36), (x + 3, -42), (x - 2, -48), (x + 2, -55)]) for x in (-13, 13))
    return group(
        stroke(wisps, WHITE, 2.4, 0.65) if steaming else None,
        solid("M-29 -13C-22 -36 22 -36 29 -13Z", darken(RED, 0.15), lattice),
        solid(polygon([(-30, -12), (30, -12), (24, 0), (-24, 0)], 2), SKY, flutes, depth=1.4),
        (solid(oval(x, -12.5, 4.6, 3.6), CRUST, line=1, depth=0.9) for x in range(-28, 29, 7)),
        stroke("M0 -35Q1 -41 5 -43", INK, 1),
        ball(0, -32, 4, 4, RED, line=1),
    )


def fork():
    """Held at the origin."""
    return tube("M0 8V-26M-4 -26V-18Q0 -13 4 -18V-26", lighten(STEEL), 1.6, 0.9)


def empty_plate():
    crumbs = "".join(oval(x, y, 1.2) for x, y in ((-8, -2), (3, 1), (9, -2), (-2, -3)))
    return solid(oval(0, 0, 28, 8), WHITE, stroke(oval(0, -0.5, 19, 4.6), SKY, 1.2), depth=1) + inked(
        crumbs, CRUST, 0.5
    )


def sock():
    """The one that went missing."""
    markings = stroke("M-10 -30H10M-10 -22H10M-10 -14H10", RED, 4), fill(
        oval(21, -3, 7) + oval(-8, 0, 7), TEAL
    )
    return solid("M-7 -36H7V-12L18 -10Q26 -4 18 1H-2Q-8 0 -8 -7Z", CREAM, markings, depth=1.5)


def fish_bone():
    ribs = "M-14 0H14" + "".join(
        f"M{x + 3} {-h}Q{x - 2} 0 {x + 3} {h}" for x, h in ((-8, 7), (-2, 6), (4, 5))
    )
    return group(
        tube(ribs, CREAM, 1.4, 0.9),
        inked("M-12 -8Q-24 -6 -26 0Q-24 6 -12 8Z" + "M12 0L21 -7Q18 0 21 7Z", CREAM, 1),
        fill(oval(-18, -2, 1.6), INK),
    )


def coin():
    return solid(oval(0, 0, 7), GOLD, stroke(oval(0, 0, 4.4), darken(GOLD), 0.8), line=1, depth=1) + gloss(
        -2, -3, 2
    )


def party_hat():
    cone = polygon([(-8, 1), (0, -22), (8, 1)], 1)
    return solid(cone, TEAL, stroke("M-9 -3L9 -8M-9 -11L9 -16", YELLOW, 2.6), depth=1) + ball(
        0, -22, 3, 3, RED, line=1
    )


def standard_lamp():
    return group(
        tube("M0 -2V-84", darken(GOLD, 0.2), 2.4),
        solid(box(-11, -4, 22, 5, 2.5), darken(GOLD, 0.2), depth=1),
        stroke("M-21 -78H21", RED, 4, stroke_dasharray="0.1 5.2"),
        solid(polygon([(-12, -108), (12, -108), (22, -80), (-22, -80)], 2), lighten(YELLOW, 0.55)),
    )


def party_table(width):
    """A trestle under a checked cloth, 34 high."""
    half = width / 2
    checks = (
        "".join(f"M{x} -40V0" for x in range(-round(half), round(half) + 9, 10))
        + f"M{-half - 9} -29H{half + 9}M{-half - 9} -19H{half + 9}"
    )
    cloth = polygon([(-half, -36), (half, -36), (half + 5, -13), (-half - 5, -13)], 3)
    legs = (
        place(solid(box(-3, -16, 6, 17, 1), darken(CRUST, 0.3), depth=1), x) for x in (8 - half, half - 8)
    )
    return group(
        legs, solid(cloth, WHITE, (stroke(f"M{line}", RED, 5, 0.45) for line in checks.split("M")[1:]))
    )
