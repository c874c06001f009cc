"""Holes, mushrooms, tanks and the shaking ground."""

from ..parts import IRON, WOOD, blast, bubble, burst, clatter, crackle, spring, strike, thump, whoosh
from ..synth import bandpass, buzz, glide, hold, jitter, layer, mix, noise, reverb, saturate, wobble, wrap


def hole(rng):
    """Three scoops of earth, and the ground falls in."""

    def scoop():
        return mix(layer(burst(rng, 0.13, 350, 2400, 0.004)), layer(crackle(rng, 0.09, 12, 900, 3500), -3))

    return mix(
        *(layer(scoop(), -2, at=index * 0.12) for index in range(3)),
        layer(bubble(620, 0.22, 0.35), -2, at=0.36),
        layer(thump(180, 70, 0.25, 3), -6, at=0.45),
        layer(clatter(rng, WOOD, 0.3, 10, 500, 1700, ring=0.04), -10, at=0.46),
    )


def mushroom(rng):
    """It pops out of the lawn and wobbles."""
    return mix(
        layer(bubble(330, 0.08, 2.6)),
        layer(burst(rng, 0.06, 900, 4000), -13),
        layer(spring(0.5, 190, 400, 15), -1, at=0.04),
    )


def tank(rng):
    """A tin engine chugging under rattling tracks and one squeaky wheel."""
    seconds, strokes, links = 3.2, 40, 24
    layers = []
    for stroke in range(strokes):
        chug = mix(layer(thump(190, 85, 0.11, 4), -7), layer(burst(rng, 0.11, 280, 1200, 0.004)))
        layers.append(layer(chug, (0, -5, -2, -6)[stroke % 4], seconds * stroke / strokes))
    for link in range(links):
        clank = strike(IRON, (610, 740, 670)[link % 3] * rng.uniform(0.97, 1.03), 0.09)
        layers.append(layer(clank, rng.uniform(-11, -6), seconds * (link + 0.3) / links))
    for at, pitch in ((0.7, 1500), (2.3, 1380)):
        squeak = buzz(glide(0.2, pitch, pitch * 1.2, pitch * 1.1) * wobble(0.2, 33, 0.02), 2)
        layers.append(layer(squeak * hold(0.2, 0.06, 0.1), -23, at))
    return wrap(reverb(rng, mix(*layers), 0.25, -12), seconds)


def tank_wreck(rng):
    """The hull bursts, and out come the nuts, the bolts and the mainspring."""
    wreck = mix(
        layer(blast(rng, 0.7)),
        layer(strike(IRON, 310, 0.8), -3),
        layer(clatter(rng, IRON, 0.75, 13, 600, 1900, ring=0.16), -7, at=0.14),
        layer(spring(0.55, 310, 210, 13), -9, at=0.5),
    )
    return reverb(rng, wreck, 0.4, -14)


def earthquake(rng):
    """Overlapping waves of rumble, with grinding rock and rattling crockery for small speakers."""
    seconds, waves = 4.0, 8
    span = 3 * seconds / waves
    layers = []
    for wave in range(waves):
        rumble = saturate(noise(rng, span, 40, 150), 4)
        grinding = noise(rng, span, 220, 800) * jitter(rng, span, 26, 0.9)
        heave = mix(layer(bandpass(rumble, 40, 900), -6), layer(grinding)) * hold(span, span / 2, span / 2)
        layers.append(layer(heave, rng.uniform(-2, 0), seconds * wave / waves))
    stones = clatter(rng, WOOD, seconds, 46, 350, 1300, ring=0.06, fade=0)
    crockery = clatter(rng, IRON, seconds, 30, 1500, 2300, ring=0.06, fade=0)
    dust = whoosh(rng, seconds, (1500, 2500, 1500), (0, 1, 0), q=1)
    return wrap(mix(*layers, layer(stones, -7), layer(crockery, -19), layer(dust, -26)), seconds)
