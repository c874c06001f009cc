"""The happy panels of the last story."""

from ..bosses import chef, duchess, king
from ..bosses.parts import dizzy_stars
from ..bosses.standing import CARRYING, FLUNG, standing_chef, standing_duchess, standing_king
from ..kit.lettering import text, title
from ..kit.look import contact_shadow, glow, inked, solid
from ..kit.materials import wood
from ..kit.palette import BLUE, CREAM, GOLD, INK, LEAF, LIME, ORANGE, PINK, RED, SKY, TEAL, WHITE, WOOD
from ..kit.palette import WOOD_LIGHT, YELLOW, darken, lighten
from ..kit.shapes import oval, polygon, star
from ..kit.svg import fill, group, linear, place, tinted
from ..marks.emblems import crown, ribbon
from ..tools import hammer
from . import outdoors, pip, props
from .cat import sleeping_cat, snores
from .comic import backdrop, balloon, caption, jagged, rays, speed_lines
from .troops import bandage, bundle, soldier
from .underground import watching_eyes

DUSK = "#3a2a7c"


def _hammer(turn, scale):
    """Held by its grip."""
    return place(place(hammer.upright(), 0, -36), turn=turn, scale=scale)


def last_blow(height):
    arms = [pip.Arm((-30, 16), (-44, 4)), pip.Arm((32, 4), (50, -12), _hammer(66, 0.98))]
    legs = [((-22, 50), (-42, 52), 72), ((22, 46), (16, 64), 24)]
    girl = pip.pip(pip.head("roaring", pip.colander(), (0.8, 0.3), bounce=35), arms, legs)
    stricken = standing_king(king.Pose(state="cracking", crowned=False), FLUNG, FLUNG)
    stars = [(238, 62, 7), (140, 100, 6), (160, 20, 6)]
    return group(
        backdrop(height, SKY, lighten(SKY, 0.7)),
        outdoors.fair_cloud(24, 118, 1.2) + outdoors.fair_cloud(286, 120, 1),
        speed_lines(196, 76, 74, WHITE, seed=5),
        outdoors.bush(16, 152, 26) + outdoors.bush(104, 154, 20),
        outdoors.fence(-4, 310, 166, 28),
        outdoors.hill([160, 164, 160], LIME, LEAF, 1.2),
        outdoors.tufts(168, height, 22, darken(LEAF, 0.2), seed=1),
        contact_shadow(210, 183, 80, 9),
        place(stricken, 208, 185, 2, (0.5, 0.43)),
        inked(jagged(196, 68, 36, 15, seed=2, depth=0.45), YELLOW, 1.5),
        fill(jagged(196, 68, 23, 9, seed=3, depth=0.45), WHITE),
        contact_shadow(62, 184, 32, 5),
        place(girl, 72, 94, 4, 0.88),
        (solid(star(x, y, size, size / 2, turn=x, rounding=1), YELLOW, depth=1) for x, y, size in stars),
        place(title("BONK!", 0, 0, 35, ORANGE), 249, 27, 8),
        place(crown(), 272, 92, 38, 0.8),
        place(soldier(RED, 2, "startled"), 118, 189, scale=(-0.8, 0.8)),
        place(soldier(YELLOW, 1, "startled"), 20, 190, scale=(-0.75, 0.75)),
        caption("One last swing...", 6, 7),
    )


def _signpost():
    arrow = polygon([(-30, -58), (24, -58), (35, -47), (24, -36), (-30, -36)], 1.5)
    return group(
        wood(-3, -62, 6, 64, WOOD, 1, knots=0, upright=True),
        wood(-30, -58, 65, 22, WOOD_LIGHT, knots=0, shape=arrow),
        text("FAR, FAR", 0, -52, 9.5) + text("AWAY", 0, -42.5, 9.5),
    )


def _banished_king():
    """With a white flag in one hand and all that he owns in the other."""
    luggage = place(bundle(), turn=-24, scale=(-2.8, 2.8))
    flag = place(king.white_flag(), 0, 10, -4, 1.6)
    figure = standing_king(king.Pose(state="beaten", crowned=False), CARRYING, CARRYING, (flag, luggage))
    return contact_shadow(0, 0, 150, 18) + figure + dizzy_stars(0, -286, 76, 0.2, 13, 2)


