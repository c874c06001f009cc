"""Measures the baked files as the game decodes them."""

import numpy as np

from . import catalog, files
from .mastering import envelope
from .synth import RATE, decibels, frames, gain, highpass

LOUDNESS_TOLERANCE = 1.0  # dB either side of the family's loudness
HIGHEST_PEAK = -0.5  # dB
LATEST_ONSET = 10  # ms
LOUDEST_EDGE = -40  # dB
WORST_SEAM = 1.5  # times the bends around it
PHONE_CORNER = 400  # Hz: a phone's speaker plays little below this

LEGEND = """\
LUFS   loudness, by the family's measure       phone  what a phone's speaker loses of it, dB
peak   greatest sample, dB                     onset  ms until within 20 dB of the peak
edge   greater of the first and last sample, dB (a click, if high)
seam   the waveform's bend where a loop joins, against the sharpest in the 20 ms around it (a click, if high)
"""


def onset(signal):
    level = envelope(signal)
    return 1000 * np.argmax(level > level.max() * gain(-20)) / RATE


def seam(signal):
    side = frames(0.01)
    bends = envelope(np.diff(np.concatenate([signal[-side:], signal[:side]]), 2, axis=0))
    joint = [side - 2, side - 1]
    return bends[joint].max() / np.delete(bends, joint).max()


def measure(sound, signal):
    """The sound's line of the table, and what is wrong with it."""
    family = sound.family
    loudness = family.measure(signal)
    phone = family.measure(highpass(signal, PHONE_CORNER)) - loudness
    peak = decibels(np.abs(signal).max())
    edge = decibels(max(np.abs(signal[[0, -1]]).max(), 1 / files.FULL_SCALE))
    ends = f"{'':6}{seam(signal):6.2f}" if family.loops else f"{edge:6.0f}{'':6}"
    line = (
        f"{sound.name:29}{family.name:12}{len(signal) / RATE:7.2f}{sound.path.stat().st_size / 1000:6.0f}"
        f"{loudness:7.1f}{phone:7.1f}{peak:7.1f}{onset(signal):7.1f}{ends}"
    )
    faults = {
        "uneven": abs(loudness - family.loudness) > LOUDNESS_TOLERANCE,
        "clips": peak > HIGHEST_PEAK,
        "late": family.prompt and onset(signal) > LATEST_ONSET,
        "clicks": seam(signal) > WORST_SEAM if family.loops else edge > LOUDEST_EDGE,
    }
    return line, [fault for fault, found in faults.items() if found]


def pile_up(effects, music, trials=500):
    """Ten effects started within a quarter of a second over the music: each trial's peak and clipped ms."""
    rng = np.random.default_rng(0)
    length = frames(1)
    for _ in range(trials):
        start = rng.integers(len(music) - length)
        total = music[start : start + length] * catalog.LEVEL_MUSIC_VOLUME
        for choice in rng.integers(len(effects), size=10):
            at = rng.integers(frames(0.25))
            heard = effects[choice][: length - at]
            total[at : at + len(heard)] += heard
        level = envelope(total)
        yield decibels(level.max()), 1000 * np.count_nonzero(level > 1) / RATE


def _print_pile_up(signals):
    in_play = (catalog.HIT, catalog.EVENT, catalog.BLAST)
    effects = [signal for sound, signal in signals.items() if sound.family in in_play]
    music = next(signal for sound, signal in signals.items() if sound.family is catalog.LEVEL_MUSIC)
    peaks, clipped = np.array(list(pile_up(effects, music))).T
    print(
        f"Ten effects over the music: median peak {np.median(peaks):.1f} dB, worst {peaks.max():.1f} dB;"
        f" {np.mean(clipped > 0):.0%} of trials clip, for {clipped.max():.1f} ms at most."
    )


def report(sounds):
    """Prints the measurements, and returns whether all of them are in order."""
    signals = {sound: files.read(sound.path) for sound in sounds}
    print(LEGEND)
    print(f"{'file':29}{'family':12}      s    kB   LUFS  phone   peak  onset  edge  seam")
    in_order = True
    for sound, signal in signals.items():
        line, faults = measure(sound, signal)
        print(f"{line}  {', '.join(faults).upper()}".rstrip())
        in_order = in_order and not faults
    print(f"\n{len(sounds)} files, {sum(sound.path.stat().st_size for sound in sounds) / 1e6:.2f} MB.")
    if sounds == catalog.SOUNDS:
        _print_pile_up(signals)
    return in_order
