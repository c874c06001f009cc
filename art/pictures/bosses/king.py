"""King Zandor, boss of the garden: an armoured stag beetle with a clockwork laser for an eye."""

from dataclasses import dataclass

from ..kit.eyes import eye
from ..kit.look import ball, gloss, glow, inked, solid, sparkle, tube
from ..kit.materials import nail
from ..kit.palette import BRASS, CHARCOAL, CREAM, GOLD, INK, ORANGE, RED, STEEL, WHITE, WOOD_LIGHT
from ..kit.palette import YELLOW, darken, lighten
from ..kit.shapes import box, curve, oval, polar, polygon, star, taper
from ..kit.svg import clipped, fill, group, linear, place, radial, stroke
from ..marks.emblems import crown, sweat_drop
from .parts import both_sides, bump, crack, dizzy_stars, limb, lolling_tongue, mouth, plaster, stride, swung

ARMOUR = "#5a3fd0"
FACE = "#8f7be8"
LEG = "#43357f"
HORN = "#f0502a"
BOLD_LINE = 2.2

# The game lays the laser eye's own frames over this spot, and its beams start here.
LASER_EYE = (31, 68)
_HEAD = (0, 74)


@dataclass(frozen=True)
class Pose:
    """`state` is "proud", "cracking" (the moment he knows he has lost) or "beaten"."""

    step: int = 0
    state: str = "proud"
    crowned: bool = True
    laser: str | None = None


def laser_eye(colour=None, opening=0.0):
    """The brass socket, 36 across, with its steel shutters `opening` (0 to 1) over a lamp of that colour."""
    lens, gap = oval(0, 0, 13), 13.5 * opening
    lamp = colour and group(
        fill(lens, radial((0, WHITE), (0.3, lighten(colour, 0.6)), (0.6, colour), (1, darken(colour, 0.45)))),
        stroke(oval(0, 0, 8.5), WHITE, 0.7, 0.7, stroke_dasharray="4 2.7"),
    )
    teeth = [(x, 1.4 * (-1) ** index) for index, x in enumerate(range(-15, 16, 5))]
    shutters = (
        place(
            inked(polygon([*teeth, (15, 16 * way), (-15, 16 * way)]), linear(*tones), 1), 0, gap * way * 1.15
        )
        for way, tones in (
            (-1, (lighten(STEEL, 0.6), STEEL)),
            (1, (darken(STEEL, 0.15), darken(STEEL, 0.45))),
        )
    )
    return group(
        solid(oval(0, 0, 17), BRASS, line=1.6, depth=1),
        (fill(oval(*polar(15, bearing), 0.9), darken(BRASS, 0.6)) for bearing in range(15, 360, 30)),
        clipped(lens, lamp, shutters, gloss(-4, -8, 5, 1.6, opacity=0.6)),
        stroke(lens, INK, 1.4),
        glow(0, 0, 18, colour, 0.45 * opening) + sparkle(0, 0, 17 * opening) if colour else None,
    )


def _spike(x, y, length, turn):
    foot, waist, rise = length * 0.32, length * 0.2, length * 0.6
    cone = f"M{-foot} 0Q{-waist} {-rise} 0 {-length}Q{waist} {-rise} {foot} 0Q0 {length * 0.22} {-foot} 0Z"
    return place(
        solid(cone, CREAM, line=1.8, depth=length / 11),
        x,
        y,
        turn,
    )


def _legs(pose):
    joints = [
        [(66, -84), (112, -98), (120, -138), (112, -156)],
        [(76, -34), (126, -42), (135, -10), (133, 8)],
        [(66, 22), (112, 54), (118, 98), (110, 122)],
    ]
    if pose.state == "beaten":
        joints = [
            [(66, -84), (106, -110), (130, -130), (140, -120)],
            [(76, -34), (116, -54), (132, -24), (120, -10)],
            [(66, 22), (108, 44), (124, 84), (138, 94)],
        ]
    legs = []
    for leg in joints:
        knee_cap = ball(*leg[1], 10, 10, GOLD, line=1.8) + nail(*leg[1], 3.4, RED)
        legs.append((limb(leg, [22, 16, 11, 1.5], LEG, BOLD_LINE, barbs=6) + knee_cap, leg[0]))
    return group(stride(legs, pose.step, 6, side) for side in (-1, 1))


def trimmed(shape, colour, *markings, depth):
    """A plate of his armour, edged with gold."""
    edging = stroke(shape, INK, 12.5) + stroke(shape, GOLD, 10)
    return solid(shape, colour, markings, edging, line=BOLD_LINE, depth=depth)


