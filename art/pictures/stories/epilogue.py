"""The last panel, one tall drop: from the sleeping house, down a burrow, to what the king left behind."""

from ..bosses import king
from ..bosses.parts import both_sides, limb, mouth
from ..bugs.nursery import egg
from ..kit.eyes import eye
from ..kit.lettering import title
from ..kit.look import ball, contact_shadow, gloss, glow, inked, solid, tube
from ..kit.palette import BLUE, CREAM, GOLD, LEAF, LIME, PINK, PURPLE, RED, TEAL, YELLOW, darken
from ..kit.shapes import blob, box, oval, taper
from ..kit.svg import clipped, fill, group, place, radial, stroke, tinted
from ..marks.emblems import crown
from . import outdoors, props
from .cat import snores
from .comic import PANEL_WIDTH, backdrop, balloon, caption, rays
from .troops import acorn_helmet, bandage, bundle, soldier, toothpick
from .underground import dripstones, root, stones, toadstool, watching_eyes

NIGHT = "#141a52"
DEPTHS = "#1a0c30"
_SOIL = "#5e3a2c"
_SKY_ABOVE_FRAME = 25
_LAWN = 150
_CAVE_TOP = 372
_STRATA = [(_LAWN + 8, _SOIL), (220, "#54303a"), (284, "#42264a"), (346, "#2e1a44")]


def _sleeping_house():
    scenery = group(
        outdoors.hill([120, 104, 122, 110], LEAF, LEAF),
        place(outdoors.tree(), 28, _LAWN, scale=0.72),
        outdoors.fence(-4, 310, _LAWN, 18),
        place(outdoors.house(), 122, _LAWN, scale=0.72),
        outdoors.bush(286, _LAWN, 18),
        outdoors.hill([_LAWN - 2, _LAWN - 1, _LAWN - 3], LIME, LEAF, 1.2),
    )
    return group(
        backdrop(_LAWN, NIGHT, "#3c4aa0"),
        outdoors.stars(PANEL_WIDTH, 110, 40, seed=9),
        outdoors.moon(250, 62, 21),
        tinted(NIGHT, scenery, amount=0.58),
        place(glow(0, -96, 34, YELLOW, 0.6) + outdoors.attic_window(YELLOW), 122, _LAWN, scale=0.72),
        snores(96, 62),
    )


def _burrow():
    """Down from a molehill on the lawn, with the last of the army tiptoeing along it."""
    course = [
        (236, 156),
        (232, 186),
        (192, 208),
        (140, 212),
        (88, 224),
        (62, 258),
        (92, 292),
        (152, 300),
        (226, 306),
        (262, 340),
        (246, 384),
        (220, 420),
    ]
    tunnel = taper(course, [18, 22, 34, 40, 32, 28, 36, 42, 36, 28, 30, 44])
    mound = "M198 160Q202 150 212 149Q214 139 224 138Q228 128 238 131"
    mound += "Q248 130 251 140Q261 141 263 150Q273 152 275 160Z"
    crumbs = fill(oval(214, 155, 2.4, 1.4) + oval(256, 152, 2, 1.3) + oval(242, 136, 1.8, 1.1), "#94684e")
    molehill = solid(mound, _SOIL, crumbs, paint=_SOIL, depth=1.4)
    return group(
        stroke(tunnel, "#94684e", 7, 0.8)
        + stroke(tunnel, "#94684e", 11, 0.6, stroke_dasharray="0.1 9 0.1 14"),
        solid(
            tunnel,
            DEPTHS,
            glow(140, 216, 56, GOLD, 0.55),
            glow(150, 304, 64, TEAL, 0.5),
            paint=DEPTHS,
            depth=0,
        ),
        molehill
        + inked("M226 162V150C226 137 246 137 246 150V162Z", DEPTHS, 0)
        + watching_eyes(236, 148, 0.65, YELLOW),
        place(soldier(RED, 1, "sly", toadstool(0, 3, 0.6, 20, GOLD), bandage()), 146, 231, -4, (-0.78, 0.78)),
        place(soldier(YELLOW, 2, "sly", bundle(), bandage()), 178, 227, -10, (-0.66, 0.66)),
        place(soldier(BLUE, 0, "sly") + place(egg(), 4, -50, 80, 0.8), 150, 320, 2, 0.64),
        toadstool(118, 316, 0.55, 8) + toadstool(186, 321, 0.7, -6),
        watching_eyes(62, 258, 0.8, PINK),
    )


def _earth():
    buried = group(
        place(props.fish_bone(), 268, 232, -20),
        place(props.sock(), 22, 330, 30, 0.8),
        place(props.coin(), 126, 260) + place(props.coin(), 138, 265),
        place(props.fork(), 70, 190, 70),
    )
    return group(
        (
            outdoors.hill([top, top + 7, top - 4, top + 5, top], colour, darken(colour, 0.15), 0.9)
            for top, colour in _STRATA
        ),
        stones(175, 440, 44, "#7a6478", seed=3),
        (root(x, _LAWN + 10, length, "#a87a56", seed=x) for x, length in ((18, 62), (36, 48), (284, 46))),
        tinted(DEPTHS, buried, amount=0.2),
        _burrow(),
    )


