"""Farmhands with what the barn had: a threshing flail, a hunting bow, a pitchfork and the door itself."""
from .. import gear
from ..faces import SHORT_HAIR, WALRUS, face
from ..infantry import BEHIND_HEAD, Soldier
from ..palette import (
    BLOND, BRONZE, DARK_WOOD, FAIR, GINGER, GOLD, GUNMETAL, IRON, LEATHER, LINEN, ROPE, SIDE, SIDE_DARK, STEEL,
    STRAW, WOOD,
)
from ..piece import Piece
from ..shapes import bar, bars, below, blob, box, dots, mirrored, oval, poly, ring, row, turned, upright


def swordsman():
    def head(mood):
        tufts = poly("-20,20 -42,8 -35,4 -41,-8 -32,-7 -31,-18 -10,-10", 0.5)
        piece = face(mood, FAIR, "kind", "buck", GINGER, nose=5.5, sleepy=True, behind=Piece().solid(tufts, GINGER))
        piece.solid(blob("-56,11! -32,26 4,31 36,29 56,21! 30,17 -14,15"), STRAW).paint(
            row(bar(1.4, "-44,10 -38,22"), 9, 11, 1), BRONZE
        )
        piece.solid(blob("-26,24! -22,44 -2,52 18,47 26,27! 0,23"), STRAW).paint(
            row(bar(1.4, "-14,38 -12,45"), 4, 9), BRONZE
        )
        return piece.band(bar(9, "-30,28 0,27 30,31"), SIDE)

    torso = Piece().solid(gear.TUNIC, LINEN).band(below(14) | box(-11, 0, 17, 30, 3), SIDE)
    torso.band(bars(5, "-8,29 -12,46; 14,29 16,46"), SIDE).band(box(-4, 9, 10, 20, 3), SIDE_DARK).flat(
        dots(2.4, "-7,27 13,27"), GOLD
    )
    staff = Piece().solid(bar(8, "-12,0 58,0"), DARK_WOOD).band(upright(50, 64), IRON)
    swingle = (
        Piece()
        .solid(ring(7, 0, 5, 2.4), IRON, shaded=False)
        .solid(row(mirrored(poly("24,6 28,17 32,6")), 2, 17), STEEL, shine=False)
    )
    swingle.solid(bar(15, "20,0 50,0", 21), WOOD).band(upright(25, 31) | upright(42, 48), IRON)
    soldier = Soldier("swordsman", head, torso, gear.leg(SIDE, DARK_WOOD), gear.arm(FAIR, LINEN), FAIR)
    soldier.hold(staff, (38, 22, 60))
    soldier.part("swingle", "weapon", swingle, BEHIND_HEAD - 1, 60, 0, -142)
    soldier.idle.sway("swingle", angle=7, cycles=2)
    soldier.walk.sway("swingle", angle=16, cycles=2, phase=0.3)
    soldier.chop(70, struck=(28, 32, 34))
    soldier.attack.turn(
        "swingle", (0, 80), (0.2, -14), (0.38, 6), (0.6, 120), (0.82, 215), (0.9, 205, "linear"), (0.95, 90), (1, 80)
    )
    return soldier


def archer():
    def head(mood):
        braid = Piece().solid(poly("-42,-34 -54,-48 -38,-50", 1), BLOND)
        for x, y in ((-41, -31), (-38, -19), (-33, -7)):
            braid.solid(oval(x, y, 8, 9), BLOND)
        piece = face(mood, FAIR, "keen", "smile", BLOND, nose=3.8, behind=braid, weight=3).solid(SHORT_HAIR, BLOND)
        piece.solid(blob("-10,26! -16,46 -40,64! -36,42"), LINEN).line("-14,30 -33,55", 1.4)
        piece.solid(blob("-34,16! -24,38 -10,50! 14,38 34,22!"), SIDE)
        return piece.solid(blob("-38,10! -37,30! 4,26 52,17! 4,16"), SIDE_DARK)

    torso = gear.quiver().solid(gear.ROBE, SIDE).band(blob("-6,12! 20,12! 22,-8 8,-12 -9,-8"), LINEN)
    torso.band(box(-30, 13, 30, 26), LEATHER).line("3,15 11,24; 11,15 3,24", 1.6, LINEN)
    bow = Piece().solid(mirrored(bar(10, "0,0 -4,20 -17,35", 5.5) | bar(5.5, "-17,35 -17,41 -11,45")), WOOD)
    soldier = Soldier("archer", head, torso, gear.leg(LINEN, LEATHER), gear.arm(FAIR, LINEN, width=11), FAIR, 0.95)
    soldier.archery(bow, (-19, 35), (-19, -35), gear.arrow(length=78))
    return soldier


def guardian():
    def head(mood):
        whiskers = blob("-25,10! -17,6 -12,-8 -6,-22! -22,-22 -30,-8")
        piece = face(mood, FAIR, "stern", None, GINGER, whiskers, WALRUS, nose=7.5, weight=6)
        piece.solid(bar(2.6, "-28,22 -44,10 -46,-8 -32,-18"), IRON, shaded=False)
        pail = turned(poly("-32,20 -23,54 25,54 34,20", 3), 7, 0, 20)
        piece.solid(pail, STEEL).band(bar(3, "-36,38 34,47"), IRON)
        return piece.solid(bar(7, "-33,16 34,24"), IRON).line("8,35 14,31 12,37", 1.6)

    torso = Piece().solid(gear.BARREL, LINEN).band(below(24) | box(12, 0, 19, 50), SIDE)
    fork = Piece().solid(bar(7, "-26,0 56,0"), WOOD)
    fork.solid(mirrored(bar(7, "54,0 58,13 70,17 94,16", 2)) | bar(8, "46,0 98,0", 2), STEEL)
    door = poly("-25,-30 25,-30 25,26 14,36 -14,36 -25,26", 2)
    shield = Piece().solid(door, SIDE).paint(row(box(-13, -40, -11.4, 40), 3, 12), SIDE_DARK)
    shield.band(bars(5, "-20,-17 20,13; 20,-17 -20,13"), ROPE).band(box(-30, -21, 30, -14) | box(-30, 10, 30, 17), ROPE)
    shield.solid(row(box(-28, -20, -14, -15, 2), 2, 0, 31), GUNMETAL)
    soldier = Soldier(
        "guardian",
        head,
        torso,
        gear.leg(SIDE, DARK_WOOD, -12, 17),
        gear.arm(FAIR, LINEN, width=16),
        FAIR,
        1.25,
        broad=True,
        head_size=0.92,
    )
    soldier.hold(fork, (46, 22, 74), shield, (-19, 10, 3))
    soldier.thrust(84, 26)
    return soldier
