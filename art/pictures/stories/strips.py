"""The two pages. No panel is cut by the screen's edge where the scrolling rests.

The first story shows 0 to 480 and then 355 to 835; the last one rests at 430 to 910 and at 1250 to 1730.
A tall screen shows 53 points more: below, but for the rest at 430, where it shows half of them above. Those
margins hold a whole panel or a trimming of their own.
"""

from ..kit.lettering import title
from ..kit.materials import paper
from ..kit.palette import YELLOW
from ..kit.shapes import box
from ..kit.svg import group, place
from ..registry import picture
from . import epilogue, invasion, outdoors, victory
from .comic import PANEL_WIDTH, caption, panel

_MARGIN = 8


def _panels(*rows):
    """Each row is a scene with its top and its bottom on the page."""
    return group(
        place(panel(box(0, 0, PANEL_WIDTH, bottom - top, 4), scene(bottom - top)), _MARGIN, top)
        for scene, top, bottom in rows
    )


@picture("begin_story_line.png", 320, 960, quality=100)
def first_story():
    return group(
        paper(-8, -8, 336, 976),
        _panels(
            (invasion.quiet_evening, 7, 175),
            (invasion.war_council, 182, 352),
            (invasion.raid, 361, 474),
            (invasion.bereaved, 483, 528),
            (invasion.call_to_arms, 537, 828),
        ),
        place(invasion.stragglers(), 0, 879),
    )


@picture("end_story_line.png", 320, 1778, quality=100)
def last_story():
    """Clear between the panels: it scrolls over the menu's paper."""
    return group(
        (outdoors.bunting((x, 408), (x + 160, 408), 5, 9) for x in (0, 160)),
        _panels(
            (victory.last_blow, 6, 200),
            (victory.retreat, 207, 399),
            (victory.celebration, 437, 902),
            (epilogue.what_lies_beneath, 939, 1722),
        ),
        caption("Later that night...", 104, 913),
        title("Thanks for playing!", 160, 1752, 24, YELLOW),
    )
