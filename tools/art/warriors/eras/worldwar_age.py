"""From the trenches: a digger with his shovel, a masked rocketeer, and a howitzer with its gunner."""
from .. import effects, gear
from ..faces import *
from ..infantry import *
from ..palette import *
from ..piece import Piece
from ..shapes import *
from .. import machines
from ..rig import Rig


def puttees():
    return gear.leg(KHAKI, DARK_WOOD, -19).line("-6,-9 6,-12; -6,-13 6,-16", 1.3)


def shell(colour, length=30, width=7):
    shape = mirrored(blob(f"{-length},0! {-length},{width}! -14,{width} 2,0!"))
    return Piece().solid(shape, colour).paint(upright(-12, 4), SIDE)


def swordsman():
    def head(mood):
        piece = face(mood, TAN, "stern", "grin", CHESTNUT, nose=6, stubble=True).line("-21,12 -17,-14 -4,-28", 2.6, DARK_WOOD)
        piece.solid(turned(box(-15, -11, -3, -5, 1.5), 20, -9, -8), LINEN, shaded=False)
        piece.solid(blob("-31,18! -22,38 2,45 24,39 32,22!"), SIDE).paint(star(12, 32, 6, 6, 2), LINEN)
        return piece.solid(blob("-50,10! -32,21 0,25 32,26 51,19! 30,16 -20,12"), SIDE)

    torso = Piece().solid(box(-44, 6, -14, 36, 6), KHAKI).solid(oval(-36, 42, 11), OLIVE).line("-36,42 -33,45 -38,48 -42,42 -36,36", 1.5)
    torso.solid(gear.ROBE, SIDE).line("6,40 6,-14", 1.6).flat(dots(2, "11,31 11,21"), GOLD).band(bar(5, "-6,46 -4,12"), KHAKI)
    gear.belt(torso, KHAKI, None).solid(box(12, 0, 23, 13, 2), KHAKI)
    shovel = Piece().solid(bar(7, "-14,0 44,0") | bar(6, "-16,-8 -16,8"), WOOD)
    shovel.solid(mirrored(blob("42,0! 42,19! 66,18 86,0!")), IRON).paint(rim(mirrored(blob("20,0! 20,19! 66,18 86,0!")), 4) & upright(56, 99), STEEL)
    shovel.solid(bar(9, "34,0 60,0", 4), GUNMETAL, shine=False)
    soldier = Soldier("swordsman", head, torso, puttees(), gear.arm(SIDE), TAN)
    soldier.hold(shovel, (42, 20, 54))
    soldier.chop(80)
    return soldier


def archer():
    def head(mood):
        piece = Piece().solid(SKULL, KHAKI)
        piece.solid(oval(-1, 2, 11.5) | oval(25, 2, 9.5, 11), IRON, shaded=False).flat(oval(0, 2, 9.2) | oval(25, 2, 7.4, 9), GLASS)
        eyes(piece, mood, "fierce" if mood == "shout" else None)
        piece.solid(blob("4,-12 16,-8 28,-14 28,-28 8,-28"), GUNMETAL).solid(oval(22, -23, 10, 11), IRON).flat(around(oval(26.5, -23, 1.6), 5, 22.5, -23), INK)
        piece.solid(blob("-42,-12! -36,6 -30,30 -2,42 26,34 35,22 42,15! -10,16! -20,-8!"), SIDE)
        return piece.band(bar(4, "-40,16 -10,26 38,25"), SIDE_DARK).flat(oval(-20, 12, 2.4), STEEL)

    torso = Piece().solid(gear.TUNIC, SIDE)
    gear.belt(torso, LEATHER, STEEL, 3)
    warhead = mirrored(blob("62,0! 62,6! 74,14 86,11 100,0!"))
    rocket = Piece().solid(mirrored(poly("40,0 36,13 54,5 66,5 66,0")), GUNMETAL).solid(warhead, SIDE).band(upright(73, 78), LINEN)
    tube = Piece().solid(box(-44, -1, 60, 19, 2) | poly("-38,19 -58,25 -58,-7 -38,-1", 1), OLIVE).band(upright(-34, -26) | upright(14, 20), GOLD)
    tube.solid(box(54, -4, 64, 22, 3), GUNMETAL)
    soldier = Soldier("archer", head, torso, puttees(), gear.arm(SIDE), LEATHER)
    soldier.grip(tube, (-2, 14, 6), 36)
    soldier.part("rocket", "weapon", rocket, IN_FRONT - 1, -2, 9)
    flying = Piece().include(effects.flame(44), lambda shape: turned(moved(shape, 58), 180)).include(rocket, lambda shape: moved(shape, -100))
    soldier.fire(64, flying, (0.76,), (0, 19, 0), 10, bore=9, burst=effects.blast(32))
    soldier.attack.fade("rocket", (0, 0), (0.2, 0), (0.3, 1, "step"), (0.76, 0))
    soldier.attack.move("rocket", (0.2, -24, 0, 0), (0.4, 0, 0, 0))
    effects.smoke(soldier, -74, 54, 0.77, 17, -22)
    return soldier