def _back():
    case = "M0 -10V-158C52 -162 92 -122 92 -72C92 -34 66 -6 0 -10Z"
    fluting = "M22 -20Q30 -90 18 -156M46 -20Q62 -86 38 -150M68 -28Q86 -84 58 -140"
    grooves = stroke(fluting, darken(ARMOUR, 0.45), 2.2, 0.7) + place(
        stroke(fluting, lighten(ARMOUR), 1.2, 0.6), 2
    )
    rim_spikes = [(46, -146, 20, 28), (72, -123, 22, 52), (88, -90, 20, 76)]
    studs = [(36, -118, 17, 20), (48, -84, 20, 40)]
    return group(
        both_sides(
            (_spike(*spike) for spike in rim_spikes),
            trimmed(case, ARMOUR, grooves, depth=6),
            (
                ball(x, y, size * 0.48, size * 0.42, GOLD, line=1.6) + _spike(x, y, size, turn)
                for x, y, size, turn in studs
            ),
        ),
        gloss(-62, -108, 15, 4, turn=-58, opacity=0.6),
    )


def ermine():
    """His collar, 160 across, about (0, 38)."""
    tufts = [polar(1, bearing) for bearing in range(0, 360, 15)]
    fur = (
        "M80 38"
        + "".join(f"A11 11 0 0 1 {80 * x:.1f} {38 + 58 * y:.1f}" for x, y in [*tufts[1:], tufts[0]])
        + "Z"
    )
    tails = "".join(taper([(70 * x, 33 + 47 * y), (71 * x, 40 + 47 * y)], [1, 4]) for x, y in tufts[::2])
    return solid(fur, "#f6f3ff", fill(tails, INK), line=BOLD_LINE, depth=4)


def shoulder_plate():
    """The right one, with its spikes."""
    plate = trimmed("M52 -14Q80 -36 102 -10Q114 14 98 36Q66 30 52 -14Z", ARMOUR, depth=3.5)
    return _spike(90, -14, 26, 38) + _spike(102, 10, 21, 78) + plate


def _mantle():
    """A red velvet cape with an ermine collar, under spiked shoulder plates."""
    velvet = "M-84 10Q-92 -40 -62 -58Q-42 -50 -30 -64Q-12 -56 0 -68Q12 -56 30 -64Q42 -50 62 -58Q92 -40 84 10Z"
    folds = stroke(
        "M-30 -62L-22 -10M30 -62L22 -10M-62 -56L-46 -10M62 -56L46 -10M0 -66V-10", darken(RED, 0.5), 2.4, 0.6
    )
    return group(trimmed(velvet, darken(RED, 0.12), folds, depth=3), both_sides(shoulder_plate()), ermine())


def _jaws(pose):
    pincer = (
        "M44 18Q62 4 74 20C88 46 72 82 22 90Q16 89 21 85Q34 80 39 73L27 70Q24 68 28 66L47 62"
        "Q51 56 52 51L40 47Q37 45 41 43L53 38Q52 28 44 18Z"
    )
    paint = linear(darken(HORN, 0.25), HORN, ORANGE, lighten(YELLOW))
    jaw = solid(pincer, HORN, line=BOLD_LINE, depth=3, paint=paint) + gloss(
        70, 40, 9, 2, turn=95, opacity=0.6
    )
    gape = {"proud": -5 * pose.step - 3, "cracking": 0, "beaten": -22}[pose.state]
    return both_sides(place(swung(jaw, (58, 18), gape), 0, 2, scale=(1, 0.86)))


def _mouth(state):
    if state == "proud":
        grin = "M-43 17Q-22 29 0 27Q22 29 43 17Q36 48 0 48Q-36 48 -43 17Z"
        return mouth(grin, 80, 27, 49, teeth=7, tooth=10, pointed=True, line=BOLD_LINE)
    if state == "cracking":
        howl = "M-32 43Q-28 18 0 19Q28 18 32 43Q18 51 0 47Q-18 51 -32 43Z"
        return mouth(howl, 56, 21, 51, teeth=5, tooth=8, pointed=True, line=BOLD_LINE)
    slack = "M-34 38Q-24 22 -6 29Q14 20 35 34Q20 46 0 42Q-18 47 -34 38Z"
    return mouth(slack, 40, 27, 48, teeth=3, tooth=8, pointed=True, line=BOLD_LINE) + lolling_tongue(
        12, 37, 2.3, -12, 2
    )


