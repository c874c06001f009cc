"""The three level maps with their twenty numbered spots, and the locks and ratings that go over the spots."""

from functools import partial

from ..bosses import chef, duchess, king
from ..bosses.parts import both_sides
from ..kit.lettering import text, title
from ..kit.look import inked, solid, tube
from ..kit.materials import nail, torn_edge
from ..kit.palette import BLUE, CREAM, GOLD, INK, LEAF, ORANGE, PINK, PURPLE, RED, SHADOW, STEEL, WHITE, WOOD
from ..kit.palette import WOOD_LIGHT, YELLOW, darken, lighten, mix
from ..kit.shapes import blob, box, curve, lump, oval, polar, polygon, polyline
from ..kit.svg import clipped, drop_shadow, fill, group, linear, place, radial, stroke
from ..registry import picture, register
from .awards import rating_bug
from .controls import BROWN_PRINT, lifted, ribbon, sunburst
from .map_grounds import HEIGHT, WIDTH, garden_ground, kitchen_ground, living_room_ground
from .ornaments import chain, cobweb, padlock
from .stage_selector import STAGES

# x, y and turn of each level's spot; the last is the boss's.
# fmt: off
SPOTS = [
    (32, 147, -20), (86, 127, -16), (149, 113, -10), (212, 107, -1), (273, 115, 15),
    (245, 182, -11), (186, 186, -1), (130, 186, -1), (71, 197, -22), (90, 266, 1),
    (149, 261, -9), (207, 253, -8), (276, 259, 24), (224, 315, -20), (162, 323, -1),
    (51, 372, 34), (107, 399, 13), (170, 394, -14), (226, 379, -21), (292, 353, 0),
]
# fmt: on
ROUTE = curve((x, y) for x, y, _ in SPOTS)
TILE = box(-22, -22, 44, 44, 9)
BOSS_TILE = box(-24, -24, 48, 48, 9)
_VEIL = "#4a5273"
_DUST = "#dfe0ee"
_SOCKET = "#0c1a40"


def _cushion(number):
    colour = (RED, ORANGE, PURPLE, PINK)[number % 4]
    creases = "".join(polyline([polar(27, corner), polar(20, corner)]) for corner in range(45, 360, 90))
    return group(
        (nail(*polar(27.5, corner), 2.8, CREAM) for corner in range(45, 360, 90)),
        solid(TILE, colour, stroke(creases, darken(colour, 0.4), 1), depth=2.6),
        stroke(box(-17.5, -17.5, 35, 35, 7), CREAM, 0.9, 0.8, stroke_dasharray="2.4 2.2"),
    )


def _cracker(_number):
    colour = mix(GOLD, WOOD_LIGHT, 0.55)
    side = [complex(step * 3.6, 23.2 if step % 2 else 21) for step in range(-5, 6)] + [20.6 + 20.6j]
    rim = [point * (-1j) ** quarter for quarter in range(4) for point in side]
    pricks = "".join(oval(x, y, 1.1) for x in (-14, 0, 14) for y in (-14, 0, 14) if x or y)
    baked = radial(lighten(colour, 0.7), lighten(colour, 0.3), darken(colour, 0.14), radius=0.68)
    scalloped = blob((point.real, point.imag) for point in rim)
    return solid(scalloped, colour, fill(pricks, darken(colour, 0.45)), paint=baked, depth=1.6)


def _stepping_stone(number):
    colour = mix(STEEL, CREAM, 0.3)
    moss = fill(lump(-18, 18, 9, number, 0.35, 11) + lump(21, -14, 6, -number, 0.35), LEAF, 0.85)
    cracks = stroke("M-22 -8l6 1l2 4M12 22l1 -5l4 -2", darken(colour, 0.45), 0.9)
    return solid(TILE, colour, place(moss + cracks, turn=90 * (number % 4)), depth=2.6)


def _boss_spot(face):
    return group(
        solid(BOSS_TILE, darken(RED, 0.25), sunburst(0, -4, 40, YELLOW, opacity=0.9), depth=1.2),
        stroke(box(-22.2, -22.2, 44.4, 44.4, 7.5), GOLD, 2),
        face,
        inked(box(-15, 12, 30, 16, 6), linear(YELLOW, GOLD)),
        text("20", 0, 20, 15.5),
    )


def _level_map(stage, ground, route, tile, boss_face):
    """The place shows through a tear across the paper, so the map needs no edge on a tall screen."""
    name, colour = STAGES[stage]
    tear = torn_edge(-20, 44, WIDTH + 40, HEIGHT - 50, seed=stage, roughness=1.6)
    spots = [tile(number) + title(str(number), 0, 5, 24) for number in range(1, 20)] + [_boss_spot(boss_face)]
    return group(
        stroke(tear, "#fffdf2", 6),
        clipped(tear, ground, route, (stroke(tear, SHADOW, width, 0.13) for width in (4, 9, 15))),
        stroke(tear, INK, 1.2),
        drop_shadow(
            (place(spot, *where) for spot, where in zip(spots, SPOTS)), dy=2.5, opacity=0.5, blur=1.3
        ),
        lifted(ribbon(166, 52, 140, 29, colour, name, 21)),
        text("55", 138, 18, 13.5, BROWN_PRINT, anchor="end"),
        rating_bug(151, 17.5, 23),
        text("= 2 extra lives at the boss", 164, 18, 13.5, BROWN_PRINT, anchor="start"),
    )


