"""Every tool's portrait by its name on the toolbar. Each fills about 100 by 100 points around the origin."""

from . import anteater, bomb, branch, capsule, fire, hammer, ice, knife, laser, mine, net, poison
from . import racket, radars, remote, saw, spray, spy, tower

PORTRAITS = {
    "Hammer": hammer.portrait,
    "Racket": racket.portrait,
    "Capsule": capsule.portrait,
    "Knife": knife.portrait,
    "Remote": remote.portrait,
    "Bomb": bomb.portrait,
    "Fire": fire.portrait,
    "Saw": saw.portrait,
    "Mine": mine.portrait,
    "Poison": poison.portrait,
    "Laser": laser.portrait,
    "Spray": spray.portrait,
    "Electricity": tower.portrait,
    "Ice": ice.portrait,
    "Radar": radars.radar,
    "NightRadar": radars.night_radar,
    "SpyBug": spy.portrait,
    "Net": net.portrait,
    "Anteater": anteater.portrait,
    "Tree": branch.portrait,
}
