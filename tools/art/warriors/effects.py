"""Sparks, flashes and shots. They are hidden parts of a rig that only its attack shows."""
import math

from .palette import ENERGY, FLAME, SMOKE, SPARK, WHITE, shade
from .piece import Piece
from .shapes import around, bar, dots, mirrored, moved, oval, poly, scaled, star, turned

FRONT = 90
LANDING = 0.94
# Where blows land, in canvas units from the attacker: the near side of a target at the type's reach.
SHOT_REACH = {"archer": 282, "guardian": 226}
TARGET_HEIGHT = 66


def spark(colour=SPARK, size=22):
    return (
        Piece()
        .flat(star(0, 0, size, size * 0.45, 7, 10), colour)
        .flat(star(0, 0, size * 0.62, size * 0.28, 7, 10), WHITE)
    )


def blast(size=36):
    cloud = around(oval(size * 0.55, 0, size * 0.4), 7) | oval(0, 0, size * 0.6)
    return (
        Piece()
        .flat(star(0, 0, size * 1.25, size * 0.6, 7, 26), SPARK)
        .flat(cloud, FLAME)
        .flat(turned(scaled(cloud, 0.68), 25), SPARK)
        .flat(scaled(cloud, 0.34), WHITE)
    )


def flame(length=38, colour=FLAME, core=SPARK):
    shape = scaled(mirrored(poly("0,0 4,6 13,15 15,7 27,9 24,4 40,0")), length / 40)
    return Piece().flat(shape, colour).flat(scaled(shape, 0.7), core).flat(scaled(shape, 0.4), WHITE)


def puff(size=15):
    cloud = scaled(dots(8, "-8,-1 0,5 9,1 2,-5"), size / 15)
    return Piece().flat(cloud, shade(SMOKE)).flat(cloud & moved(cloud, 1, 3), SMOKE)


def tracer(length=34):
    return Piece().flat(bar(2, f"{-length},0 0,0", 9), FLAME).flat(bar(1, f"{-length * 0.6},0 0,0", 5.5), SPARK)


def bolt(length=34, width=10):
    return Piece().glow(bar(width * 0.4, f"{-length},0 0,0", width), ENERGY)


def impact(rig, x, y, piece=None, start=LANDING - 0.01):
    rig.part("impact", "root", piece or spark(), FRONT + 2, x, y, alpha=0)
    rig.attack.fade("impact", (0, 0, "step"), (start, 1, "in"), (1, 0.7))
    rig.attack.size("impact", (start, 0.5, 0.5, "out"), (1, 1.2, 1.2))


def swoosh(rig, x, y, radius, colour=WHITE):
    """The trail of a downward cut around (x, y)."""
    crescent = (oval(0, 0, radius) - oval(-radius * 0.2, radius * 0.06, radius * 0.97)) & poly(
        "0,0 60,300 300,300 300,-20"
    )
    rig.part("swoosh", "root", Piece().flat(crescent, colour, 0.75), 4, x, y, alpha=0)
    rig.attack.fade("swoosh", (0, 0, "step"), (0.89, 1, "in"), (1, 0))
    rig.attack.turn("swoosh", (0.89, 26, "out"), (1, -4))


def muzzle(rig, bone, x, y, moments, piece=None, name="flash"):
    rig.part(name, bone, piece or flame(), FRONT, x, y, alpha=0)
    rig.attack.show(name, *[(moment, moment + 0.05) for moment in moments])
    sizes = [key for moment in moments for key in ((moment, 0.8, 0.8, "out"), (moment + 0.05, 1.2, 1.2))]
    rig.attack.size(name, *sizes)


def smoke(rig, x, y, start, size=15, drift=14):
    rig.part("smoke", "root", puff(size), FRONT - 1, x, y, alpha=0)
    rig.attack.fade("smoke", (0, 0, "step"), (start, 1, "in"), (1, 0))
    rig.attack.move("smoke", (start, 0, 0, 0, "out"), (1, drift, 18, 30))
    rig.attack.size("smoke", (start, 0.6, 0.6, "out"), (1, 1.5, 1.5))


def shoot(rig, piece, origin, start, arc=0, spin=0, tip=0, burst=None, earlier=(), flight=None):
    """Flies a shot from `origin` to the reach. `earlier` holds the start times of a volley's other rounds."""
    x, y = origin
    target = SHOT_REACH[rig.kind] / rig.scale, TARGET_HEIGHT / rig.scale
    dx, dy = target[0] - tip - x, target[1] - y
    flight = flight or LANDING - start
    starts = [*earlier, start]

    def fly(time):
        began = max([moment for moment in starts if moment <= time + 1e-6], default=starts[0])
        t = min(1, max(0, (time - began) / flight))
        heading = math.degrees(math.atan2(dy + 4 * arc * (1 - 2 * t), dx))
        return dx * t, dy * t + 4 * arc * t * (1 - t), spin * t if spin else heading

    rig.part("shot", "root", piece, FRONT + 1, x, y, alpha=0)
    rig.attack.drive("shot", fly)
    rig.attack.show("shot", *[(moment, moment + flight) for moment in earlier], (start, start + flight + 0.02))
    impact(rig, *target, burst)