def _eyes(pose):
    x, y = LASER_EYE[0] - _HEAD[0], LASER_EYE[1] - _HEAD[1]
    mood = {"proud": "angry", "cracking": "startled", "beaten": "dead"}[pose.state]
    brow = [(7, -15), (28, -27), (56, -34)] if pose.state == "proud" else [(9, -33), (30, -31), (54, -20)]
    plate = solid(star(x, y, 25, 21, tips=12, rounding=2), STEEL, line=1.6, depth=1.4)
    if pose.state == "beaten":
        coil = curve(
            (x + 2.6 * turn + 5 * (-1) ** turn, y + 2.4 * turn - 3 * (-1) ** turn) for turn in range(11)
        )
        laser = (
            inked(oval(x, y, 16), CHARCOAL)
            + tube(coil, STEEL, 1.6, 1)
            + place(laser_eye(), x + 36, y + 30, 40, 0.85)
        )
    else:
        laser = place(laser_eye(pose.laser, 0.8 if pose.laser else 0), x, y)
    return group(
        fill(oval(-x, y + 2, 22, 22), darken(FACE, 0.5), 0.6 if pose.state == "beaten" else 0.3),
        place(eye(17, mood, (0.15, 0.5), ARMOUR, GOLD, line=2), -x, y),
        plate,
        both_sides(solid(taper(brow, [8, 12, 3]), LEG, line=1.8, depth=1.6)),
        laser,
    )


def head(pose=Pose(), jaws=True):
    """His head, about the middle of his face."""
    face = "M0 -48C34 -48 60 -42 66 -14C74 22 50 56 0 56C-50 56 -74 22 -66 -14C-60 -42 -34 -48 0 -48Z"
    strap = stroke("M40 -8L74 -2M24 -18L2 -50", INK, 8) + stroke(
        "M40 -8L74 -2M24 -18L2 -50", darken(BRASS, 0.45), 5.5
    )
    scar = stroke("M-56 6L-44 18M-56 13L-50 8M-51 18L-45 12", darken(FACE, 0.55), 1.5)
    nostrils = fill(oval(-5, 15, 2, 3) + oval(5, 15, 2, 3), darken(FACE, 0.7))
    worn_crown = (34, -38, 34) if pose.state == "beaten" else (0, -38, 0)
    return group(
        _jaws(pose) if jaws else None,
        solid(face, FACE, strap, scar, nostrils, line=BOLD_LINE, depth=5),
        bump(-14, -44, 2.4, -12, 2) if pose.state == "beaten" else None,
        place(crown(line=1), *worn_crown, 2.1) if pose.crowned else None,
        _mouth(pose.state),
        _eyes(pose),
    )


def _cracks(light):
    splits = [
        [(-2, -150), (-16, -132), (-10, -116), (-28, -100), (-22, -84), (-34, -68)],
        [(-28, -100), (-52, -104), (-62, -88), (-84, -84)],
        [(80, -108), (62, -104), (56, -116), (44, -102), (22, -98), (16, -78)],
        [(56, -116), (52, -138)],
    ]
    return group(crack(split, 2.6, light) for split in splits)


def white_flag():
    """A handkerchief on a stick whose foot is on the origin."""
    cloth = solid("M0 -62Q12 -69 22 -62T44 -63Q40 -50 44 -36Q32 -29 22 -36T0 -35Z", WHITE, line=1.8)
    return tube("M0 6V-64", WOOD_LIGHT, 3.4, 1.6) + cloth + inked(box(24, -55, 10, 9, 1), lighten(STEEL), 0.8)


def body(pose, jaws=True):
    """All but his legs. Without the jaws too, it is all that keeps still while he walks."""
    drops = [(-78, 34, 9, 120), (-88, 62, 7, 95), (80, 36, 9, -120), (90, 64, 7, -95)]
    return group(
        _back(),
        {"cracking": _cracks(YELLOW), "beaten": _cracks(None) + plaster(58, -100, 44, 12)}.get(pose.state),
        _mantle(),
        place(head(pose, jaws), *_HEAD, -5 if pose.state == "beaten" else 0),
        (sweat_drop(*drop) for drop in drops) if pose.state == "cracking" else None,
    )


def king(pose=Pose()):
    """He fits 300 by 335."""
    surrender = place(white_flag(), -128, 88, -4, (1, 1.25)) + dizzy_stars(0, 2, 84, 0.2, 13, 2)
    return group(_legs(pose), body(pose), surrender if pose.state == "beaten" else None)


def badge():
    """A crowned scowl that still reads at 24 by 20."""
    snarl = "M-4.5 5.5Q0 4 4.5 5.5Q4 8 0 7.6Q-4 8 -4.5 5.5Z"
    return group(
        both_sides(solid(taper([(7, 0), (10, 4), (7.5, 8.6)], [3.4, 3, 0.6]), ORANGE, line=0.8, depth=0.5)),
        solid(oval(0, 2.4, 8.6, 6.9), lighten(FACE), line=0.9, depth=0.9),
        place(crown(line=2.4), 0, -2.2, scale=(0.33, 0.22)),
        (place(eye(2.9, "angry", (0, 0.5), ARMOUR, inner=-side), 3.3 * side, 1.2) for side in (-1, 1)),
        inked(snarl, CREAM, 0.6),
    )
