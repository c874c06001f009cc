"""The signs on buttons: shapes about the origin, some 20 points across."""

from ..kit.shapes import arc, box, oval, polar, polygon, polyline, star, taper


def _bow(radius, start, end, width, centre=(0, 0)):
    points = [polar(radius, start + (end - start) * step / 10, centre) for step in range(11)]
    return taper(points, [width] * len(points))


def _bar(start, end, width):
    return taper([start, end], [width, width])


PLAY = polygon([(-6, -10), (11, 0), (-6, 10)], 3)
PAUSE = box(-7.5, -8.5, 5.6, 17, 2) + box(1.9, -8.5, 5.6, 17, 2)
NEXT = polygon([(-9, -9), (2, 0), (-9, 9)], 2.5) + polygon([(0, -9), (12, 0), (0, 9)], 2.5)
MENU = "".join(box(x, y, 7, 7, 2) for x in (-8.3, 1.3) for y in (-8.3, 1.3))
RETRY = _bow(8.2, 35, 305, 3.8) + polygon([(10.5, -12), (11, -1), (0.5, -3)], 1.4)
BACK = polygon([(-8, 0), (4, -13), (8.5, -8.5), (0.5, 0), (8.5, 8.5), (4, 13)], 2.5)
CROSS = _bar((-6, -6), (6, 6), 5) + _bar((-6, 6), (6, -6), 5)
PLUS = _bar((-6, 0), (6, 0), 5) + _bar((0, -6), (0, 6), 5)
MINUS = _bar((-6, 0), (6, 0), 5)
POWER = _bow(7.6, -48, 228, 3.8, (0, 1)) + _bar((0, -9), (0, -0.5), 3.8)
NOTE = (
    oval(-5.6, 6.4, 4.2, 3.4)
    + oval(5, 4.4, 4.2, 3.4)
    + polygon([(-4, -8), (9.2, -10.5), (9.2, 4), (6.6, 4), (6.6, -5), (-1.4, -3.5), (-1.4, 6), (-4, 6)], 0.8)
)
SPEAKER = (
    polygon([(-10.5, -3.8), (-6, -3.8), (0.8, -10), (0.8, 10), (-6, 3.8), (-10.5, 3.8)], 1.5)
    + _bow(5, -35, 35, 2.2)
    + _bow(9.6, -45, 45, 2.2)
)
GEAR = (
    polygon(
        (
            polar(radius, 45 * tooth + swing)
            for tooth in range(8)
            for radius, swing in ((8, -15), (11, -9), (11, 9), (8, 15))
        ),
        0.9,
    )
    + "M-3.6 0A3.6 3.6 0 1 0 3.6 0A3.6 3.6 0 1 0 -3.6 0Z"
)
HEART = "M0 10C-5 6 -11 2 -11 -3.6C-11 -10.5 -2.6 -11.6 0 -5.4C2.6 -11.6 11 -10.5 11 -3.6C11 2 5 6 0 10Z"
STAR = star(0, 0.8, 11.5, 5.8, rounding=1.6)
DOWNLOAD = polygon([(-3, -10), (3, -10), (3, -3), (8.5, -3), (0, 5.5), (-8.5, -3), (-3, -3)], 1.2) + box(
    -9, 6.8, 18, 3.6, 1.6
)
FRIENDS = (
    oval(-4.5, -4.8, 4.3)
    + oval(6, -3.5, 3.4)
    + "M-11.5 9C-11.5 -1.5 2.5 -1.5 2.5 9Z"
    + "M4.2 9Q4.2 4.5 2.2 2.4C6 -0.4 11.5 2 11.5 9Z"
)
SPEECH = box(-10.5, -9, 21, 14.5, 5.5) + polygon([(-5.5, 4), (2, 4), (-6.5, 11)], 1)
CAMERA = box(-11, -6.5, 15.5, 13.5, 3) + polygon([(5, -1.5), (11.5, -6), (11.5, 6.5), (5, 2)], 1)
CUP = (
    "M-6.5 -9.5H6.5C6.5 -2 5 1.5 1.7 3V6H5.5V9.8H-5.5V6H-1.7V3C-5 1.5 -6.5 -2 -6.5 -9.5Z"
    + _bow(3.6, 90, 280, 2, (-6.3, -4))
    + _bow(3.6, -100, 90, 2, (6.3, -4))
)

SLASH = polyline([(-8.5, -8.5), (8.5, 8.5)])
SHACKLE = "M-5 0V-5" + arc(0, -5, 5, 180, 360) + "V0"
