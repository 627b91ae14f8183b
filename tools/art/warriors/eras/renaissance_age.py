"""A plumed duellist, a musketeer in a combed helmet, and a knight in plate with a maul."""
from .. import effects, gear
from ..faces import HANDLEBAR, eyes, face
from ..infantry import Soldier
from ..palette import (
    BLACK, CHESTNUT, DARK_WOOD, FAIR, GOLD, GUNMETAL, INK, IRON, LEATHER, LINEN, NIGHT, ROPE, SIDE, SIDE_DARK,
    SIDE_PALE, STEEL, TAN, WOOD,
)
from ..piece import Piece
from ..shapes import above, bar, blob, box, dots, mirrored, oval, poly, row, upright

STRIPES = row(box(-30, -30, -26, 60), 7, 10)


def swordsman():
    def head(mood):
        locks = dots(9, "-33,6 -36,-8 -30,-21") | oval(-20, 0, 14, 22)
        piece = face(
            mood, FAIR, "keen", "smirk", BLACK, None, HANDLEBAR, sleepy=True, behind=Piece().solid(locks, BLACK)
        )
        piece.solid(blob("8,-26! 19,-25! 16,-39!"), BLACK, shine=False)
        piece.solid(blob("-22,22! -19,42 4,48 24,42 28,24!"), SIDE).band(bar(5, "-24,30 30,32"), GOLD)
        piece.solid(blob("-50,34! -32,28 0,24 30,25 52,20! 30,15 -14,14 -38,20"), SIDE)
        plume = blob("-4,30! -6,52 -28,62 -54,54 -66,32! -56,37! -53,28! -44,39! -37,32! -30,41! -20,36")
        return piece.solid(plume, LINEN).line("-8,36 -22,51 -48,48", 1.5, ROPE).solid(oval(-5, 31, 4.5), GOLD)

    torso = Piece().solid(oval(0, 2, 28, 13), SIDE_DARK).paint(STRIPES, GOLD).solid(gear.TUNIC & above(8), SIDE)
    torso.band(bar(6, "-20,38 24,10"), LEATHER).solid(row(oval(-16, 40, 6.5), 5, 9), LINEN, shine=False)
    rapier = (
        Piece()
        .solid(bar(7.5, "10,0 90,0", 1.6), STEEL, shaded=False)
        .solid(bar(3, "12,-12 -2,-15 -12,-4"), GOLD, shaded=False)
    )
    rapier.solid(oval(7, 0, 13, 14) & upright(7, 30), GOLD)
    soldier = Soldier("swordsman", head, torso, gear.leg(LINEN, LEATHER, -10), gear.arm(SIDE, SIDE_PALE), LINEN)
    soldier.hold(rapier, (40, 22, 52))
    soldier.thrust(84, 32)
    return soldier


def archer():
    def head(mood):
        beard = blob("-22,-4! -10,-13 14,-10 33,-10! 28,-26 16,-42! -4,-30 -18,-20")
        piece = face(mood, TAN, "stern", "frown", CHESTNUT, beard, nose=6)
        piece.solid(blob("-26,24! -44,38 -50,60! -32,50 -22,34!"), SIDE_PALE)
        piece.solid(blob("-27,30! -19,52 0,62! 20,52 29,30!"), GOLD).solid(
            blob("-31,16! -25,36 0,51! 26,36 33,16!"), SIDE
        )
        piece.flat(row(oval(-15, 27, 2), 4, 11), GOLD)
        return piece.solid(blob("-44,20! -28,19 2,20 32,21 47,27! 35,15 2,13.5 -30,12"), STEEL)

    torso = Piece().solid(oval(0, 0, 29, 14), SIDE).paint(STRIPES, SIDE_PALE).solid(gear.TUNIC & above(6), SIDE)
    torso.band(bar(6, "18,42 -24,12"), LEATHER).solid(oval(0, 41, 20, 6), LINEN)
    musket = Piece().solid(blob("-26,4! -6,6 66,4! 64,-3! 6,-3 -6,-6 -24,-13!"), WOOD)
    musket.solid(bar(9, "10,8 72,8") | poly("62,12 88,20 88,-4 62,4", 1), IRON).band(
        upright(50, 54) | upright(83, 90), GOLD
    )
    musket.solid(bar(3.4, "10,10 5,17 12,19"), GOLD, shaded=False)
    soldier = Soldier("archer", head, torso, gear.leg(LINEN, BLACK, -18), gear.arm(SIDE, SIDE_PALE), TAN)
    soldier.grip(musket, (-4, 15, 12))
    soldier.fire(88, Piece().solid(oval(0, 0, 5), GUNMETAL), kick=12, flash=effects.flame(50), bore=7)
    effects.smoke(soldier, 100, 66, 0.83)
    return soldier


def guardian():
    def head(mood):
        piece = (
            Piece()
            .solid(blob("2,32! 2,54 -18,64 -44,54 -54,24! -44,31! -40,18! -30,36 -14,34"), SIDE)
            .line("-4,42 -18,54 -40,44", 1.6, SIDE_DARK)
        )
        piece.solid(blob("0,37 27,28 36,2 31,-22 6,-31 -26,-27 -35,0 -27,27"), STEEL).paint(
            box(-12, -8, 40, 13, 6), NIGHT
        )
        eyes(piece, mood, None).flat(poly("-8,13 13,5 32,13") if mood != "blink" else oval(0, 12, 1), NIGHT)
        piece.solid(blob("-22,4! -6,-5 20,-5 48,-8! 32,-25 8,-30 -14,-20"), STEEL).flat(
            row(bar(2.6, "6,-12 6,-21"), 4, 7.5, 0.6), INK
        )
        piece.solid(blob("-22,4! -10,20 14,23 40,16! 14,12 -6,11"), GOLD)
        return piece.solid(oval(-21, 3, 5), GOLD)

    torso = Piece().solid(gear.BARREL, STEEL).solid(poly("-17,44 23,44 24,6 26,-14 4,-9 -18,-14 -16,6", 1), SIDE)
    torso.paint(poly("-20,14 4,30 28,14 28,22 4,38 -20,22"), GOLD)
    gear.belt(torso, y=6)
    maul = Piece().solid(bar(8, "-18,0 60,0"), DARK_WOOD).solid(poly("76,-7 90,0 76,7"), STEEL)
    maul.solid(box(46, -25, 78, 25, 3), IRON).band(box(40, -8, 90, 8), SIDE).solid(
        mirrored(box(43, 19, 81, 29, 3)), STEEL
    )
    maul.flat(dots(2, "54,0 70,0"), GOLD)
    arm = gear.arm(IRON, width=16).solid(blob("-12,0 -4,13 11,13! 11,-13! -4,-13"), STEEL).band(upright(7, 14), GOLD)
    soldier = Soldier(
        "guardian", head, torso, gear.leg(IRON, STEEL, -13, 17), arm, STEEL, 1.27, broad=True, head_size=0.92
    )
    soldier.hold(maul, (48, 16, 60), other_at=(-33, 9, 0))
    soldier.chop(76, struck=(34, 32, 12))
    return soldier
