"""From the trenches: a digger with his shovel, a masked rocketeer, and a howitzer with its gunner."""
from .. import effects, gear, machines
from ..faces import SKULL, eyes, face
from ..infantry import IN_FRONT, Soldier
from ..palette import (
    BLACK, BROWN, CHESTNUT, DARK_WOOD, GLASS, GOLD, GUNMETAL, INK, IRON, KHAKI, LEATHER, LINEN, OLIVE, ROPE, SIDE,
    SIDE_DARK, STEEL, TAN, WOOD,
)
from ..piece import Piece
from ..rig import Rig
from ..shapes import around, bar, blob, box, dots, mirrored, moved, oval, poly, rim, ring, turned, upright


def puttees():
    return gear.leg(KHAKI, DARK_WOOD, -19).line("-6,-9 6,-12; -6,-13 6,-16", 1.3)


def shell(colour, length=30, width=7):
    shape = mirrored(blob(f"{-length},0! {-length},{width}! -14,{width} 2,0!"))
    return Piece().solid(shape, colour).paint(upright(-12, 4), SIDE)


def swordsman():
    def head(mood):
        piece = face(mood, TAN, "stern", "grin", CHESTNUT, nose=6, stubble=True).line(
            "-21,12 -17,-14 -4,-28", 2.6, DARK_WOOD
        )
        piece.solid(turned(box(-15, -11, -3, -5, 1.5), 20, -9, -8), LINEN, shaded=False)
        piece.solid(blob("-31,18! -22,38 2,45 24,39 32,22!"), SIDE).paint(ring(10, 33, 4.5, 2.6), LINEN)
        return piece.solid(blob("-50,12! -32,21 0,24 32,25 51,20! 30,17 -20,14"), SIDE_DARK)

    torso = (
        Piece()
        .solid(box(-44, 6, -14, 36, 6), KHAKI)
        .solid(oval(-36, 42, 11), OLIVE)
        .line("-36,42 -33,45 -38,48 -42,42 -36,36", 1.5)
    )
    torso.solid(gear.ROBE, SIDE).line("6,40 6,-14", 1.6).flat(dots(2, "11,31 11,21"), GOLD).band(
        bar(5, "-6,46 -4,12"), KHAKI
    )
    gear.belt(torso, KHAKI, None).solid(box(12, 0, 23, 13, 2), KHAKI)
    shovel = Piece().solid(bar(7, "-14,0 44,0") | bar(6, "-16,-8 -16,8"), WOOD)
    shovel.solid(mirrored(blob("42,0! 42,19! 66,18 86,0!")), IRON).paint(
        rim(mirrored(blob("20,0! 20,19! 66,18 86,0!")), 4) & upright(56, 99), STEEL
    )
    shovel.solid(bar(9, "34,0 60,0", 4), GUNMETAL, shine=False)
    soldier = Soldier("swordsman", head, torso, puttees(), gear.arm(SIDE), TAN)
    soldier.hold(shovel, (42, 20, 54))
    soldier.chop(80)
    return soldier


def archer():
    def head(mood):
        piece = Piece().solid(SKULL, ROPE)
        piece.solid(oval(-1, 2, 11.5) | oval(25, 2, 9.5, 11), IRON, shaded=False).flat(
            oval(0, 2, 9.2) | oval(25, 2, 7.4, 9), GLASS
        )
        eyes(piece, mood, "fierce" if mood == "shout" else None)
        piece.solid(blob("4,-12 16,-8 28,-14 28,-28 8,-28"), GUNMETAL).solid(oval(22, -23, 10, 11), IRON).flat(
            around(oval(26.5, -23, 1.6), 5, 22.5, -23), INK
        )
        piece.line("-31,2 -13,2; -26,-16 2,-18", 4, DARK_WOOD)
        piece.solid(blob("-24,30! -10,48 8,51 24,32!"), IRON)
        piece.solid(blob("-38,10! -32,32 -2,44 28,35 37,17!"), SIDE).band(bar(7, "-40,20 -6,27 40,27"), OLIVE)
        return piece.solid(bar(6, "-39,10 -6,17 39,17"), SIDE)

    torso = Piece().solid(gear.TUNIC, SIDE)
    gear.belt(torso, LEATHER, STEEL, 3)
    warhead = mirrored(blob("62,0! 62,6! 74,14 86,11 100,0!"))
    rocket = (
        Piece()
        .solid(mirrored(poly("40,0 36,13 54,5 66,5 66,0")), GUNMETAL)
        .solid(warhead, SIDE)
        .band(upright(73, 78), LINEN)
    )
    tube = (
        Piece()
        .solid(box(-44, -1, 60, 19, 2) | poly("-38,19 -58,25 -58,-7 -38,-1", 1), OLIVE)
        .band(upright(-34, -26) | upright(14, 20), GOLD)
    )
    tube.solid(box(54, -4, 64, 22, 3), GUNMETAL)
    soldier = Soldier("archer", head, torso, puttees(), gear.arm(SIDE), LEATHER)
    soldier.grip(tube, (-4, 11, 4), 36)
    soldier.part("rocket", "weapon", rocket, IN_FRONT - 1, -2, 9)
    flying = (
        Piece()
        .include(effects.flame(44), lambda shape: turned(moved(shape, 58), 180))
        .include(rocket, lambda shape: moved(shape, -100))
    )
    soldier.fire(64, flying, (0.76,), (0, 15, 0), 10, bore=9, burst=effects.blast(32))
    soldier.attack.fade("rocket", (0, 0), (0.2, 0), (0.3, 1, "step"), (0.76, 0))
    soldier.attack.move("rocket", (0.2, -24, 0, 0), (0.4, 0, 0, 0))
    effects.smoke(soldier, -74, 54, 0.77, 17, -22)
    soldier.portrait.move("weapon", (0, 4, -4, 14))
    return soldier


