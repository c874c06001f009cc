"""The player's tools."""

from ..parts import BELL, GLASS, IRON, WOOD, blast, bubbles, burst, clatter, crackle, run, scatter, spring
from ..parts import squelch, strike, thump, whoosh
from ..synth import bandpass, buzz, decay, fm, glide, hold, jitter, layer, mix, noise, note, resonate, reverb
from ..synth import saturate, shape, sine, steady, wobble, wrap


def hammer(rng):
    """A mallet on floorboards, with a small rebound."""
    blow = mix(
        layer(burst(rng, 0.06, 800, 5000), -2),
        layer(thump(230, 70, 0.2, 3), -9),
        layer(strike(WOOD, 410, 0.26)),
        layer(strike(WOOD, 655, 0.16), -2),
        layer(strike(WOOD, 450, 0.08), -15, at=0.11),
    )
    return reverb(rng, saturate(blow, 1.8), 0.25, -16)


def racket(rng):
    """A slap, with air through the mesh and the twang of its strings."""
    return mix(
        layer(whoosh(rng, 0.15, (3200, 1500, 700), (0.7, 1, 0.3, 0)), -4),
        layer(saturate(burst(rng, 0.07, 700, 4500), 2), at=0.012),
        layer(strike(WOOD, 590, 0.09), -4, at=0.012),
        layer(spring(0.22, 380, 340, 30), -9, at=0.02),
    )


def knife(rng):
    return mix(
        layer(whoosh(rng, 0.2, (1100, 3600, 2600, 1200), (0.35, 1, 0.6, 0.15, 0), q=4)),
        layer(strike(IRON, 3100, 0.3), -12, at=0.04),
    )


def salt(rng):
    """Two shakes of the capsule, and the grains fizzing where they land."""

    def shake():
        return mix(layer(crackle(rng, 0.07, 40, 3000, 7000)), layer(strike(WOOD, 980, 0.035), -6))

    return mix(
        layer(shake()),
        layer(shake(), -1, at=0.11),
        layer(bubbles(rng, 0.24, 22, 1500, 4000), -14, at=0.13),
    )


def bomb(rng):
    debris = clatter(rng, WOOD, 0.6, 12, 600, 2200, ring=0.05)
    return reverb(rng, mix(layer(blast(rng, 1.1)), layer(debris, -19, at=0.2)), 0.5, -14)


def remote(rng):
    """The button's click and the warble of its signal."""
    chirp = fm(glide(0.06, 1250, 1600, 1650), 2, 1.2 * decay(0.06)) * hold(0.06, 0.003, 0.03)
    last = fm(glide(0.16, 1700, 2100, 2100) * wobble(0.16, 38, 0.04), 0.5, 1) * decay(0.16, 0.003, 3)
    transmission = mix(
        layer(strike(WOOD, 1300, 0.025)),
        layer(burst(rng, 0.012, 2000, 7000), -4),
        layer(chirp, -5, at=0.03),
        layer(chirp, -5, at=0.1),
        layer(last, -3, at=0.17),
    )
    return reverb(rng, transmission, 0.25, -15)


def fire(rng):
    """A match is struck and the flames catch."""
    flames = noise(rng, 1.5, 150, 1100) * jitter(rng, 1.5, 28, 0.7) * shape(1.5, 0, 1, 0.7, 0.45, 0.2, 0)
    return mix(
        layer(crackle(rng, 0.07, 25, 2000, 5500, fade=0), -7),
        layer(whoosh(rng, 0.6, (250, 1200, 700, 400), (0.2, 1, 0.6, 0.2, 0), q=1.3)),
        layer(flames, -3),
        layer(crackle(rng, 1.3, 34, 1000, 4500), -3, at=0.15),
    )


def saw(rng):
    """The blade bites, slows and frees itself."""
    pitch = glide(0.3, 640, 430, 450, 590) * jitter(rng, 0.3, 150, 0.04)
    teeth = bandpass(buzz(pitch, 0.6), 500, 4500) * wobble(0.3, 68, 0.6)
    return mix(
        layer(teeth * hold(0.3, 0.003, 0.2)),
        layer(burst(rng, 0.2, 1800, 6000), -5),
        layer(strike(IRON, 2200, 0.25), -11),
        layer(squelch(rng, 0.1, 1500, 700), -6, at=0.02),
    )


