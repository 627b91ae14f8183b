"""What mounts and machines share: wheels, legs, engines and guns on a mounting."""
import math

from . import effects
from .infantry import HIP, add_head, stride

# How far a guardian travels in one walk cycle, in canvas units.
CYCLE_DISTANCE = 95


def roll(rig, bone, radius, spokes):
    """Turns a wheel with the ground, by a whole number of spokes so that the loop has no seam."""
    spacing = 360 / spokes
    angle = spacing * max(1, round(math.degrees(CYCLE_DISTANCE / (radius * rig.scale)) / spacing))
    rig.walk.turn(bone, (0, 0, "linear"), (1, -angle))


def rumble(rig, bone, engine=True):
    rig.idle.sway(bone, y=0.7 if engine else 0.4, cycles=10 if engine else 2)
    rig.walk.sway(bone, y=1.2, cycles=3)
    rig.walk.sway(bone, angle=1.6)


def kick(rig, bone, moment, x=0, y=0, angle=0):
    """A sudden jolt that has settled by the end of the attack."""
    rig.attack.move(bone, (moment, 0, 0, 0, "out"), (moment + 0.03, x, y, angle), (1, 0, 0, 0))


def cannon(rig, barrel, length, shot, moment, **flight):
    """One heavy round from the end of a barrel, which slides back along its own line."""
    angle = math.radians(rig.bones[barrel].rest[2])
    origin = rig.locate(barrel, moment, length + 10)
    kick(rig, barrel, moment, -16 * math.cos(angle), -16 * math.sin(angle))
    effects.muzzle(rig, barrel, length + 2, 0, [moment], effects.flame(62))
    effects.smoke(rig, *origin, moment + 0.04, 19)
    effects.shoot(rig, shot, origin, moment, **flight)


def four_legs(rig, near, far, hind, fore, height, swing):
    """Legs that step in diagonal pairs. They hang behind the body, whose depth must be over 12."""
    for name, piece, depth, x, phase in (
        ("far_hind", far, 10, hind + 17, 0),
        ("far_fore", far, 10, fore + 15, 0.5),
        ("hind", near, 12, hind, 0.5),
        ("fore", near, 12, fore, 0),
    ):
        rig.part(name, "root", piece, depth, x, height)
        stride(rig.walk, name, swing, 5, 7, phase)


def rear(rig, bone, angle, lift):
    """A four-legged mount rises on its hind legs and comes down with the blow."""

    def beat(part, up, down):
        rig.attack.move(
            part, (0, *down), (0.25, 0, 0, 0), (0.4, 0, 0, 0), (0.76, *up), (0.83, *up, "in"), (0.94, *down)
        )

    beat(bone, (0, 0, angle), (3, -2, -3))
    beat("fore", (0, lift, 48), (4, 0, 8))
    beat("far_fore", (0, lift + 4, 70), (4, 0, 12))


def jointed_leg(rig, name, pieces, lengths, depth, hip, knee, foot, phase):
    """A thigh and a shin that join a hip on the body to a foot that stays level."""
    thigh, shin, sole = pieces
    rig.part(f"{name}_foot", "root", sole, depth + 0.2, *foot)
    rig.bone(f"{name}_knee", "root", *knee)
    rig.link(f"{name}_shin", f"{name}_knee", shin, depth, (0, 0), f"{name}_foot", length=lengths[1])
    rig.link(f"{name}_thigh", "body", thigh, depth + 0.1, hip, f"{name}_knee", length=lengths[0])
    stride(rig.walk, f"{name}_foot", 6, 23, 15, phase)
    stride(rig.walk, f"{name}_knee", 0, 14, 10, phase)
    rig.idle.sway(f"{name}_knee", x=1, y=1, cycles=2)


def crew(rig, head, torso, leg, x):
    """A gunner who walks behind his gun. Returns the bone of his body."""
    for name, depth, offset, phase in (("leg", 14, 12, 0), ("near_leg", 15, -12, 0.5)):
        rig.part(name, "root", leg, depth, x + offset, HIP)
        stride(rig.walk, name, 36, 9, 6, phase)
    rig.part("gunner", "root", torso, 20, x, HIP)
    add_head(rig, "gunner", head, 2, 45, shout=(0.55, 1))
    rig.idle.sway("gunner", y=1.3, cycles=2)
    rig.walk.move("gunner", (0, 2, 0, -7))
    rig.walk.sway("gunner", y=2.4, cycles=2, phase=0.25)
    return "gunner"
