"""The parade ground at war: a guardsman with a sabre, a grenadier with a hand mortar, and a crank gun."""
from .. import effects, gear, machines
from ..faces import HANDLEBAR, face
from ..infantry import Soldier
from ..palette import (
    BLACK, BRONZE, CHESTNUT, DARK_WOOD, FAIR, GINGER, GOLD, GUNMETAL, IRON, LINEN, ROPE, SIDE, SIDE_DARK, SPARK, STEEL,
    TAN, WHITE, WOOD,
)
from ..piece import Piece
from ..rig import Rig
from ..shapes import above, bar, bars, blob, box, dots, oval, poly, ring, row, scaled, star, upright

BRASS = "#F0B840"


def coat(shape=gear.TUNIC, tails=False):
    torso = Piece().solid(poly("-22,12 0,0 -22,-18 -36,-14", 2), SIDE_DARK) if tails else Piece()
    torso.solid(shape, SIDE).band(bars(5, "-16,42 22,10; 20,42 -14,10"), LINEN)
    return gear.belt(torso, LINEN, GOLD, 6)


def sleeve():
    return gear.arm(SIDE, cuff=LINEN).solid(blob("-9,0 -4,9 3,10! 3,-10! -4,-9"), GOLD)


def swordsman():
    def head(mood):
        piece = face(mood, FAIR, "stern", "frown", CHESTNUT, nose=5.5, sleepy=True)
        piece.solid(bar(3, "-22,12 -16,-16 0,-29 18,-28"), GOLD, shaded=False)
        fur = box(-33, 14, 33, 72, 22) | box(-34, 12, 35, 40, 6) | row(oval(-28, 15, 5), 8, 8.3)
        piece.solid(fur, BLACK).band(bar(5, "-36,26 0,23 38,26"), SIDE)
        piece.line("4,56 6,48; 18,46 19,38; 2,40 3,33", 1.8, GUNMETAL)
        return piece.solid(blob("-22,26! -38,50 -30,82! -10,54"), SIDE).solid(oval(-22, 26, 5), GOLD)

    sabre = (
        Piece()
        .solid(blob("10,4! 44,6 66,14 82,28! 76,6 50,-6 10,-5!"), STEEL, shaded=False)
        .paint(bar(5, "10,-6 50,-6 76,6 84,28"), WHITE)
    )
    sabre.solid(bar(4.5, "11,11 11,-10 -2,-15 -12,-8 -12,0"), GOLD, shaded=False)
    soldier = Soldier("swordsman", head, coat(), gear.leg(SIDE_DARK, BLACK, -19), sleeve(), LINEN, 0.96)
    soldier.hold(sabre, (42, 22, 44))
    soldier.chop(78, raised=(55, 58, 58), struck=(36, 30, 0))
    return soldier


def archer():
    def head(mood):
        queue = (
            Piece()
            .solid(bar(10, "-30,-8 -42,-20 -44,-34", 5), LINEN)
            .solid(poly("-48,-12 -32,-26 -34,-12 -48,-26") | oval(-40, -19, 5), BLACK)
        )
        piece = face(mood, TAN, "keen", "grin", CHESTNUT, nose=6, behind=queue, ear=False)
        piece.solid(box(-38, 2, -14, 14, 6), LINEN).solid(box(-38, -10, -15, 1, 6), LINEN)
        piece.solid(oval(0, 28, 26, 18), SIDE_DARK)
        brim = blob("-52,20! -30,42! -4,34 16,22! 32,38! 50,26! 34,16 14,12! -20,15")
        return (
            piece.solid(brim, SIDE)
            .paint(bars(6, "-52,20 -30,42! -4,34 16,22! 32,38! 50,26"), GOLD)
            .solid(oval(-24, 26, 5), LINEN)
        )

    bomb = (
        Piece()
        .solid(bar(3, "4,8 8,15"), ROPE, shaded=False)
        .solid(oval(0, 0, 11), BLACK)
        .flat(star(10, 19, 8, 3, 5), SPARK)
    )
    mortar = Piece().solid(blob("-24,4! -4,6 40,4! 40,-5! 6,-4 -6,-7 -22,-13!"), DARK_WOOD)
    mortar.solid(blob("16,8 24,19 44,22 62,24! 62,-8! 44,-6 24,-3"), BRASS).band(upright(32, 36), BRONZE).solid(
        box(58, -12, 69, 28, 5), BRASS
    )
    soldier = Soldier("archer", head, coat(tails=True), gear.leg(LINEN, BLACK, -13), sleeve(), TAN)
    soldier.grip(mortar, (6, 12, 6), 30)
    soldier.fire(68, bomb, (0.7,), (14, 14, 18), 13, bore=8, arc=56, spin=-320, burst=effects.blast(28))
    effects.smoke(soldier, 84, 76, 0.73)
    return soldier


