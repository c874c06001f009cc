"""The small noises that the effects are built from."""

import numpy as np

from .synth import buzz, decay, glide, hold, jitter, layer, lowpass, mix, noise, note, resonate, saturate
from .synth import clock, shape, sine, wobble

# The modes of things that are struck: (multiple of the pitch, loudness, share of the ringing time).
WOOD = ((1, 1, 1), (2.57, 0.45, 0.5), (4.2, 0.2, 0.3), (6.1, 0.1, 0.15))
MARIMBA = ((1, 1, 1), (3.93, 0.3, 0.3), (9.2, 0.08, 0.1))
BELL = ((1, 1, 1), (1.004, 0.4, 0.9), (2, 0.25, 0.6), (2.76, 0.25, 0.35), (5.4, 0.1, 0.15))
IRON = ((1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.7, 0.7), (2.56, 0.55, 0.5), (3.43, 0.4, 0.4), (4.7, 0.3, 0.25))
GLASS = ((1, 1, 1), (2.32, 0.5, 0.6), (4.25, 0.2, 0.3))

# The first three formants of each vowel.
VOWELS = {
    "a": (780, 1200, 2600),
    "e": (530, 1850, 2550),
    "i": (330, 2250, 3000),
    "o": (480, 850, 2500),
    "u": (330, 750, 2350),
}


def strike(material, pitch, seconds):
    """A knock on something that rings."""
    modes = []
    for multiple, loudness, share in material:
        if pitch * multiple < 15000:
            ring = seconds * share
            modes.append(loudness * np.sin(2 * np.pi * pitch * multiple * clock(ring)) * decay(ring, 0.0005))
    return mix(*modes)


def run(material, notes, step, seconds):
    """Notes struck one after another, given as in "C5 E5 G5"."""
    strikes = [strike(material, note(name), seconds) for name in notes.split()]
    return mix(*(layer(sound, at=index * step) for index, sound in enumerate(strikes)))


def thump(high, low, seconds, drive=2):
    """The weight of a blow."""
    return saturate(sine(glide(seconds, high, low * 1.25, low * 1.05, low)) * decay(seconds), drive)


def bubble(pitch, seconds, rise=1.8):
    """A bubble bursting: its pitch climbs as it dies."""
    return sine(glide(seconds, pitch, pitch * rise)) * decay(seconds, 0.002, 4)


def burst(rng, seconds, low, high, attack=0.001):
    """A puff of noise: a click when short, a hiss or a blast when long."""
    return noise(rng, seconds, low, high) * decay(seconds, attack)


def whoosh(rng, seconds, pitches, swell, q=2.5):
    """Moving air, gliding through `pitches` while its loudness follows `swell`."""
    air = resonate(noise(rng, seconds, high=8000), glide(seconds, *pitches), q)
    return air * shape(seconds, *swell) * hold(seconds, 0.003, 0.01)


def scatter(rng, seconds, count, grain, fade=12):
    """`count` results of `grain()` at random times, dying away by `fade` decibels."""
    places = (np.arange(count) + rng.uniform(0, 1, count)) / count
    return mix(*(layer(grain(), -fade * place - rng.uniform(0, 8), place * seconds) for place in places))


def crackle(rng, seconds, count, low, high, fade=12):
    """Shell, twigs or flames snapping."""

    def snap():
        pitch = rng.uniform(low, high)
        return burst(rng, rng.uniform(0.005, 0.016), pitch * 0.7, pitch * 1.4, 0.0003)

    return scatter(rng, seconds, count, snap, fade)


def bubbles(rng, seconds, count, low, high, fade=12):
    def one():
        pitch = rng.uniform(low, high)
        return bubble(pitch, 0.012 + 22 / pitch)

    return scatter(rng, seconds, count, one, fade)


def clatter(rng, material, seconds, count, low, high, ring, fade=14):
    """Pieces of something landing."""
    return scatter(rng, seconds, count, lambda: strike(material, rng.uniform(low, high), ring), fade)


def squelch(rng, seconds, *pitches):
    """Goo forced through a gap: sputtering noise in a moving, mouth-like resonance."""
    sputter = noise(rng, seconds, 150, 7000) * jitter(rng, seconds, 260, 1) ** 3
    centre = glide(seconds, *pitches)
    goo = resonate(sputter, centre, 7) + 0.5 * resonate(sputter, centre * 2.1, 8)
    return saturate(goo * decay(seconds, 0.003, 2), 3.5)


def spring(seconds, low, high, rate):
    """Boing."""
    pitch = glide(seconds, low, high * 0.9, high) * wobble(seconds, rate, 0.13 * decay(seconds, 0.01, 2))
    twang = resonate(buzz(pitch), pitch * 4 * wobble(seconds, rate, 0.35), 4)
    return (twang + 0.25 * sine(pitch)) * decay(seconds, 0.003, 3.5)


def whistle(rng, seconds, *pitches):
    """A slide whistle."""
    pitch = glide(seconds, *pitches) * wobble(seconds, 7, 0.015)
    breath = resonate(noise(rng, seconds), pitch, 12)
    return (buzz(pitch, 3) + 0.9 * breath) * hold(seconds, 0.008, seconds / 3)


def blast(rng, seconds):
    """An explosion: the crack, the punch and the roar that darkens as it rolls away."""
    roar = resonate(noise(rng, seconds, high=5000), glide(seconds, 1300, 380, 220, 140), 0.9)
    roar *= jitter(rng, seconds, 40, 0.5) * decay(seconds, 0.004, 4.5)
    return mix(
        layer(burst(rng, 0.07, 700, 7000), -5),
        layer(thump(170, 48, seconds / 2, 4), -6),
        layer(lowpass(saturate(roar, 2.5), 4500)),
    )


def voice(rng, seconds, pitches, vowels, size=1.0, growl=0.0):
    """A creature gliding through `pitches` and `vowels`. A `size` above 1 is a throat larger than ours."""
    pitch = glide(seconds, *pitches) * jitter(rng, seconds, 45, 0.02)
    cords = buzz(pitch, 0.8) * wobble(seconds, 31, growl) + 0.25 * noise(rng, seconds, 400, 5000)
    formants = np.array([VOWELS[vowel] for vowel in vowels]).T / size
    mouth = sum(
        weight * resonate(cords, glide(seconds, *track), q)
        for track, weight, q in zip(formants, (1, 0.7, 0.3), (6, 9, 12))
    )
    return mouth * hold(seconds, 0.012, seconds * 0.4)


def laugh(rng, pitches, step, vowels, size, growl):
    """A "ha" on each of `pitches`, the last one drawn out."""
    syllables = []
    for index, pitch in enumerate(pitches):
        seconds = step * (2.6 if index == len(pitches) - 1 else 0.72)
        breath = burst(rng, step / 2, 700 / size, 2200 / size, 0.015)
        vowel = voice(rng, seconds, (pitch, pitch * 1.1, pitch * 0.8), vowels, size, growl)
        syllables += [layer(breath, -14, index * step), layer(vowel, 0, (index + 0.2) * step)]
    return mix(*syllables)
