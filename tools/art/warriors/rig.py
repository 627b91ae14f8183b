"""Bones, slots and clips of one warrior, and their export as the game's skeleton data."""
import math
from dataclasses import dataclass

from .clip import SAMPLES, Clip, thin
from .palette import INK, SIDE
from .piece import Piece
from .shapes import oval

IDLE_SECONDS = 2.4
WALK_SECONDS = {"swordsman": 0.62, "archer": 0.66, "guardian": 0.9}
ATTACK_SECONDS = {"swordsman": 1.0, "archer": 1.2, "guardian": 1.5}
IDENTITY = (1, 0, 0, 1, 0, 0)


def matrix(x=0, y=0, angle=0, sx=1, sy=1):
    """Translate * rotate * scale, in SVG's order of numbers."""
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return cos * sx, sin * sx, -sin * sy, cos * sy, x, y


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def unapply(m, x, y):
    x, y, determinant = x - m[4], y - m[5], m[0] * m[3] - m[1] * m[2]
    return (m[3] * x - m[2] * y) / determinant, (m[0] * y - m[1] * x) / determinant


def multiply(m, n):
    linear = (*m[:4], 0, 0)
    return (*apply(linear, *n[0:2]), *apply(linear, *n[2:4]), *apply(m, *n[4:6]))


def svg_transform(m):
    """The attribute that places a picture (whose y runs down) by a matrix (whose y runs up)."""
    return 'transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})"'.format(m[0], -m[1], -m[2], m[3], m[4], -m[5])


def _tidy(value, digits=1):
    value = round(value, digits)
    return int(value) if value == int(value) else value


@dataclass
class Bone:
    parent: str
    rest: tuple
    link: tuple = None


@dataclass
class Slot:
    name: str
    bone: str
    piece: Piece
    depth: float
    alpha: float
    picture: str


class Rig:
    """A warrior. It is designed at any convenient size and multiplied by `scale` on the way out."""

    def __init__(self, kind, scale=1.0, shadow=36, shadow_x=0):
        self.kind = kind
        self.scale = scale
        self.bones = {"root": Bone(None, (0, 0, 0))}
        self.idle = Clip(self.bones, IDLE_SECONDS)
        self.walk = Clip(self.bones, WALK_SECONDS[kind])
        self.attack = Clip(self.bones, ATTACK_SECONDS[kind])
        self.portrait = Clip(self.bones, 1)
        self._slots = []
        depth = 6 + shadow * 0.1
        # The shadow is rimmed with the side's colour, which tells friend from foe in a crush.
        ground = Piece().flat(oval(0, 0, shadow + 8, depth + 5), SIDE, 0.7).flat(oval(0, 0, shadow, depth), INK, 0.3)
        self.part("shadow", "root", ground, -100, shadow_x)

    @property
    def slots(self):
        return sorted(self._slots, key=lambda slot: slot.depth)

    def bone(self, name, parent, x=0, y=0, angle=0):
        self.bones[name] = Bone(parent, (x, y, angle))

    def slot(self, name, bone, piece, depth, alpha=1):
        """Shows a piece with its origin on the bone. Slots that are given the same piece share one picture."""
        picture = next((slot.picture for slot in self._slots if slot.piece is piece), name)
        self._slots.append(Slot(name, bone, piece, depth, alpha, picture))

    def part(self, name, parent, piece, depth, x=0, y=0, angle=0, alpha=1):
        """A bone and a slot of the same name."""
        self.bone(name, parent, x, y, angle)
        self.slot(name, name, piece, depth, alpha)

    def link(self, name, parent, piece, depth, start, target, end=(0, 0), length=24, alpha=1):
        """A part, drawn `length` along x, that always stretches from `start` to the point `end` of the target bone."""
        self.part(name, parent, piece, depth, *start, alpha=alpha)
        self.bones[name].link = (target, end, length)

    def offset(self, clip, name, time):
        bone = self.bones[name]
        if not bone.link:
            return clip.offset(name, time)
        target, end, length = bone.link
        x, y = unapply(self.world(clip, bone.parent, time), *apply(self.world(clip, target, time), *end))
        x, y = x - bone.rest[0], y - bone.rest[1]
        return 0, 0, math.degrees(math.atan2(y, x)), max(0.3, math.hypot(x, y) / length), 1

    def world(self, clip, name, time):
        if name is None:
            return IDENTITY
        bone = self.bones[name]
        dx, dy, angle, sx, sy = self.offset(clip, name, time)
        local = matrix(bone.rest[0] + dx, bone.rest[1] + dy, bone.rest[2] + angle, sx, sy)
        return multiply(self.world(clip, bone.parent, time), local)

    def locate(self, bone, time, x=0, y=0):
        """Where a point of a bone is at a moment of the attack."""
        return apply(self.world(self.attack, bone, time), x, y)

    def render(self):
        return {slot.name: slot.piece.render(self.scale) for slot in self._slots if slot.picture == slot.name}

    def export(self, skin, pictures):
        def numbers(**values):
            return {key: _tidy(value) for key, value in values.items() if _tidy(value)}

        bones = [
            {
                "name": name,
                **({"parent": bone.parent} if bone.parent else {}),
                **numbers(x=bone.rest[0] * self.scale, y=bone.rest[1] * self.scale, rotation=bone.rest[2]),
            }
            for name, bone in self.bones.items()
        ]
        slots = [
            {
                "name": slot.name,
                "bone": slot.bone,
                "picture": f"warriors/{skin}/{self.kind}/{slot.picture}",
                **numbers(x=pictures[slot.picture].centre[0], y=pictures[slot.picture].centre[1]),
                **({"alpha": slot.alpha} if slot.alpha != 1 else {}),
            }
            for slot in self.slots
        ]
        attack = f"hit_{self.kind}_{'all' if self.kind == 'swordsman' else skin}"
        clips = {f"idle_{self.kind}": self.idle, f"walk_{self.kind}": self.walk, attack: self.attack}
        return {"bones": bones, "slots": slots, "animations": {name: self._bake(clip) for name, clip in clips.items()}}

    def _bake(self, clip):
        times = [i / SAMPLES for i in range(SAMPLES + 1)]
        bones = {}
        for name, bone in self.bones.items():
            dx, dy, angles, sx, sy = map(list, zip(*(self.offset(clip, name, time) for time in times)))
            if bone.link:
                for i in range(1, len(angles)):
                    angles[i] -= 360 * round((angles[i] - angles[i - 1]) / 360)
            channels = (
                ("rotate", [angles], 0, 0.3, 1),
                ("translate", [[value * self.scale for value in axis] for axis in (dx, dy)], 0, 0.2, 1),
                ("scale", [sx, sy], 1, 0.008, 3),
            )
            for channel, axes, neutral, tolerance, digits in channels:
                if any(abs(value - neutral) > tolerance for axis in axes for value in axis):
                    bones.setdefault(name, {})[channel] = [
                        [_tidy(time * clip.duration, 4), *(_tidy(value, digits) for value in values), "linear"]
                        for time, *values in thin(list(zip(times, *axes)), tolerance)
                    ]
        slots = {
            name: {"alpha": [[_tidy(time * clip.duration, 4), *rest] for time, *rest in keys]}
            for name, keys in clip.alphas.items()
        }
        return {"duration": clip.duration, "bones": bones, "slots": slots}