def _dashed_route(colour):
    dashes = dict(stroke_dasharray="4 7")
    return stroke(ROUTE, INK, 5.4, **dashes) + stroke(ROUTE, colour, 3.2, **dashes)


@picture("stage_1_levels_selector.png", WIDTH, HEIGHT)
def living_room_map():
    face = place(duchess.head(), 0, -3, scale=0.76)
    return _level_map(1, living_room_ground(), _dashed_route(CREAM), _cushion, face)


@picture("stage_2_levels_selector.png", WIDTH, HEIGHT)
def kitchen_map():
    ketchup = tube(ROUTE, RED, 5.5, 1)
    return _level_map(2, kitchen_ground(), ketchup, _cracker, place(chef.head(), 0, -6, scale=0.48))


@picture("stage_3_levels_selector.png", WIDTH, HEIGHT)
def garden_map():
    path = group(
        stroke(ROUTE, darken(LEAF, 0.3), 27),
        stroke(ROUTE, WOOD, 24),
        stroke(ROUTE, WOOD_LIGHT, 19),
        stroke(ROUTE, CREAM, 2.6, stroke_dasharray="0.1 7"),
    )
    return _level_map(
        3, garden_ground(), path, _stepping_stone, place(king.head(jaws=False), 0, -3, scale=0.3)
    )


@picture("locked.png", 51, 51, centred=True)
def level_lock():
    """Nobody has been here yet: the spot lies under dust and a cobweb."""
    sheet = box(-21.4, -21.4, 42.8, 42.8, 8.5)
    web = clipped(sheet, cobweb(-21.4, -21.4, 25, colour=_VEIL))
    return fill(sheet, _DUST, 0.47) + web + padlock(13.5, -13.5, 0.88, turn=10)


def _boss_lock(offset, *fetters, veil=0.3):
    """The game shifts each boss's lock by its own `offset`; this shifts it back over the spot."""
    return place(group(fill(BOSS_TILE, _VEIL, veil), fetters), -offset[0], -offset[1])


def _crossed_chains(turn):
    """Two chains drawn tight across the boss's face and locked where they cross, above the number."""
    return group(
        chain((-21, -21), (21, 7), 8),
        chain((21, -21), (-21, 7), 8),
        padlock(0, -5, 0.9, turn=turn),
    )


@picture("boss1_locked.png", 58, 51, centred=True)
def duchess_lock():
    return _boss_lock((-2, 4), _crossed_chains(10), veil=0.45)


@picture("boss2_locked.png", 57, 63, centred=True)
def chef_lock():
    return _boss_lock((0, 2), _crossed_chains(-10), veil=0.45)


@picture("boss3_locked.png", 55, 79, centred=True)
def king_lock():
    bars = (
        tube(f"M{x} -22V{foot}", STEEL, 1.8, 0.8) for x, foot in ((-20, 22), (-12, 10), (12, 10), (20, 22))
    )
    chains = (chain((x, 23), (0, 33), 7) for x in (-20, 20))
    return _boss_lock((-1, 11), bars, chains, padlock(0, 39, 0.85))


def _rating_stud(won):
    """The golden bug cut down to an emblem that still reads at 16 points, or the dark socket for one."""
    shell, head = oval(0, 1.8, 5.9, 6.3), oval(0, -4.4, 3.3, 2.7)
    legs = "M1 -6Q1.6 -8.2 3.6 -8.2M4 -1L6 -3.4M5 2H6.6M4 5L5.7 7.2"
    if not won:
        return both_sides(stroke(legs, _SOCKET, 1.3)) + fill(shell + head, _SOCKET)
    gold = radial(lighten(YELLOW, 0.6), YELLOW, GOLD, centre=(0.36, 0.3), radius=0.7)
    return group(
        both_sides(stroke(legs, YELLOW, 1.2)),
        fill(head, GOLD),
        fill(shell, gold),
        stroke("M0 -2.4V7.8M-4 -2.8Q0 -1.4 4 -2.8", darken(GOLD, 0.45), 0.7),
        fill(oval(-3, 0.8, 1, 1.7), WHITE, 0.9),
    )


def level_rating(stars):
    """A dark plaque across the spot's top, clear of the number, on which the gold stands out."""
    plaque = polygon([(-24.6, -24.6), (24.6, -24.6), (24.6, -5), (-24.6, -5)], 10)
    return inked(plaque, linear(mix(BLUE, _SOCKET, 0.6), mix(BLUE, _SOCKET, 0.35)), 1.2) + group(
        place(_rating_stud(step < stars), 15.4 * (step - 1), -14.6, scale=0.95) for step in range(3)
    )


for _stars in (1, 2, 3):
    register(f"rating_{_stars}.png", 51, 51, partial(level_rating, _stars), centred=True)
