"""Every sound file of the game: its name, its recipe and the family it is mastered with."""

import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

from . import files, music
from .effects import bosses, bugs, interface, scenery, tools
from .loudness import integrated, loudest
from .mastering import Family, master

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# The more of a family can sound at once, the more room its ceiling leaves.
HIT = Family("hit", loudest, loudness=-20, ceiling=-9, prompt=True)
BUTTON = Family("button", loudest, loudness=-20, ceiling=-8, prompt=True)
EVENT = Family("event", loudest, loudness=-19, ceiling=-9)
BLAST = Family("blast", loudest, loudness=-16.5, ceiling=-8, prompt=True)
AMBIENCE = Family("ambience", loudest, loudness=-24, ceiling=-13, loops=True)
CUE = Family("cue", integrated, loudness=-18, ceiling=-3)
MENU_MUSIC = Family("menu music", integrated, loudness=-20, ceiling=-4, loops=True)
LEVEL_MUSIC = Family("level music", integrated, loudness=-14, ceiling=-2, loops=True)
LEVEL_MUSIC_VOLUME = 0.2  # What the game plays it at, and why its file is so loud.

RECIPES = {
    HIT: {
        "squish_3.mp3": bugs.squish,
        "ice_smash_sound.mp3": bugs.shatter,
        "iron_hit_sound.mp3": bugs.clink,
        "smoke_bug.mp3": bugs.stink,
        "fire_hit_sound1.mp3": bugs.sizzle,
        "toy_sound.mp3": bugs.toy,
        "hammer_sound.mp3": tools.hammer,
        "racket_sound.mp3": tools.racket,
        "swish.wav": tools.knife,
        "salt_sound.mp3": tools.salt,
        "saw_hit.mp3": tools.saw,
        "spray_sound1.mp3": tools.spray,
        "elec_sound.mp3": tools.zap,
        "remote_sound.mp3": tools.remote,
    },
    BUTTON: {
        "select_sound3.mp3": interface.press,
        "tool_select.mp3": interface.pick,
        "buy_sound.mp3": interface.buy,
        "remove_sound.mp3": interface.refund,
        "no_money_sound.mp3": interface.refuse,
    },
    EVENT: {
        "eat.mp3": bugs.munch,
        "egg_hatch.mp3": bugs.hatch,
        "bug_escap6.mp3": bugs.escape,
        "fire_sound_amplified.mp3": tools.fire,
        "ice_sound.mp3": tools.freeze,
        "invisible_radar_sound.mp3": tools.reveal,
        "spy_sound.mp3": tools.spy,
        "hole_sound.mp3": scenery.hole,
        "mashrom_sound.mp3": scenery.mushroom,
        "boss_generate_sound2.mp3": bosses.breed,
        "laser_red_sound.mp3": bosses.red_laser,
        "laser_blue_sound.mp3": bosses.blue_laser,
        "time_bonus_sound.mp3": interface.time_bonus,
    },
    BLAST: {
        "bomb_sound2.mp3": tools.bomb,
        "tank_destroyed_sound.mp3": scenery.tank_wreck,
        "boss_kill_sound_1.mp3": bosses.knockout,
        "boss_kill_sound_2.mp3": bosses.deflate,
    },
    AMBIENCE: {
        "tank_move_sound2.mp3": scenery.tank,
        "earhquake_sound1.mp3": scenery.earthquake,
        "radar_sound.mp3": tools.night_radar,
    },
    CUE: {
        "game_win_1.mp3": music.win_fanfare,
        "game_win_2.mp3": music.win_caper,
        "game_loose_1.mp3": music.lose,
        "game_loose_boss_sound_1.mp3": music.boss_guffaw,
        "game_loose_boss_sound_2.mp3": music.boss_cackle,
        "game_loose_boss_sound_3.mp3": music.boss_chortle,
        "horror.mp3": music.horror,
        "loop4.mp3": music.ending,
    },
    MENU_MUSIC: {"bck_2.mp3": music.menu},
    LEVEL_MUSIC: {"bck_music.mp3": music.level},
}


@dataclass(frozen=True)
class Sound:
    name: str
    family: Family
    recipe: Callable[[np.random.Generator], np.ndarray]

    @property
    def path(self):
        return FOLDER / self.name

    def bake(self):
        """Seeded by its name, a sound comes out the same whatever else is baked with it."""
        rng = np.random.default_rng(zlib.crc32(self.name.encode()))
        FOLDER.mkdir(parents=True, exist_ok=True)
        files.write(self.path, master(self.recipe(rng), self.family), self.family.loops)


SOUNDS = [Sound(name, family, recipe) for family, named in RECIPES.items() for name, recipe in named.items()]
