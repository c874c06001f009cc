"""The Chef, boss of the kitchen: a greedy cockroach with a fine moustache, who keeps his eggs under his hat."""

from dataclasses import dataclass

from ..kit.eyes import eye
from ..kit.look import ball, gloss, inked, solid, tube
from ..kit.materials import nail
from ..kit.palette import BROWN, CHARCOAL, CREAM, GOLD, GREEN, INK, RED, STEEL, WHITE, WOOD_DARK, YELLOW
from ..kit.palette import darken, lighten
from ..kit.shapes import box, curve, lump, oval, polyline, taper
from ..kit.svg import fill, group, place, stroke
from .parts import both_sides, bump, clutch, crack, dizzy_stars, fist, limb, lolling_tongue, mouth
from .parts import plaster, stride, swung

SHELL = "#d9601a"
FACE = "#f5ad4e"
LEG = "#8c3d1a"
LINEN = "#f4f6ff"


@dataclass(frozen=True)
class Pose:
    """`doff` (0 to 1) lifts the hat off the eggs; `mouth` is "grin", "strain", "gape", "munch" or "slack"."""

    mood: str = "angry"
    mouth: str = "grin"
    step: int = 0
    doff: float = 0
    beaten: bool = False
    reel: float = 0


def _body(pose):
    abdomen = "M0 -91C26 -88 43 -60 43 -28C43 6 26 24 0 24C-26 24 -43 6 -43 -28C-43 -60 -26 -88 0 -91Z"
    rings = stroke(
        "".join(f"M-44 {y + 8}Q0 {y - 10} 44 {y + 8}" for y in range(-82, 10, 9)), darken(GOLD, 0.55), 1.2
    )
    case = "M0 10V-40Q3 -68 15 -83C36 -74 47 -48 46 -24C45 0 30 14 0 10Z"
    ribs = stroke("M10 0Q9 -46 17 -74M21 2Q26 -40 22 -68M32 -2Q40 -32 29 -62", darken(SHELL, 0.4), 1.1, 0.6)
    cover = solid(case, SHELL, ribs, line=1.6, depth=4)
    apron_string = solid("M-46 -38Q0 -50 46 -38V-29Q0 -41 -46 -29Z", LINEN, depth=1)
    bow = both_sides(
        solid(taper([(2, -42), (9, -54), (7, -66)], [3, 6, 7]), LINEN, depth=1),
        solid("M0 -40Q16 -58 24 -46Q26 -32 0 -40Z", LINEN, stroke("M3 -41L14 -44", STEEL, 1), depth=1.2),
    )
    return group(
        solid(abdomen, GOLD, rings, line=1.6, depth=4),
        both_sides(swung(cover, (0, 10), 2 * pose.doff)),
        gloss(-27, -60, 10, 3, turn=-58),
        group(crack([(-40, -56), (-30, -55), (-27, -62), (-19, -60)]), plaster(27, -58, 22))
        if pose.beaten
        else None,
        apron_string + bow + ball(0, -40, 4.5, 4.5, LINEN),
    )


def _legs(pose):
    joints = [[(30, -45), (52, -55), (50, -78), (55, -86)], [(36, -10), (56, -12), (56, -33), (58, -40)]]
    legs = [(limb(leg, [9, 6, 4, 2], LEG, barbs=3), leg[0]) for leg in joints]
    return group(stride(legs, pose.step, 8, side) for side in (-1, 1))


def fork():
    tines = "M-2 -14Q-8 -18 -8 -24V-42H-5V-27H-1.5V-42H1.5V-27H5V-42H8V-24Q8 -18 2 -14L3 18Q0 22 -3 18Z"
    return solid(tines, lighten(STEEL), depth=1)


def cleaver():
    edge = fill(box(-13, -46, 4.5, 40), WHITE, 0.8)
    blade = solid(box(-13, -45, 19, 35, 2.5), STEEL, edge, depth=1.2) + inked(
        oval(1, -39, 1.7), CHARCOAL, 0.7
    )
    handle = solid(box(-2.5, -11, 7.5, 29, 3), WOOD_DARK, depth=1) + nail(1.2, 13, 1.3)
    return handle + blade


def _arms(pose):
    arm = limb([(30, 22), (54, 38), (52, 62)], [10, 7, 5.5], LEG)
    sides = []
    for side, tool in ((-1, fork), (1, cleaver)):
        held = arm + ("" if pose.beaten else place(tool(), 53, 66, -4)) + place(fist(7, FACE), 53, 66)
        sides.append(place(swung(held, (30, 22), 4 + 4 * pose.step * side), scale=(side, 1)))
    return group(sides)


def toque(flattened=False):
    """His hat, standing on the origin."""
    puff = "M-21 -9L-24 -24C-42 -26 -38 -52 -19 -47C-14 -62 14 -62 19 -47C38 -52 42 -26 24 -24L21 -9Z"
    creases = stroke(
        "M-19 -47Q-17 -41 -14 -39M19 -47Q17 -41 14 -39M-12 -12L-14 -27M0 -12V-30M12 -12L14 -27", STEEL, 1.3
    )
    stain = fill(lump(22, -37, 4, seed=2, roughness=0.4) + oval(15, -32, 1.3), GOLD, 0.85)
    crown = solid(puff, LINEN, creases, stain, line=1.6, depth=3.2)
    band = solid("M-23 -12Q0 -18 23 -12L22 2Q0 -4 -22 2Z", LINEN, line=1.6, depth=1.5)
    return (place(crown, 3, -5, 8, (1.05, 0.55)) if flattened else crown) + band


