"""The seventeen tools on sale. Their cards are the game's only manual, so every word must be true."""

from dataclasses import dataclass

from ..kit.palette import BLUE, LIME, ORANGE, PINK, PURPLE, RED, SKY, TEAL, YELLOW
from .cast import CAN, CRICKET, FLY, INVISIBLE_BUG, IRON_BUG, LADYBUG, MOSQUITO, ROBOT, SNAIL, SPIDER, TANK
from .cast import WASP, WORM, YELLOW_BUG


@dataclass(frozen=True)
class Ware:
    """A tool's card and its place on the pegboard. The card shows some of its `prey`, and those it `spares`."""

    stem: str
    tool: str
    name: str
    price: int
    colour: str
    peg: tuple[int, int, int]
    use: str
    effect: str
    prey: tuple[str, ...]
    spares: tuple[str, ...] = ()


_ALL_SORTS = (LADYBUG, SPIDER, FLY, IRON_BUG)

# fmt: off
WARES = [
    Ware("hammer", "Hammer", "Hammer", 10, SKY, (75, 192, -16), "Tap a bug",
         "Flattens crawlers, even\narmoured ones.", (SPIDER, IRON_BUG, CAN), (FLY,)),
    Ware("racket", "Racket", "Racket", 10, YELLOW, (129, 186, 1), "Tap a flying bug",
         "Swats any flying bug\nin one go.", (FLY, MOSQUITO, WASP), (LADYBUG,)),
    Ware("salt", "Capsule", "Salt Capsule", 10, PURPLE, (184, 189, 1), "Tap a snail",
         "Kills snails without\ntheir cloud of smoke.", (SNAIL,), (LADYBUG,)),
    Ware("spray", "Spray", "Spray", 100, PINK, (237, 190, -4), "Drag to spray · 15 s",
         "Its cloud kills the bugs\nthat touch it.", _ALL_SORTS),
    Ware("knife", "Knife", "Knife", 120, RED, (83, 255, -14), "Swipe across bugs",
         "Slices crawlers, but\nnot armoured ones.", (LADYBUG, SPIDER), (IRON_BUG, FLY)),
    Ware("invesible_radar", "Radar", "Radar", 150, ORANGE, (137, 248, 0), "Tap its icon · 30 s",
         "Shows the invisible\nbugs, so you can aim.", (INVISIBLE_BUG,)),
    Ware("fire", "Fire", "Fire", 90, BLUE, (187, 249, 1), "Tap the floor · 16 s",
         "Burns all bugs but\nthe armoured ones.", (LADYBUG, SPIDER, FLY), (IRON_BUG,)),
    Ware("saw", "Saw", "Saw", 80, ORANGE, (239, 249, 0), "Tap the floor · 21 s",
         "Cuts up every crawler\nthat walks into it.", (LADYBUG, WORM, IRON_BUG), (FLY,)),
    Ware("poison", "Poison", "Poison", 15, LIME, (91, 313, 15), "Tap the floor",
         "Kills the first bug\nthat takes a bite.", _ALL_SORTS),
    Ware("ice", "Ice", "Ice", 80, BLUE, (141, 321, 6), "Tap its icon · 15 s",
         "Freezes the bugs solid.\nOne tap shatters each.", _ALL_SORTS),
    Ware("remote", "Remote", "Remote", 120, TEAL, (192, 323, -1), "Tap its icon",
         "Blows up every robot\nand the bugs near it.", (ROBOT,)),
    Ware("electrecity", "Electricity", "Shock Tower", 120, PURPLE, (245, 327, 10), "Tap the floor · 20 s",
         "Zaps the bugs that\ncome into range.", _ALL_SORTS),
    Ware("laser", "Laser", "Laser", 150, TEAL, (39, 373, -14), "Tap the floor · 19 s",
         "A wall-to-wall beam:\nkills bugs, hurts tanks.", (LADYBUG, FLY, IRON_BUG, TANK)),
    Ware("spy", "SpyBug", "Spy Bug", 200, YELLOW, (95, 372, 7), "Tap its icon",
         "Turns a tank around\nto crush the crawlers.", (TANK,)),
    Ware("mine", "Mine", "Mine", 50, SKY, (145, 380, 10), "Tap in a tank's path",
         "Wrecks a tank at once.\nBugs are too light for it.", (TANK,), (LADYBUG,)),
    Ware("night_radar", "NightRadar", "Night Radar", 250, PURPLE, (192, 387, 4), "Tap its icon · 45 s",
         "Lets you see the bugs\nin the dark of night.", (LADYBUG, YELLOW_BUG, SPIDER, CRICKET)),
    Ware("bomb", "Bomb", "Bomb", 40, ORANGE, (242, 384, -16), "Tap the floor",
         "Blows up the bugs\nin a wide area.", _ALL_SORTS),
]
# fmt: on
