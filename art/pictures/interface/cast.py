"""Guest appearances: the game's other pictures, posed on the menus."""

from ..kit.svg import drop_shadow, place
from ..registry import all_pictures

LADYBUG = "mbug1.png"
YELLOW_BUG = "yellow_1.png"
SPIDER = "spider1.png"
FLY = "dobane1.png"
MOSQUITO = "mosquito1.png"
WASP = "daboor_fly_1.png"
SNAIL = "snail1.png"
IRON_BUG = "iron1.png"
ROBOT = "robot1.png"
WORM = "btkabal1.png"
CRICKET = "cricket1.png"
BABY = "baby1.png"
SPLAT = "smashed.png"
CAN = "sardeen_iron.png"
INVISIBLE_BUG = "invisible1.png"
TANK = "tank_move_1.png"

DOWN = 90


def guest(name, x, y, size, turn=0):
    """The picture of that name about (x, y), its longer side `size` points long."""
    source = all_pictures()[name]
    drawing = source.draw()
    if not source.centred:
        drawing = place(drawing, -source.width / 2, -source.height / 2)
    return place(drawing, x, y, turn, size / max(source.width, source.height))


def hovering(name, x, y, size, turn=0):
    """A guest in the air, well above its shadow."""
    return drop_shadow(guest(name, x, y, size, turn), dx=3, dy=6, blur=2, opacity=0.25)
