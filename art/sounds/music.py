"""Recipes for the music: the scores, each in its room and cut to its length."""

from . import band
from .parts import laugh
from .synth import RATE, frames, hold, layer, mix, pan, reverb, wrap


def _loop(dry, rng, bars, tempo, room):
    return wrap(reverb(rng, dry, room, -12), bars * 4 * 60 / tempo)


def _cue(dry, rng, seconds, room=1.2):
    """A piece that has died away after `seconds`."""
    wet = reverb(rng, dry, room, -10)[: frames(seconds)]
    return wet * hold(len(wet) / RATE, 0.001, 0.6)[:, None]


def _gloating(score, laughter, rng):
    """A boss laughs over the score's last chord."""
    return _cue(mix(layer(band.play(score)), layer(pan(laughter, 0), -1, at=1.5)), rng, 4.2)


def menu(rng):
    return _loop(band.play("menu"), rng, bars=32, tempo=120, room=1.2)


def level(rng):
    return _loop(band.play("level"), rng, bars=68, tempo=144, room=0.9)


def ending(rng):
    """Over just before the ending story brings the horror cue back."""
    return _cue(band.play("ending"), rng, 28.7, room=1.7)


def horror(rng):
    """Over just before the intro story opens the shop."""
    return _cue(band.play("horror"), rng, 10.4, room=2.0)


def win_fanfare(rng):
    return _cue(band.play("win_fanfare"), rng, 3.6)


def win_caper(rng):
    return _cue(band.play("win_caper"), rng, 3.6)


def lose(rng):
    return _cue(band.play("lose"), rng, 3.8)


def boss_guffaw(rng):
    return _gloating("boss_march", laugh(rng, (165, 155, 140, 125, 110), 0.23, "aa", 1.15, 0.4), rng)


def boss_cackle(rng):
    pitches = (380, 420, 400, 375, 350, 330, 310, 290)
    return _gloating("boss_scurry", laugh(rng, pitches, 0.135, "ee", 0.85, 0.3), rng)


def boss_chortle(rng):
    return _gloating("boss_organ", laugh(rng, (120, 135, 112, 92), 0.3, "oa", 1.2, 0.6), rng)