def gunner_head(mood):
    chops = blob("-30,12! -18,12! -16,-4 -11,-16! -16,-25 -29,-22 -36,-8")
    piece = face(
        mood, FAIR, "stern", None, GINGER, chops, scaled(HANDLEBAR, 1.05, 1.15), nose=6.5, ear=False, weight=5.5
    )
    piece.flat(ring(23.5, 1.5, 9.6, 2.6), GOLD).solid(poly("-6,48 -1,62 4,48"), GOLD)
    piece.solid(blob("-46,4! -33,22 -24,42 0,50 22,42 32,24 44,14! 0,15"), LINEN)
    return piece.band(bar(8, "-36,21 0,27 36,26"), SIDE).solid(oval(12, 35, 5, 6), GOLD)


def barrels(shift):
    piece = Piece().solid(box(16, -15, 84, 15, 2), GUNMETAL, shaded=False)
    for y in (-10, 0, 10) if not shift else (-12, 12, -5, 5):
        piece.solid(box(16, y - 3.6, 94, y + 3.6, 1.5), STEEL if abs(y) < 11 else IRON, shine=False)
    piece.solid(box(48, -17, 54, 17, 2) | box(78, -17, 85, 17, 2), BRASS).solid(box(-12, 14, 8, 46, 3), SIDE_DARK).band(
        above(39), BRASS
    )
    piece.solid(bar(9, "-18,-8 -36,-24"), IRON)
    return piece.solid(box(-30, -19, 26, 19, 9), SIDE).band(upright(14, 19) | upright(-20, -16), BRASS)


def guardian():
    gun = Rig("guardian", 1.06, shadow=80, shadow_x=-14)
    gunner = machines.crew(gun, gunner_head, coat(gear.BARREL), gear.leg(SIDE_DARK, BLACK, -14, 16), -70)
    carriage = (
        Piece()
        .solid(blob("-16,40! 14,40! 14,-6! -20,-12 -52,-22! -54,-10! -22,8"), SIDE_DARK)
        .flat(dots(2, "-44,-12 -32,-6"), BRASS)
    )
    gun.part("carriage", "root", carriage, 33, 22, 38)
    gun.bone("gun", "carriage", -4, 46)
    for name, shift in (("barrels", 0), ("barrels_turned", 1)):
        gun.slot(name, "gun", barrels(shift), 34, alpha=1 - shift)
    spins = [(i / 100, (i + 3) / 100) for i in range(40, 96, 6)]
    gun.attack.show("barrels_turned", *spins)
    gun.attack.hide("barrels", *spins)
    gun.part("wheel", "root", gear.wheel(37, 10, WOOD, GUNMETAL, BRASS), 36, 24, 39)
    crank = Piece().solid(oval(0, 0, 10), BRASS, shaded=False).solid(oval(10, 0, 8), LINEN, shaded=False)
    gun.part("crank", "gun", crank, 42, -36, -24, 200)
    gun.link("arm", gunner, gear.arm(SIDE, width=15, length=34), 40, (-14, 28), "crank", (10, 0), 34)
    machines.roll(gun, "wheel", 37, 10)
    machines.rumble(gun, "carriage", engine=False)
    gun.attack.turn("crank", (0.1, 0, "in"), (0.45, -360, "linear"), (1, -1440))
    gun.attack.sway(gunner, x=1.5, angle=2, cycles=5)
    moments = (0.54, 0.65, 0.76, 0.87)
    for moment in moments:
        gun.attack.move("gun", (moment, 0, 0, 0, "out"), (moment + 0.03, -4, 0, 2), (moment + 0.1, 0, 0, 0))
    effects.muzzle(gun, "gun", 96, 0, moments, effects.flame(46))
    effects.shoot(gun, effects.tracer(), gun.locate("gun", 0, 112), moments[-1], earlier=moments[:-1], flight=0.07)
    gun.portrait.move("gun", (0, -2, 6, 34))
    gun.portrait.move("crank", (0, 6, 12, 0))
    return gun
