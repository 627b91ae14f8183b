"""The body plan of everyone who has a head and two hands, and the ways in which they fight.

The body's origin is the hip. Hands are placed in its space and the arms stretch to follow them.
"""
import math

from . import effects, gear
from .palette import INK, WHITE
from .piece import Piece
from .rig import Rig
from .shapes import box, moved, scaled

# Drawing order.
BACK, FAR_ARM, LEGS, TORSO, BEHIND_HEAD, HEAD, NEAR_ARM, IN_FRONT = 5, 10, 14, 20, 25, 30, 40, 45
HIP = 28
STRIKE_REACH = {"swordsman": 88, "guardian": 112}


def add_head(rig, parent, draw, x, y, depth=HEAD, shout=(0.72, 1), size=1):
    """A head on a neck at (x, y) that blinks at rest and shouts in the attack. `draw` makes it for a mood."""
    rig.bone("head", parent, x, y)
    for name, mood in (("head", "calm"), ("head_blink", "blink"), ("head_shout", "shout")):
        piece = Piece().include(draw(mood), lambda shape: scaled(moved(shape, 1, 25), size))
        rig.slot(name, "head", piece, depth, alpha=int(mood == "calm"))
    blink = 0.3 + 0.07 * (len(rig.bones) % 8)
    for clip, name, span in ((rig.idle, "head_blink", (blink, blink + 0.05)), (rig.attack, "head_shout", shout)):
        clip.show(name, span)
        clip.hide("head", span)
    rig.idle.sway("head", y=0.8, angle=2, cycles=2, phase=-0.15)
    rig.walk.sway("head", y=1, angle=2.2, cycles=2, phase=0.1)


def stride(clip, bone, swing, reach, lift, phase=0):
    """One leg's step: forward through the air, back along the ground."""

    def step(time):
        angle = math.tau * (time + phase)
        return reach * math.sin(angle), lift * max(0, math.cos(angle)), swing * math.sin(angle)

    clip.drive(bone, step)


