"""Loudness in LUFS (ITU-R BS.1770) of a signal as the game plays it, on two channels."""

import numpy as np
from scipy import signal as dsp

from .synth import frames

# The standard's model of the ear, a high shelf and a high-pass, worked out for 44.1 kHz.
K_WEIGHTING = (
    (1.530841230, -2.650979995, 1.169079080, 1, -1.663655113, 0.712595428),
    (1, -2, 1, 1, -1.989169674, 0.989199036),
)


def _window_powers(signal, seconds):
    squares = dsp.sosfilt(K_WEIGHTING, signal, axis=0) ** 2
    power = squares.sum(axis=1) if signal.ndim == 2 else 2 * squares
    window = frames(seconds)
    energy = np.cumsum(np.pad(power, (1, max(0, window - len(power)))))
    return (energy[window:] - energy[:-window]) / window


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudest(signal):
    """The loudest fifth of a second, which is how the ear judges a short sound."""
    return _lufs(_window_powers(signal, 0.2).max())


def integrated(signal):
    """The loudness of the whole, leaving out its rests."""
    powers = _window_powers(signal, 0.4)
    sounding = powers[powers > powers.max() * 1e-5]
    return _lufs(sounding[sounding > sounding.mean() / 10].mean())
