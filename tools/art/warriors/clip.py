"""Animations. Time runs from 0 to 1 whatever the duration, and motions given to one bone add up."""
import math

SAMPLES = 100
CURVES = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "step": lambda t: 0,
}


def evaluate(keys, time):
    """The values at a time of keys (time, values..., optional curve leading to the next key)."""

    def values(key):
        return [value for value in key[1:] if not isinstance(value, str)]

    if time <= keys[0][0]:
        return values(keys[0])
    for key, following in zip(keys, keys[1:]):
        if time < following[0] - 1e-9:
            curve = CURVES[key[-1] if isinstance(key[-1], str) else "smooth"]
            blend = curve((time - key[0]) / (following[0] - key[0]))
            return [a + (b - a) * blend for a, b in zip(values(key), values(following))]
    return values(keys[-1])


def thin(samples, tolerance):
    """The fewest samples (time, values...) whose straight lines stay within the tolerance of them all."""
    first, last = samples[0], samples[-1]

    def error(sample):
        blend = (sample[0] - first[0]) / (last[0] - first[0])
        return max(abs(a + (b - a) * blend - value) for a, b, value in zip(first[1:], last[1:], sample[1:]))

    worst = max(range(len(samples)), key=lambda i: error(samples[i]))
    if error(samples[worst]) <= tolerance:
        return [first, last]
    return thin(samples[: worst + 1], tolerance)[:-1] + thin(samples[worst:], tolerance)


class Clip:
    def __init__(self, bones, duration):
        self.duration = duration
        self.alphas = {}
        self._bones = bones
        self._motions = {}
        self._sizes = {}

    def drive(self, bone, motion):
        """Adds a motion: a function from time to (dx, dy, degrees)."""
        self._motions.setdefault(bone, []).append(motion)

    def move(self, bone, *keys):
        """Keys (time, dx, dy, degrees) away from the rest pose."""
        self.drive(bone, lambda time: evaluate(keys, time))

    def place(self, bone, *keys):
        """Keys (time, x, y, degrees) in the parent's space."""
        rest = self._bones[bone].rest
        self.drive(bone, lambda time: [value - base for value, base in zip(evaluate(keys, time), rest)])

    def turn(self, bone, *keys):
        """Keys (time, degrees)."""
        self.drive(bone, lambda time: (0, 0, *evaluate(keys, time)))

    def sway(self, bone, x=0, y=0, angle=0, cycles=1, phase=0):
        self.drive(bone, lambda time: [size * math.sin(math.tau * (time * cycles + phase)) for size in (x, y, angle)])

    def size(self, bone, *keys):
        """Keys (time, sx, sy)."""
        self._sizes[bone] = keys

    def fade(self, slot, *keys):
        """Keys (time, alpha)."""
        self.alphas[slot] = keys

    def show(self, slot, *spans, alpha=1):
        """Shows a slot only during the spans (start, end); with alpha 0, hides it only then."""
        keys = {0: 1 - alpha}
        for start, end in spans:
            keys[start] = alpha
            if end < 1:
                keys[end] = 1 - alpha
        self.fade(slot, *[(time, value, "step") for time, value in sorted(keys.items())])

    def hide(self, slot, *spans):
        self.show(slot, *spans, alpha=0)

    def offset(self, bone, time):
        """(dx, dy, degrees, sx, sy) of a bone."""
        motions = [(0, 0, 0)] + [motion(time) for motion in self._motions.get(bone, [])]
        size = evaluate(self._sizes[bone], time) if bone in self._sizes else (1, 1)
        return (*map(sum, zip(*motions)), *size)