def _mouth(kind):
    if kind == "grin":
        grin = "M-23 12Q0 21 23 12Q19 31 0 31Q-19 31 -23 12Z"
        return mouth(grin, 42, 17, 33, teeth=6, tooth=6.5) + inked(box(7, 18, 7, 5.5, 1.6), GOLD, 0.8)
    if kind == "strain":
        clench = box(-19, 17, 38, 12, 6)
        return inked(clench, CREAM) + stroke("M-19 23H19M-11 17V29M-4 17V29M4 17V29M11 17V29", INK, 0.8)
    if kind == "gape":
        return mouth(
            "M-24 12Q0 8 24 12Q29 43 0 43Q-29 43 -24 12Z", 46, 15, 44, teeth=6, tooth=7, pointed=True
        )
    if kind == "munch":
        crumbs = [(-17, 33, 3.4), (14, 36, 4.2), (25, 30, 2.6), (-5, 39, 2.4), (-28, 37, 2.4)]
        return stroke("M-12 24Q-6 28 0 25Q6 28 12 24", INK, 1.8) + group(
            solid(lump(x, y, size, seed=x, corners=5), YELLOW, line=0.9, depth=0.6) for x, y, size in crumbs
        )
    return mouth(
        "M-16 27Q-12 17 0 20Q12 16 17 26Q0 31 -16 27Z", 14, 20, 32, teeth=2, tooth=4
    ) + lolling_tongue(6, 26, 1.2, -15)


def head(pose=Pose()):
    """His head without the hat, about the middle of his face."""
    jowl = {"munch": 45, "strain": 41}.get(pose.mouth, 38)
    chin = 47 if pose.mouth == "gape" else 36
    face = f"M0 -27C20 -27 29 -16 30 -4C{jowl + 6} 14 {jowl - 8} {chin} 0 {chin}"
    face += f"C{8 - jowl} {chin} {-jowl - 6} 14 -30 -4C-29 -16 -20 -27 0 -27Z"
    flush = fill(oval(-26, 8, 8, 6) + oval(26, 8, 8, 6), RED, 0.6 if pose.doff else 0.3)
    waxed = taper([(1, 10), (11, 13), (24, 12), (33, 4), (30, -2)], [6, 10, 6, 3, 1])
    limp = taper([(1, 10), (11, 12), (21, 17), (25, 27), (24, 34)], [6, 9, 6, 3, 1])
    brow = [(4, -20), (13, -21), (23, -16)] if pose.beaten else [(3, -11), (13, -18), (25, -21)]
    return group(
        solid(face, FACE, flush, line=1.6, depth=3.4),
        (
            place(
                eye(9.5, pose.mood, (-0.2 * side, 0.5), SHELL, GREEN, -side), 11.5 * side, -6, 360 * pose.reel
            )
            for side in (-1, 1)
        ),
        both_sides(inked(taper(brow, [4, 5.5, 1.5]), darken(BROWN, 0.65), 0.8)),
        _mouth(pose.mouth),
        both_sides(solid(limp if pose.beaten else waxed, CHARCOAL, depth=1.2)),
        ball(0, 5.5, 7, 5.6, lighten(RED, 0.2)),
    )


def _feelers(pose):
    sweep = [(20, 32), (36, 12), (52, 2 + pose.step * 2), (62, 8 + pose.step * 3)]
    kinked = polyline([(20, 32), (38, 8), (47, 16), (55, 6), (61, 18)])
    return both_sides(tube(kinked if pose.beaten else curve(sweep), LEG, 1.4, 0.9))


def chef(pose=Pose()):
    """He fits 135 by 193."""
    checks = stroke("".join(f"M{x} -30l50 90M{x} -30l-50 90" for x in range(-90, 100, 11)), WHITE, 2.6, 0.45)
    kerchief = solid(
        "M-41 34Q-42 4 0 2Q42 4 41 34Q30 66 0 92Q-30 66 -41 34Z", RED, place(checks, 0, 30), depth=2
    )
    if pose.beaten:
        hat = bump(-13, 25, 1.4, -18) + place(toque(flattened=True), 12, 28, 24, 0.9)
    elif pose.doff:
        eggs = place(clutch(21, 8 + 12 * pose.doff, 6.6, seed=5), 0, 19 - 14 * pose.doff)
        hat = eggs + place(toque(), 0, 14 - 40 * pose.doff, -12 * pose.doff)
    else:
        hat = place(toque(), 0, 27, 2.5 * pose.step)
    return group(
        _legs(pose),
        _body(pose),
        _arms(pose),
        kerchief,
        _feelers(pose),
        place(head(pose), 0, 48, 12 * pose.reel - 5 if pose.beaten else 0),
        hat,
        dizzy_stars(0, 8, 50, pose.reel, 8) if pose.beaten else None,
    )