def gunner_head(mood):
    piece = face(mood, BROWN, "stern", "smirk", BLACK, nose=6.5, stubble=True, ear=False, weight=5.5)
    piece.solid(blob("-31,16! -42,36 -8,44 30,52 38,40 31,20!"), SIDE).band(box(-50, 14, 50, 26), SIDE_DARK).solid(oval(18, 35, 5), GOLD)
    return piece.solid(blob("0,19! 30,22 46,12! 24,13"), BLACK).solid(oval(-26, -2, 10, 12), OLIVE).flat(oval(-26, -2, 4), KHAKI)


def guardian():
    gun = Rig("guardian", shadow=96)
    torso = gear.belt(Piece().solid(gear.BARREL, SIDE).band(bar(5, "18,44 -16,8"), LEATHER), LEATHER, STEEL, 6)
    gunner = machines.crew(gun, gunner_head, torso, puttees(), -76)
    carriage = Piece().solid(poly("-10,20 6,-6 -66,-18 -70,-4", 3), OLIVE).solid(poly("-18,0 -12,52 14,52 22,0", 4), OLIVE)
    shield = Piece().solid(poly("8,-6 -2,54 -14,88 18,92 40,56 48,-6", 4), SIDE).paint(bar(9, "-12,66 44,72"), LINEN)
    shield.flat(dots(2, "-4,82 14,85 8,52 32,52 39,28"), SIDE_DARK)
    barrel = Piece().solid(box(-10, -25, 62, -10, 5), GUNMETAL).solid(poly("-20,-17 96,-14 96,14 -20,17"), IRON).band(upright(66, 74), SIDE)
    barrel.solid(box(90, -19, 108, 19, 5), GUNMETAL).solid(box(-40, -20, -8, 20, 6), GUNMETAL).solid(oval(-25, 0, 7), GOLD)
    tyre = Piece().solid(oval(0, 0, 31) | around(box(26, -4.5, 34, 4.5, 1.5), 12), BLACK, shaded=False).solid(oval(0, 0, 19), OLIVE, shaded=False)
    tyre.flat(around(oval(12.5, 0, 2.8), 6), INK).solid(oval(0, 0, 5.5), STEEL, shaded=False)
    gun.bone("axle", "root", 14, 36)
    gun.part("carriage", "axle", carriage, 33)
    gun.part("barrel", "carriage", barrel, 32, 0, 50, 32)
    gun.slot("shield", "carriage", shield, 35)
    gun.part("wheel", "axle", tyre, 36, 8, 0)
    gun.part("hand", gunner, gear.fist(Piece(), BROWN), 42, 22, 14)
    gun.link("arm", gunner, gear.arm(SIDE, width=15), 40, (-12, 30), "hand", length=28)
    machines.roll(gun, "wheel", 34, 6)
    machines.rumble(gun, "carriage", engine=False)
    gun.attack.move("hand", (0.1, 0, 0, 0), (0.4, 10, 18, 0), (0.62, 10, 18, 0, "in"), (0.7, -50, 4, 0), (0.85, -50, 4, 0), (1, 0, 0, 0))
    gun.attack.move(gunner, (0.1, 0, 0, 0), (0.45, 3, 0, -6), (0.62, 3, 0, -6, "in"), (0.72, -7, -3, 14), (0.85, -7, -3, 14), (1, 0, 0, 0))
    machines.cannon(gun, "barrel", 108, shell(GOLD, 34, 9), 0.72, arc=40, burst=effects.blast(42))
    machines.kick(gun, "axle", 0.72, -12, 4, 5)
    return gun
