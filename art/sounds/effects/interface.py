"""Buttons, the shop and the clock: wood and coins, in the key of the menu music."""

from ..parts import BELL, IRON, MARIMBA, WOOD, bubble, burst, clatter, run, strike, whoosh
from ..synth import buzz, glide, hold, layer, mix, note, resonate, reverb


def press(rng):
    """A round wooden button."""
    knock = mix(
        layer(burst(rng, 0.01, 1500, 6000), -12),
        layer(strike(WOOD, note("D5"), 0.11)),
        layer(bubble(note("A4"), 0.07, 2), -3, at=0.012),
    )
    return reverb(rng, knock, 0.18, -18)


def pick(rng):
    """A card is flicked, and two notes rise."""
    flick = mix(layer(burst(rng, 0.035, 2000, 6500), -12), layer(run(MARIMBA, "A5 D6", 0.055, 0.2)))
    return reverb(rng, flick, 0.22, -17)


def buy(rng):
    """The till: its drawer, its bell and the coins."""
    till = mix(
        layer(strike(WOOD, 520, 0.06), -3),
        layer(burst(rng, 0.06, 1500, 6000), -6),
        layer(run(BELL, "A6 D7", 0.06, 0.5), at=0.05),
        layer(clatter(rng, IRON, 0.22, 7, 2600, 3900, ring=0.1), -8, at=0.04),
    )
    return reverb(rng, till, 0.3, -16)


def refund(rng):
    """The tool slides back on its shelf to falling notes, and a coin or two come back."""
    returned = mix(
        layer(whoosh(rng, 0.16, (2600, 700), (0.6, 1, 0)), -9),
        layer(run(MARIMBA, "A5 F5 D5", 0.055, 0.2)),
        layer(clatter(rng, IRON, 0.1, 3, 2600, 3400, ring=0.09), -13, at=0.15),
    )
    return reverb(rng, returned, 0.22, -17)


def refuse(rng):
    """A muted horn shakes its head, with two knocks on the empty till."""

    def honk(name, seconds):
        pitch = note(name)
        horn = buzz(glide(seconds, pitch, pitch, pitch * 0.93))
        muted = resonate(horn, glide(seconds, 550, 1100, 480), 3) * hold(seconds, 0.006, seconds / 2)
        return mix(layer(muted), layer(strike(WOOD, pitch * 2, 0.06), -5))

    return reverb(rng, mix(layer(honk("A#3", 0.11)), layer(honk("G3", 0.22), at=0.14)), 0.2, -18)


def time_bonus(rng):
    """Tick, tock, and a peal of bells climbing the chord of G."""
    peal = mix(
        layer(run(WOOD, "D6 G5", 0.07, 0.06), -2),
        layer(run(BELL, "G5 B5 D6 G6 B6", 0.06, 0.6), at=0.13),
        layer(whoosh(rng, 0.6, (3000, 7000), (0, 1, 0.4, 0), q=4), -20, at=0.12),
    )
    return reverb(rng, peal, 0.6, -11)
