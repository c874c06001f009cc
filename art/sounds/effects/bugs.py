"""What the bugs do, and what is done to them."""

from ..parts import GLASS, IRON, MARIMBA, WOOD, bubble, bubbles, burst, clatter, crackle, run, spring
from ..parts import squelch, strike, thump, voice, whoosh
from ..synth import bandpass, buzz, decay, glide, hold, jitter, layer, mix, noise, resonate, reverb, wobble


def squish(rng):
    """The shell gives, the goo spurts, and a plop and a few drops round it off."""
    return mix(
        layer(crackle(rng, 0.025, 6, 1500, 4200, fade=4), -7),
        layer(thump(340, 120, 0.09, 2.5), -7),
        layer(burst(rng, 0.09, 900, 5000), -6),
        layer(squelch(rng, 0.17, 2100, 900, 600), 0, at=0.004),
        layer(squelch(rng, 0.14, 700, 1300, 2400), -4, at=0.07),
        layer(bubble(420, 0.07, 2.2), -8, at=0.035),
        layer(bubbles(rng, 0.13, 6, 800, 2100), -14, at=0.11),
    )


def shatter(rng):
    """A frozen bug breaks into splinters."""
    pieces = mix(
        layer(burst(rng, 0.08, 1500, 9000), -1),
        layer(thump(420, 190, 0.06), -6),
        layer(strike(GLASS, 1870, 0.2), -5),
        layer(crackle(rng, 0.09, 14, 1800, 6000), -3),
        layer(clatter(rng, GLASS, 0.26, 18, 2000, 5200, ring=0.12), -4, at=0.02),
    )
    return reverb(rng, pieces, 0.3, -16)


def clink(rng):
    """Short, because the next clink has to wait for this one to end."""
    return mix(
        layer(burst(rng, 0.015, 2000, 8000), -5),
        layer(strike(IRON, 1130, 0.2)),
        layer(strike(WOOD, 520, 0.05), -7),
    )


def stink(rng):
    """The smoke bug lets go of its cloud: a raspberry, then the gas."""
    flutter = buzz(glide(0.34, 125, 98, 80, 52) * jitter(rng, 0.34, 70, 0.14), 0.7)
    raspberry = resonate(flutter, glide(0.34, 850, 620, 420), 2.5) * hold(0.34, 0.004, 0.2)
    return mix(
        layer(thump(260, 110, 0.08), -6),
        layer(raspberry),
        layer(whoosh(rng, 0.75, (2600, 1500, 700), (0.3, 1, 0.6, 0.2, 0), q=1.2), -7),
    )


def sizzle(rng):
    """A bug walks into the fire."""
    fat = noise(rng, 0.34, 2500, 7500) * jitter(rng, 0.34, 180, 0.9) * decay(0.34, 0.004, 3)
    return mix(
        layer(whoosh(rng, 0.16, (450, 1100, 600), (0.8, 1, 0.4, 0), q=1.5), -1),
        layer(fat, -3),
        layer(crackle(rng, 0.24, 9, 1200, 3500), -3),
    )


def munch(rng):
    """Three bites and a gulp."""

    def bite(pitch):
        return mix(
            layer(crackle(rng, 0.06, 12, 900, 3600, fade=6)),
            layer(strike(WOOD, pitch * 2, 0.04), -6),
            layer(voice(rng, 0.1, (pitch, pitch * 0.8), "aou", size=0.85), -4, at=0.015),
        )

    bites = [layer(bite(pitch), at=index * 0.135) for index, pitch in enumerate((250, 285, 235))]
    return mix(*bites, layer(bubble(230, 0.12, 2.8), -2, at=0.43))


def hatch(rng):
    """An egg cracks twice and pops open with a peep."""
    return mix(
        layer(strike(WOOD, 1500, 0.03), -5),
        layer(crackle(rng, 0.04, 4, 2000, 4500), -5),
        layer(crackle(rng, 0.07, 8, 1600, 4200, fade=3), -3, at=0.08),
        layer(bubble(520, 0.07, 2), at=0.17),
        layer(buzz(glide(0.1, 1500, 2300, 2000), 2.5) * hold(0.1, 0.01, 0.06), -11, at=0.24),
    )


def escape(rng):
    """A life is lost: two falling notes, and the bug's "uh-oh" on top of them."""
    jeer = mix(
        layer(run(MARIMBA, "G4 C#4", 0.17, 0.35), -3),
        layer(voice(rng, 0.12, (380, 400, 392), "aa", size=0.75)),
        layer(voice(rng, 0.34, (300, 280, 270, 225), "oou", size=0.75), at=0.17),
    )
    return reverb(rng, jeer, 0.3, -17)


def toy(rng):
    """A squeaker pressed and released, over the toy's own spring."""

    def squeak(seconds, *pitches):
        reed = buzz(glide(seconds, *pitches) * wobble(seconds, 42, 0.02), 1.3)
        return bandpass(reed, 900, 3800) * hold(seconds, 0.006, 0.04)

    return mix(
        layer(squeak(0.13, 950, 1420, 1500)),
        layer(squeak(0.15, 1350, 1200, 820), -3, at=0.16),
        layer(spring(0.35, 200, 290, 22), -7),
    )