def retreat(height):
    road = "M-4 156Q120 166 200 146Q250 132 232 112L240 112Q290 134 250 162Q210 190 150 200H-4Z"
    column = [(258, 146, 0.5, YELLOW), (254, 128, 0.34, BLUE), (243, 118, 0.22, RED)]
    return group(
        backdrop(130, "#8a56b8", "#ff7e6b", lighten(GOLD, 0.3)),
        rays(236, 104, CREAM, 0.16),
        glow(236, 100, 80, CREAM) + fill(oval(236, 100, 25), CREAM),
        outdoors.fair_cloud(290, 72, 0.7, lighten(PINK, 0.5)),
        outdoors.hill([92, 84, 100, 108, 96], "#b06a9c", "#d98a7a"),
        outdoors.hill([116, 108, 114, 112, 114], "#b5bd4a", darken(LEAF, 0.15), 1),
        fill(road, linear("#ffe2a0", "#d9a566")),
        outdoors.tufts(124, 150, 14, darken(LEAF, 0.1), seed=6),
        place(_signpost(), 272, 204, 4, 0.8),
        (
            contact_shadow(x - 5 * size, y, 18 * size, 4 * size)
            + place(soldier(colour, x, "worried", bundle(), bandage()), x, y, scale=size)
            for x, y, size, colour in column[::-1]
        ),
        contact_shadow(232, 162, 18, 4),
        place(standing_duchess(duchess.Pose("dizzy", beaten=True)), 232, 162, 4, 0.46),
        contact_shadow(190, 180, 24, 5),
        place(standing_chef(chef.Pose("worried", "slack", beaten=True)), 190, 180, -3, 0.4),
        place(_banished_king(), 96, 184, scale=0.42),
        caption("...and the whole swarm packed its bags.", 6, 8),
        balloon("I don't even\nLIKE pie.", 192, 54, (130, 82), 12),
    )


def celebration(height):
    arms = [pip.Arm((-36, 8), (-52, -8), _hammer(-20, 0.62)), pip.Arm((38, 12), (60, 0))]
    legs = [((-15, 55), (-17, 75), 0), ((24, 48), (32, 62), -28)]
    girl = pip.pip(pip.head("joyful", place(crown(), 0, -8, scale=1.1), bounce=24), arms, legs, tilt=5)
    fireworks = [
        (54, 84, 42, PINK),
        (250, 78, 42, GOLD),
        (158, 84, 26, TEAL),
        (286, 140, 22, PINK),
        (14, 150, 18, SKY),
    ]
    distance = group(
        place(outdoors.tree(), 22, 262, scale=0.95),
        place(outdoors.tree(lighten(LEAF, 0.1)), 288, 260, scale=0.8),
        outdoors.fence(-4, 310, 262, 26),
        place(outdoors.house(), 152, 264, scale=1.08),
        outdoors.bush(74, 266, 15) + outdoors.bush(232, 266, 16),
    )
    return group(
        backdrop(270, DUSK, "#a04fb0", "#ff8f7a", lighten(GOLD, 0.4)),
        outdoors.stars(304, 120, 36, seed=2),
        (outdoors.firework(*burst) for burst in fireworks),
        outdoors.hill([222, 208, 226, 212], "#a878b0", "#7fa07a"),
        outdoors.hill([256, 254, 256], lighten(LIME, 0.1), LEAF),
        outdoors.tufts(272, height, 60, darken(LEAF, 0.22), seed=3),
        outdoors.flagstones(152, 264, height),
        tinted("#ff9a7a", distance, amount=0.16),
        outdoors.bunting((-4, 150), (152, 112), 22, 8) + outdoors.bunting((152, 112), (308, 158), 22, 8),
        contact_shadow(52, 378, 56, 8) + place(props.party_table(76), 50, 378),
        place(sleeping_cat(props.party_hat()), 50, 341, scale=(-0.86, 0.86)) + snores(18, 300),
        outdoors.confetti(120, 400, 70, seed=4),
        glow(152, 300, 105, CREAM, 0.45),
        contact_shadow(152, 394, 56, 9, 0.5),
        place(girl + place(props.pie(), 66, -5, 6, 0.86), 152, 288, scale=1.22),
        contact_shadow(256, 378, 38, 7) + fill("M228 376L230 362L284 372Q260 382 228 376Z", INK),
        watching_eyes(243, 370, 0.7, YELLOW) + place(pip.colander(), 257, 365, 12, 0.9),
        outdoors.undergrowth(-6, height + 6, 84, (-84, -62, -38, -14)),
        outdoors.undergrowth(310, height + 6, 84, (-96, -118, -142, -166)),
        outdoors.daisy(22, 412, 13)
        + outdoors.daisy(282, 416, 12, lighten(PINK, 0.4))
        + outdoors.daisy(46, 448, 10, YELLOW),
        caption("The house was safe. The pie was still warm.", 17, 10, 13.5),
        place(ribbon("YOU WIN!", 160, 25), 152, 422),
    )
