"""Oscillators, envelopes, filters and mixing.

A signal is an array of samples, one row per frame: flat when mono, two columns when stereo.
Times are in seconds, pitches in hertz and levels in decibels.
"""

import numpy as np
from scipy import interpolate, signal as dsp

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def note(name):
    """The pitch of a note such as "A4" or "F#6"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def steady(seconds, value):
    return np.ones(frames(seconds)) * value


def shape(seconds, *values):
    """A smooth curve through evenly spaced values."""
    curve = interpolate.PchipInterpolator(np.linspace(0, seconds, len(values)), values)
    return curve(clock(seconds))


def glide(seconds, *pitches):
    """A curve through evenly spaced pitches, moving evenly to the ear."""
    return np.exp(shape(seconds, *np.log(pitches)))


def decay(seconds, attack=0.001, steepness=6):
    """A struck envelope: up within `attack`, then falling ever more slowly to nothing."""
    time = clock(seconds)
    fall = np.exp(-steepness * time / seconds) - np.exp(-steepness)
    return np.minimum(time / attack, 1) * fall


def hold(seconds, attack, release):
    """A sustained envelope."""
    time = clock(seconds)
    ramps = np.clip(time / attack, 0, 1) * np.clip((time[-1] - time) / release, 0, 1)
    return np.sin(ramps * np.pi / 2) ** 2


def wobble(seconds, rate, depth):
    """A factor that swings around 1: vibrato on a pitch, tremolo on a signal."""
    return 1 + depth * sine(steady(seconds, rate))


def jitter(rng, seconds, rate, depth):
    """A factor that wanders around 1, turning `rate` times a second."""
    return 1 + depth * shape(seconds, *rng.uniform(-1, 1, round(seconds * rate) + 2))


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def sine(pitch):
    return np.sin(phase(pitch))


def buzz(pitch, rolloff=1.0, hollow=False):
    """A sawtooth free of aliasing, or a square when `hollow`. A greater `rolloff` makes it duller."""
    angle = phase(pitch)
    harmonics = range(1, int(12000 / pitch.max()) + 1, 2 if hollow else 1)
    return sum(np.sin(harmonic * angle) / harmonic**rolloff for harmonic in harmonics)


def fm(pitch, ratio, index):
    """A sine bent by another at `ratio` times its pitch."""
    return np.sin(phase(pitch) + index * sine(pitch * ratio))


def noise(rng, seconds, low=20, high=16000):
    return bandpass(rng.standard_normal(frames(seconds)), low, high)


def _butterworth(signal, kind, corners):
    return dsp.sosfilt(dsp.butter(2, corners, kind, fs=RATE, output="sos"), signal, axis=0)


def lowpass(signal, corner):
    return _butterworth(signal, "lowpass", corner)


def highpass(signal, corner):
    return _butterworth(signal, "highpass", corner)


def bandpass(signal, low, high):
    return _butterworth(signal, "bandpass", (low, high))


def resonate(signal, centre, q):
    """A band-pass whose centre follows a curve (a trapezoidal state-variable filter)."""
    output = np.empty(len(signal))
    band_state = low_state = 0.0
    slopes = np.tan(np.pi * centre / RATE)
    for index, (sample, slope) in enumerate(zip(signal.tolist(), slopes.tolist())):
        band = (band_state + slope * (sample - low_state)) / (1 + slope * (slope + 1 / q))
        low_state += 2 * slope * band
        band_state = 2 * band - band_state
        output[index] = band / q
    return output


def normalize(signal):
    return signal / np.abs(signal).max()


def saturate(signal, drive):
    """Adds overtones, which is all that a phone's speaker can play of a low sound."""
    return np.tanh(drive * normalize(signal))


def delay(signal, seconds):
    return np.concatenate([np.zeros((frames(seconds), *signal.shape[1:])), signal])


def layer(signal, level=0, at=0):
    """The signal with its peak at `level`, starting `at` seconds in: ready for `mix`."""
    return delay(normalize(signal) * gain(level), at)


def mix(*signals):
    longest = max(signals, key=len)
    total = np.zeros(longest.shape)
    for signal in signals:
        total[: len(signal)] += signal
    return total


def pan(signal, position):
    """A mono signal placed in stereo, from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(signal, (np.cos(angle), np.sin(angle)))


def reverb(rng, signal, seconds, level):
    """The signal in a room that rings for `seconds`, its highs dying first."""
    if signal.ndim == 2:
        return np.column_stack([reverb(rng, channel, seconds, level) for channel in signal.T])
    body = noise(rng, seconds, 200, 3000) * decay(seconds, 0.01, 7)
    air = noise(rng, seconds, 3000, 8000) * decay(seconds, 0.01, 14)
    room = delay(body + air / 2, 0.012)
    echo = dsp.fftconvolve(signal, room)
    return mix(signal, echo * gain(level) * np.linalg.norm(signal) / np.linalg.norm(echo))


def wrap(signal, seconds):
    """A loop of that length: whatever rings on past its end is laid over its start."""
    length = frames(seconds)
    turns = [signal[start : start + length] for start in range(0, len(signal), length)]
    return mix(np.zeros((length, *signal.shape[1:])), *turns)