def spray(rng):
    """The nozzle spits, then hisses."""
    hiss = noise(rng, 0.65, 2800, 7500) * jitter(rng, 0.65, 60, 0.15) * hold(0.65, 0.008, 0.35)
    return mix(
        layer(strike(IRON, 1500, 0.04), -7),
        layer(burst(rng, 0.05, 500, 2500), -4),
        layer(hiss),
        layer(whoosh(rng, 0.6, (1700, 2400, 2200), (0.8, 1, 0.8, 0), q=4), -7),
    )


def zap(rng):
    """An arc: the snap, the stuttering hum and the sparks."""
    hum = buzz(glide(0.27, 135, 105) * jitter(rng, 0.27, 200, 0.2), 0.45) * jitter(rng, 0.27, 70, 0.8)
    arc = saturate(resonate(hum, glide(0.27, 2600, 1200, 1900), 1.2), 4) * decay(0.27, 0.002, 2)
    return mix(
        layer(fm(glide(0.07, 3400, 420), 1.41, 2) * decay(0.07), -3),
        layer(bandpass(arc, 150, 7000)),
        layer(crackle(rng, 0.25, 14, 2500, 6500), -6),
    )


def freeze(rng):
    """A cold gust, frost creeping over everything, and icicles chiming."""
    frost = mix(
        layer(whoosh(rng, 1.1, (5000, 2600, 1500, 900), (0.6, 1, 0.5, 0.2, 0), q=5), -3),
        layer(run(GLASS, "E7 B6 G6 F#6 E6 B5", 0.06, 0.6), -1),
        layer(crackle(rng, 0.85, 55, 2500, 7000), -7, at=0.1),
        layer(strike(GLASS, note("B6"), 0.7), -7, at=0.55),
    )
    return reverb(rng, frost, 0.8, -8)


def reveal(rng):
    """The radar's beam sweeps up and finds what was invisible."""
    beam = fm(glide(0.55, 330, 620, 1320) * wobble(0.55, 17, 0.06), 2, 0.8) * hold(0.55, 0.006, 0.3)
    found = mix(layer(beam, -3), layer(run(BELL, "E6 G6 B6", 0.08, 0.55), at=0.36))
    return reverb(rng, found, 0.7, -9)


def night_radar(rng):
    """A soft ping on the key note of the level music, its echoes, and the tick of the turning dish."""
    seconds = 10 / 3  # Two bars of the level music.
    ping = strike(BELL, note("E5"), 1.0) + 0.3 * sine(steady(1.0, note("B5"))) * decay(1.0, 0.01)
    pings = [layer(ping, level, seconds * eighth / 16) for eighth, level in ((0, 0), (3, -10), (6, -19))]
    ticks = [layer(strike(WOOD, 1500, 0.03), -22, seconds * beat / 8) for beat in range(8)]
    sweep = whoosh(rng, seconds * 1.5, (400, 1100, 400), (0, 1, 0), q=9)
    return wrap(reverb(rng, mix(*pings, *ticks, layer(sweep, -19)), 1.4, -7), seconds)


def spy(rng):
    """The spy is wound up and tiptoes off."""

    def pluck(name, seconds):
        pitch = steady(seconds, note(name))
        return fm(pitch, 1, 2.5 * decay(seconds)) * decay(seconds, 0.002, 5)

    key = scatter(rng, 0.17, 7, lambda: strike(IRON, 1900, 0.025), fade=0)
    tune = (("E4", 0.16), ("G4", 0.16), ("A#4", 0.16), ("B4", 0.4))
    steps = [layer(pluck(*step), at=0.19 + index * 0.105) for index, step in enumerate(tune)]
    return reverb(rng, mix(layer(strike(WOOD, 1100, 0.03), -3), layer(key, -3), *steps), 0.35, -14)
