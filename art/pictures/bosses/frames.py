"""Every frame of the three fights."""

from functools import partial

from ..kit.look import contact_shadow
from ..kit.palette import RED, SKY, darken
from ..kit.svg import place
from ..registry import picture, register
from . import chef, duchess, king

_DUCHESS_FRAMES = {
    "boss1_move1.png": duchess.Pose(step=-1, flap=-10),
    "boss1_move2.png": duchess.Pose(step=1, flap=10),
    "boss1_generate1.png": duchess.Pose("shut", spread=16),
    "boss1_generate2.png": duchess.Pose("happy", step=1, spread=28),
    **{
        f"boss1_affected_{step + 2}.png": duchess.Pose("dizzy", step, beaten=True, reel=(step + 1) / 3)
        for step in (-1, 0, 1)
    },
}
_CHEF_FRAMES = {
    **{f"boss2_move{step + 2}.png": chef.Pose(step=step) for step in (-1, 0, 1)},
    "boss2_generate_1.png": chef.Pose("furious", "strain", doff=0.4),
    "boss2_generate_2.png": chef.Pose("happy", "grin", doff=1),
    "boss2_eat1.png": chef.Pose("open", "gape", step=1),
    "boss2_eat2.png": chef.Pose("happy", "munch", step=-1),
    **{
        f"boss2_affected{step + 2}.png": chef.Pose("dizzy", "slack", step, beaten=True, reel=(step + 1) / 3)
        for step in (-1, 0, 1)
    },
}
_KING_FRAMES = {
    **{f"boss3_move{step + 2}.png": king.Pose(step) for step in (-1, 0, 1)},
    "boss3_affected.png": king.Pose(state="beaten"),
}
_EYE_FRAMES = {
    "closed.png": (None, 0),
    "half_blue.png": (darken(SKY, 0.05), 0.45),
    "full_blue.png": (darken(SKY, 0.05), 1),
    "half_red.png": (RED, 0.45),
    "full_red.png": (RED, 1),
}


def _facing_right(drawing):
    return place(drawing, turn=-90)


def _boss_frame(draw, pose, length, breadth):
    shadow = contact_shadow(breadth * 0.03, length * 0.01, breadth * 0.46, length * 0.48, 0.45)
    return _facing_right(shadow + draw(pose))


def _eye_frame(colour, opening):
    return _facing_right(king.laser_eye(colour, opening))


for _draw, _size, _frames in (
    (duchess.duchess, (112, 80), _DUCHESS_FRAMES),
    (chef.chef, (193, 135), _CHEF_FRAMES),
    (king.king, (335, 300), _KING_FRAMES),
):
    for _name, _pose in _frames.items():
        register(_name, *_size, partial(_boss_frame, _draw, _pose, *_size), centred=True)

for _name, _look in _EYE_FRAMES.items():
    register(_name, 36, 36, partial(_eye_frame, *_look), centred=True)


@picture("boss_mask.png", 336, 301, centred=True)
def sinking_king():
    """Laid over the walking king as he sinks: his legs and jaws go on moving beneath it."""
    return _facing_right(king.body(king.Pose(state="cracking"), jaws=False))


@picture("boss_head.png", 24, 20, centred=True)
def progress_marker():
    """The top bar's marker in all three fights, so it is any angry bug in a crown."""
    return place(king.badge(), 0, 0.1, scale=0.95)
