"""Brings a raw sound to the loudness of its family, under the family's ceiling, with clean ends."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage

from .synth import RATE, delay, frames, gain, highpass, hold

LOWEST_PITCH = 40  # Hz: anything lower only uses up headroom
LEAD_IN = 0.003  # s of silence, for the faint echo that MP3 puts before a sharp attack


@dataclass(frozen=True)
class Family:
    """Sounds that are mastered alike."""

    name: str
    measure: Callable[[np.ndarray], float]
    loudness: float  # LUFS, by `measure`
    ceiling: float  # dB below full scale
    loops: bool = False
    prompt: bool = False  # answers a touch, so it has to be heard at once


def envelope(signal):
    """The greatest magnitude among the channels, frame by frame."""
    return np.abs(signal).reshape(len(signal), -1).max(axis=1)


def circled(signal, margin):
    """A loop with `margin` frames of its own end before it, and of its own start after it."""
    return np.concatenate([signal[-margin:], signal, signal[:margin]])


def _scale(signal, factors):
    return (signal.T * factors).T


def _limit(signal, ceiling):
    """Ducks smoothly around each peak that would pass the ceiling."""
    window = frames(0.004) | 1
    needed = ceiling / np.maximum(envelope(signal), ceiling)
    ducking = ndimage.minimum_filter1d(needed, 2 * window - 1)
    for _ in range(2):
        ducking = ndimage.uniform_filter1d(ducking, window)
    return _scale(signal, ducking)


def _trim(signal):
    """Drops the silence at both ends, and fades what is left so that it cannot click."""
    level = envelope(signal) / envelope(signal).max()
    first, last = np.flatnonzero(level > gain(-34))[0], np.flatnonzero(level > gain(-52))[-1]
    kept = signal[first:last]
    seconds = len(kept) / RATE
    return delay(_scale(kept, hold(seconds, 0.0005, seconds / 12)), LEAD_IN)


def _level(signal, family):
    # Limiting takes some loudness away again; a few rounds settle it.
    for _ in range(5):
        signal = _limit(signal * gain(family.loudness - family.measure(signal)), gain(family.ceiling))
    return signal


def master(signal, family):
    if family.loops:
        margin = frames(0.5)
        return _level(highpass(circled(signal, margin), LOWEST_PITCH), family)[margin:-margin]
    return _level(_trim(highpass(signal, LOWEST_PITCH)), family)
