"""The bosses' voices and weapons."""

from ..parts import BELL, blast, bubble, bubbles, burst, crackle, run, spring, squelch, strike, thump
from ..parts import voice, whistle
from ..synth import buzz, decay, fm, glide, hold, layer, mix, note, resonate, reverb, saturate, wobble


def breed(rng):
    """A grunt of effort, and the young pop out."""
    pops = [layer(bubble(pitch, 0.08, 2.1), -1, 0.27 + 0.08 * n) for n, pitch in enumerate((340, 450, 580))]
    return mix(
        layer(voice(rng, 0.3, (105, 125, 175), "uoa", size=1.1, growl=0.6)),
        layer(thump(200, 90, 0.07), -9),
        layer(squelch(rng, 0.25, 500, 900, 1700), -7, at=0.18),
        *pops,
    )


def red_laser(rng):
    """The beam that steals a tool: a harsh, falling burn."""
    pitch = glide(0.55, 1500, 420, 230, 150)
    beam = resonate(buzz(pitch) + buzz(pitch * 1.02), pitch * 3.5, 2) * wobble(0.55, 44, 0.5)
    shot = mix(
        layer(burst(rng, 0.04, 1500, 7000), -7),
        layer(saturate(beam, 2.5) * decay(0.55, 0.002, 2.5)),
        layer(crackle(rng, 0.4, 16, 1500, 5000), -11, at=0.1),
    )
    return reverb(rng, shot, 0.4, -13)


def blue_laser(rng):
    """The beam that sets down a bug: a glassy dip and rise."""
    pitch = glide(0.36, 2300, 640, 800, 1500) * wobble(0.36, 27, 0.07)
    beam = fm(pitch, 1.5, 0.3 + 1.6 * decay(0.36)) * decay(0.36, 0.002, 2.5)
    shot = mix(layer(burst(rng, 0.03, 2500, 8000), -11), layer(beam), layer(beam, -11, at=0.08))
    return reverb(rng, shot, 0.4, -11)


def knockout(rng):
    """A last blow, a long groan, and stars circling the head."""
    beaten = mix(
        layer(blast(rng, 0.6), -1),
        layer(voice(rng, 1.3, (170, 250, 215, 150, 100, 68), "aaaouu", size=1.1, growl=0.55), at=0.12),
        layer(run(BELL, "G6 E6 C6 G6 E6 C6 G6 E6 C7", 0.11, 0.4), -12, at=1.0),
        layer(spring(0.6, 260, 170, 11), -8, at=1.3),
    )
    return reverb(rng, beaten, 0.7, -12)


def deflate(rng):
    """A yelp, and off it flies like a punctured balloon."""
    pitch = glide(1.2, 95, 130, 115, 210, 420) * wobble(1.2, 11, 0.12)
    leak = resonate(buzz(pitch, 0.7), glide(1.2, 600, 900, 2000), 2.5) * hold(1.2, 0.03, 0.3)
    beaten = mix(
        layer(blast(rng, 0.45), -1),
        layer(bubbles(rng, 0.3, 9, 350, 1200), -7, at=0.05),
        layer(voice(rng, 0.45, (190, 340, 300, 200), "iaau", growl=0.35), at=0.08),
        layer(leak, -3, at=0.5),
        layer(whistle(rng, 0.7, 600, 1000, 2100), -13, at=1.1),
        layer(strike(BELL, note("C7"), 0.6), -8, at=1.85),
    )
    return reverb(rng, beaten, 0.6, -13)