def gunner_head(mood):
    piece = face(mood, BROWN, "keen", "grin", BLACK, nose=6.5, ear=False, weight=5.5)
    piece.solid(blob("-31,16! -42,36 -8,44 30,52 38,40 31,20!"), SIDE).band(box(-50, 14, 50, 26), SIDE_DARK).solid(
        oval(18, 35, 5), GOLD
    )
    return (
        piece.solid(blob("0,19! 30,22 46,12! 24,13"), BLACK)
        .solid(oval(-26, -2, 10, 12), OLIVE)
        .flat(oval(-26, -2, 4), KHAKI)
    )


def guardian():
    gun = Rig("guardian", 1.08, shadow=82, shadow_x=-16)
    torso = gear.belt(Piece().solid(gear.BARREL, SIDE).band(bar(5, "18,44 -16,8"), LEATHER), LEATHER, STEEL, 6)
    gunner = machines.crew(gun, gunner_head, torso, puttees(), -78)
    carriage = (
        Piece().solid(poly("-10,20 6,-6 -66,-18 -70,-4", 3), OLIVE).solid(poly("-18,0 -12,52 14,52 22,0", 4), OLIVE)
    )
    shield = (
        Piece()
        .solid(poly("-6,-4 -8,52 -18,84 6,96 26,90 42,54 46,-4", 5), SIDE)
        .paint(ring(14, 58, 12, 4.5) | oval(14, 58, 5), LINEN)
    )
    shield.flat(dots(2, "-8,81 6,88 21,84 0,34 37,34"), SIDE_DARK)
    barrel = (
        Piece()
        .solid(box(-10, -26, 66, -10, 5), GUNMETAL)
        .solid(poly("-20,-17 88,-15 88,15 -20,17"), OLIVE)
        .band(upright(60, 68), SIDE)
    )
    barrel.solid(box(80, -20, 98, 20, 5), GUNMETAL).solid(box(-40, -20, -8, 20, 6), GUNMETAL).solid(
        oval(-25, 0, 7), GOLD
    )
    tyre = (
        Piece()
        .solid(oval(0, 0, 31) | around(box(26, -4.5, 34, 4.5, 1.5), 12), BLACK, shaded=False)
        .solid(oval(0, 0, 19), OLIVE, shaded=False)
    )
    tyre.flat(around(oval(12.5, 0, 2.8), 6), INK).solid(oval(0, 0, 5.5), STEEL, shaded=False)
    gun.bone("axle", "root", 14, 36)
    gun.part("carriage", "axle", carriage, 33)
    gun.part("barrel", "carriage", barrel, 32, 0, 48, 31)
    gun.slot("shield", "carriage", shield, 35)
    gun.part("wheel", "axle", tyre, 36, 8, 0)
    gun.part("hand", gunner, gear.fist(Piece(), BROWN), 42, 26, 14)
    gun.link("arm", gunner, gear.arm(SIDE, width=15, length=34), 40, (-12, 30), "hand", length=34)
    machines.roll(gun, "wheel", 34, 6)
    machines.rumble(gun, "carriage", engine=False)
    gun.attack.move(
        "hand",
        (0.1, 0, 0, 0),
        (0.4, 10, 18, 0),
        (0.68, 10, 18, 0, "in"),
        (0.75, -50, 4, 0),
        (0.85, -50, 4, 0),
        (1, 0, 0, 0),
    )
    gun.attack.move(
        gunner,
        (0.1, 0, 0, 0),
        (0.45, 3, 0, -6),
        (0.68, 3, 0, -6, "in"),
        (0.76, -7, -3, 14),
        (0.85, -7, -3, 14),
        (1, 0, 0, 0),
    )
    machines.cannon(gun, "barrel", 98, shell(GOLD, 34, 9), 0.76, arc=36, burst=effects.blast(42))
    machines.kick(gun, "axle", 0.76, -12, 4, 5)
    gun.portrait.move("barrel", (0, 4, 4, 22))
    for bone in (gunner, "leg", "near_leg"):
        gun.portrait.move(bone, (0, 12, 0, 0))
    return gun