class Soldier(Rig):
    """Construct it, arm it with `hold` or `grip`, then give it one attack."""

    def __init__(self, kind, head, torso, leg, arm, hand, scale=1.0, broad=False, shout=(0.72, 1), head_size=1):
        super().__init__(kind, scale, shadow=42 if broad else 36)
        self._arm, self._hand = arm, hand
        self._shielded = False
        self._shoulder = 22 if broad else 16
        stance = 13 if broad else 10
        self.part("leg", "root", leg, LEGS, stance, HIP)
        self.part("near_leg", "root", leg, LEGS + 1, -stance - 1, HIP)
        self.part("body", "root", torso, TORSO, 0, HIP)
        add_head(self, "body", head, 2, 45, shout=shout, size=head_size)
        self.idle.sway("body", y=1.3, cycles=2)
        stride(self.walk, "leg", 33, 6, 6)
        stride(self.walk, "near_leg", 33, 6, 6, 0.5)
        self.walk.move("leg", (0, -5, 0, 0))
        self.walk.move("near_leg", (0, 5, 0, 0))
        self.walk.move("body", (0, 0, 1, -4))
        self.walk.sway("body", y=2.6, cycles=2, phase=0.25)
        self.walk.sway("body", angle=2)

    def trail(self, name, piece, x, y, parent="body", depth=BACK, amount=7):
        """Something that flutters: a cape, a banner, a scarf."""
        self.part(name, parent, piece, depth, x, y)
        self.idle.sway(name, angle=amount * 0.4, cycles=2, phase=-0.3)
        self.walk.sway(name, angle=amount, cycles=2)
        self.attack.sway(name, angle=amount, phase=0.4)

    def _arms(self, far, near, far_end=(0, 0), near_end=(0, 0)):
        self.link("arm", "body", self._arm, FAR_ARM, (self._shoulder - 2, 32), far, far_end)
        self.link("near_arm", "body", self._arm, NEAR_ARM, (-self._shoulder, 32), near, near_end)
        self.idle.sway("weapon", y=1, angle=2.5, cycles=2, phase=-0.2)
        self.walk.sway("weapon", y=1.5, angle=4, cycles=2, phase=-0.1)

    def hold(self, weapon, at=(40, 22, 62), other=None, other_at=(-26, 10, 0), depth=BEHIND_HEAD):
        """A weapon in the far hand, and a shield or nothing in the near one."""
        self.part("weapon", "body", gear.fist(weapon, self._hand), depth, *at)
        self.part("hand", "body", other or gear.fist(Piece(), self._hand), IN_FRONT, *other_at)
        self._arms("weapon", "hand")
        self._shielded = other is not None
        self.idle.sway("hand", y=1, cycles=2, phase=-0.25)
        self.walk.sway("hand", x=3 if other else 9, angle=3)

    def grip(self, weapon, at=(-4, 18, 8), spread=34):
        """A weapon in both hands: the near one at its origin, the far one `spread` along it."""
        gear.fist(gear.fist(weapon, self._hand, 0, -2), self._hand, spread, -3)
        self.part("weapon", "body", weapon, IN_FRONT, *at)
        self._arms("weapon", "weapon", (spread, -3), (0, -2))

    def _lunge(self, back=10, forward=-9, step=3):
        hit = (step, -3, forward)
        self.attack.move(
            "body",
            (0, *hit),
            (0.3, 0, 0, 0),
            (0.42, 0, 0, 0),
            (0.74, -5, 1, back),
            (0.83, -6, 2, back + 2, "in"),
            (0.94, *hit),
            (1, *hit),
        )
        self.attack.turn("head", (0, 5), (0.3, 0), (0.78, -4), (0.94, 7), (1, 5))
        self.attack.move(
            "leg", (0, step, 0, 8), (0.3, 0, 0, 0), (0.55, 0, 0, 0), (0.83, 0, 6, 26, "in"), (0.94, step, 0, 8)
        )
        self.attack.move("near_leg", (0, 4, 0, -20), (0.3, 0, 0, 0), (0.83, 0, 0, 4, "in"), (0.94, 4, 0, -20))
        if "hand" in self.bones:
            x = 3 if self._shielded else 14
            self.attack.move("hand", (0, -7, 5, 6), (0.3, 0, 0, 0), (0.8, x, 4, -6, "in"), (0.94, -7, 5, 6))

    def chop(self, length, trail=WHITE, raised=(53, 62, 76), struck=(36, 30, 10)):
        """An overhead blow with a weapon that is `length` long."""
        rest = self.bones["weapon"].rest
        x, y, angle = raised
        self._lunge()
        self.attack.place(
            "weapon",
            (0, *struck),
            (0.08, struck[0], struck[1] - 3, struck[2] - 6),
            (0.38, *rest),
            (0.72, *raised),
            (0.83, x - 3, y + 3, angle + 12, "in"),
            (0.9, 52, 50, 50, "linear"),
            (0.94, *struck),
            (1, *struck),
        )
        effects.swoosh(self, 36, 62, length + 12, trail)
        effects.impact(self, STRIKE_REACH[self.kind] / self.scale + 8, 56 / self.scale)

    def thrust(self, length, height=30):
        """A stab with a weapon whose point is `length` from the grip."""
        rest = self.bones["weapon"].rest
        reach = STRIKE_REACH[self.kind] / self.scale
        x = min(50, max(28, reach + 12 - length))
        struck = (x, height, 11)
        self._lunge(back=8, forward=-9, step=5)
        self.attack.place(
            "weapon",
            (0, *struck),
            (0.36, *rest),
            (0.72, x - 34, height - 2, 0),
            (0.84, x - 40, height - 2, -4, "in"),
            (0.93, *struck),
            (1, *struck),
        )
        effects.impact(self, reach + 8, HIP + height)

    def fire(self, length, shot, moments=(0.8,), aim=(0, 27, 0), kick=8, flash=None, bore=5, **flight):
        """Levels a two-handed gun, whose muzzle is at (length, bore), and fires at each of the moments."""
        self.attack.place("weapon", (0, *aim), (0.25, aim[0] - 2, aim[1] - 6, aim[2] + 9), (0.52, *aim))
        for moment in moments:
            settle = min(1, moment + (0.2 if len(moments) == 1 else 0.1))
            for bone, *recoil in (
                ("weapon", -kick * 0.7, 0, kick * 0.7),
                ("body", -kick * 0.5, 0, kick * 0.7),
                ("head", 0, 0, kick * 0.4),
            ):
                self.attack.move(bone, (moment, 0, 0, 0, "out"), (moment + 0.04, *recoil), (settle, 0, 0, 0))
        self.attack.move("body", (0, 0, 0, 0), (0.3, 0, 1, 2), (0.6, 1, -2, -1), (0.85, 1, -2, -1), (1, 0, 0, 0))
        self.attack.turn("head", (0, 0), (0.3, 2), (0.6, -7), (0.85, -7), (1, 0))
        self._brace()
        effects.muzzle(self, "weapon", length + 2, bore, moments, flash)
        origin = self.locate("weapon", moments[-1], length + 12, bore)
        effects.shoot(self, shot, origin, moments[-1], earlier=moments[:-1], **flight)

    def _brace(self):
        self.attack.move("leg", (0, 2, 0, 6))
        self.attack.move("near_leg", (0, -1, 0, -10))

    def hurl(self, shot, release=0.75, drawn=(-14, 62, 20), thrown=(48, 34, -20), **flight):
        """Winds the weapon hand back and throws."""
        rest = self.bones["weapon"].rest
        self.attack.place(
            "weapon",
            (0, *rest),
            (0.15, *rest),
            (0.52, *drawn),
            (release - 0.08, drawn[0] - 4, *drawn[1:], "in"),
            (release, thrown[0] - 4, 56, drawn[2], "out"),
            (release + 0.08, *thrown),
            (1, *rest),
        )
        self.attack.move(
            "body",
            (0.1, 0, 0, 0),
            (0.52, -5, 0, 12),
            (release - 0.08, -6, 0, 15, "in"),
            (release + 0.04, 8, -3, -15),
            (1, 0, 0, 0),
        )
        self.attack.move(
            "leg", (0.2, 0, 0, 0), (release - 0.08, 0, 6, 30, "in"), (release + 0.02, 8, 0, 8), (1, 0, 0, 0)
        )
        self.attack.move("near_leg", (release - 0.08, 0, 0, 0), (release + 0.04, 3, 0, -22), (1, 0, 0, 0))
        self.attack.move("hand", (0.1, 0, 0, 0), (0.6, 18, 8, 0), (release + 0.04, -8, 6, 0), (1, 0, 0, 0))
        effects.shoot(self, shot, self.locate("weapon", release), release, **flight)

    def archery(self, bow, top, bottom, arrow, x=62):
        """Arms the soldier with a bow, strung between the points `top` and `bottom`, and shoots it."""
        release, slack = 0.76, top[0]
        self.part("weapon", "body", gear.fist(bow, self._hand), IN_FRONT - 2, x - 3, 27, -12)
        self.bone("nock", "weapon", slack, 0)
        string = Piece().flat(box(0, -1.1, 40, 1.1), INK)
        self.link("string", "weapon", string, IN_FRONT - 3, top, "nock", length=40)
        self.link("lower_string", "weapon", string, IN_FRONT - 3, bottom, "nock", length=40)
        self.slot("arrow", "nock", arrow, IN_FRONT - 1, alpha=0)
        self.part("hand", "body", gear.fist(Piece(), self._hand), IN_FRONT, -25, 10)
        self._arms("weapon", "hand")
        self.walk.sway("hand", x=9)
        aim, pull = (x + 3, 27, -6), -36
        self.attack.place(
            "weapon",
            (0, x - 3, 27, -12),
            (0.3, *aim),
            (release, *aim, "out"),
            (release + 0.05, x + 7, 27, -14),
            (1, x - 3, 27, -12),
        )
        self.attack.move(
            "nock",
            (0.32, 0, 0, 0),
            (0.62, pull, 0, 0),
            (release - 0.01, pull - 2, 0, 0, "linear"),
            (release + 0.01, 6, 0, 0),
            (release + 0.05, -4, 0, 0),
            (release + 0.1, 0, 0, 0),
        )
        nock = aim[0] + slack
        self.attack.place(
            "hand",
            (0, -25, 10, 0),
            (0.12, -30, 40, 0),
            (0.32, nock - 3, 29, 0),
            (0.62, nock + pull - 3, 30, 0),
            (release, nock + pull - 5, 30, 0, "out"),
            (release + 0.07, -24, 36, 0),
            (1, -25, 10, 0),
        )
        self.attack.move(
            "body",
            (0.25, 0, 0, 0),
            (0.62, -3, -1, 9),
            (release, -3, -1, 10, "out"),
            (release + 0.08, 2, 0, -2),
            (1, 0, 0, 0),
        )
        self.attack.turn("head", (0.25, 0), (0.62, -7), (release, -7), (1, 0))
        self._brace()
        self.attack.show("arrow", (0.3, release))
        effects.shoot(self, arrow, self.locate("nock", release - 0.01, 24), release, arc=22, tip=56)
        self.portrait.place("weapon", (0, *aim))
        self.portrait.move("nock", (0, pull, 0, 0))
        self.portrait.place("hand", (0, nock + pull - 3, 30, 0))
        self.portrait.show("arrow", (0, 1))