def _heir():
    """The king's son, in what is left of his egg, which stands on the origin."""
    freckles = fill(
        "".join(oval(x, y, r) for x, y, r in ((-38, -40, 8), (8, -22, 10), (42, -50, 7), (-16, -52, 4))),
        PURPLE,
        0.55,
    )
    shell = "M-62 -82L-46 -62L-32 -78L-16 -58L2 -72L18 -56L34 -76L48 -62L62 -84"
    shell += "C72 -30 44 2 0 2C-44 2 -72 -30 -62 -82Z"
    cap = solid(
        "M-36 0C-32 -40 32 -40 36 0L24 -8L14 4L0 -7L-12 4L-24 -8Z",
        CREAM,
        fill(oval(12, -20, 6), PURPLE, 0.55),
        line=1.8,
    )
    jaw = solid(taper([(38, -104), (52, -90), (46, -74), (32, -70)], [13, 13, 8, 1]), king.HORN, line=1.8)
    arm = limb([(40, -80), (72, -88), (84, -114)], [13, 10, 8], king.LEG, 1.8)
    rattle = tube("M82 -104L92 -142", CREAM, 3.4, 1.5) + ball(
        94, -150, 13, 13, PINK, stroke("M80 -154Q94 -144 108 -150", YELLOW, 4), line=1.8
    )
    grin = "M-24 -100Q0 -90 26 -104Q20 -80 0 -80Q-18 -80 -24 -100Z"
    cheeks = fill(oval(-38, -104, 9, 6) + oval(40, -106, 9, 6), PINK, 0.6)
    return group(
        inked(oval(0, -78, 60, 14), darken(CREAM, 0.5), 1.8),
        rattle,
        both_sides(arm, ball(85, -116, 8, 8, king.FACE, line=1.8)),
        solid(oval(0, -76, 46, 30), king.ARMOUR, line=1.8),
        solid(shell, CREAM, freckles, line=2, depth=6),
        both_sides(jaw),
        solid(oval(0, -122, 53, 46), king.FACE, cheeks, line=2, depth=4),
        gloss(-30, -152, 9, 3, turn=-35, opacity=0.6),
        place(eye(17, "angry", (0.15, 0.3), king.ARMOUR, GOLD, line=1.8), -21, -124),
        glow(22, -124, 44, RED, 0.7) + place(king.laser_eye(RED, 0.9), 22, -124, scale=1.08),
        mouth(grin, 24, -95, -79, teeth=2, tooth=8, pointed=True, line=1.8),
        place(cap + place(crown(), 0, -28, scale=0.8), 4, -156, 10),
    )


def _nursery(height):
    floor = height - 128
    cave = blob(
        [
            (152, _CAVE_TOP),
            (262, 398),
            (312, 480),
            (318, floor + 60),
            (152, height + 60),
            (-14, floor + 60),
            (-8, 480),
            (44, 400),
        ]
    )
    rows = [(floor - 34, 0.62, 0.62), (floor - 16, 0.85, 0.42), (floor + 8, 1.15, 0.2)]
    eggs = (
        tinted(
            DEPTHS,
            (
                place(egg(), x, y - abs(x - 152) * 0.12, (x * 7) % 30 - 15, size)
                for x in range(2, 310, round(25 * size))
            ),
            amount=dark,
        )
        for y, size, dark in rows
    )
    lurkers = [
        (34, 512, 1.1, YELLOW),
        (280, 488, 1.1, LIME),
        (18, 556, 0.8, PINK),
        (290, 590, 0.8, YELLOW),
        (244, 462, 0.7, PINK),
    ]
    return group(
        stroke(cave, "#5a3a6a", 9) + stroke(cave, "#5a3a6a", 16, stroke_dasharray="0.1 13 5 19"),
        clipped(
            cave,
            fill(
                cave,
                radial(
                    "#c6f26a",
                    "#2f9a72",
                    "#242a62",
                    DEPTHS,
                    centre=(152, floor - 90),
                    radius=230,
                    in_points=True,
                ),
            ),
            rays(152, floor - 90, LIME, 0.08),
            dripstones(_CAVE_TOP + 6, 170, "#2b1850", seed=9, count=13),
            dripstones(_CAVE_TOP + 6, 120, "#4a2e66", seed=6, count=9),
            (watching_eyes(*lurker) for lurker in lurkers),
            outdoors.hill([floor - 44, floor - 28, floor - 26, floor - 28, floor - 44], "#35506a", DEPTHS),
            eggs,
        ),
        contact_shadow(152, floor + 40, 96, 15, 0.7),
        place(_heir(), 150, floor + 40, scale=1.2),
        place(soldier(RED, 0, "happy", toothpick(), bandage()), 36, floor + 62, scale=1.3),
        place(soldier(BLUE, 1, "startled", toothpick(), acorn_helmet()), 270, floor + 62, scale=(-1.3, 1.3)),
        dripstones(height, -70, "#0e0620", seed=4, count=9),
        toadstool(12, height - 4, 1.4, 10) + toadstool(294, height - 2, 1.2, -12, PINK),
    )


def what_lies_beneath(height):
    drop = group(
        _sleeping_house(),
        fill(box(0, 340, PANEL_WIDTH, height), DEPTHS),
        _earth(),
        _nursery(height + _SKY_ABOVE_FRAME),
        caption("Well... almost all.", 166, 252, turn=2),
        caption("Far below, something hatched.", 48, 354, 14),
        balloon("Goo goo...\nPIE.", 66, 448, (100, 512), 17),
    )
    return group(
        place(drop, 0, -_SKY_ABOVE_FRAME),
        caption("All was quiet.", 6, 8),
        title("THE END", 138, height - 36, 44, LIME) + place(title("?", 0, 0, 62, RED), 236, height - 40, 12),
    )
