"""Hoplites in bronze: a crested swordsman, a javelin thrower, and a spear behind the great round shield."""
from .. import gear
from ..faces import face
from ..infantry import BEHIND_HEAD, Soldier
from ..palette import (
    BLACK, BRONZE, BROWN, CHESTNUT, DARK_WOOD, FAIR, GOLD, INK, LEAF, LEATHER, LINEN, SIDE, SIDE_DARK, STEEL, WOOD,
    shade,
)
from ..piece import Piece
from ..shapes import (
    above, around, bar, below, blob, box, dots, mirrored, moved, oval, poly, row, scaled, star, turned, upright,
)


def cuirass(shape):
    torso = Piece().solid(poly("-24,16 24,16 29,-11 -29,-11", 2), SIDE).paint(row(box(-18, -20, -16.4, 12), 5, 9), INK)
    torso.paint(below(-7), LINEN).solid(shape & above(13), BRONZE)
    return torso.line("-9,28 -2,24 5,28 12,24 19,28; 5,26 5,17", 1.7, DARK_WOOD)


def sandal(skin, width=14):
    return gear.leg(skin, LEATHER, -23, width).band(box(-10, -17, 12, -4), BRONZE)


def swordsman():
    def head(mood):
        crest = blob("24,30! 36,54! 6,66 -30,58 -52,30 -54,-10! -40,6 -30,14!")
        piece = Piece().solid(crest, SIDE).paint(around(bar(1.8, "0,48 0,76"), 20, 0, 10), SIDE_DARK)
        face(mood, FAIR, "stern", "grin", BLACK, behind=piece, ear=False)
        piece.solid(bar(7, "-35,16 -24,36 0,43 22,37"), GOLD)
        helmet = blob(
            "-40,-20! -34,-2 -30,24 -2,38 26,30 37,14! 17,15! 13,5! 9,15! -9,15! -10,-6 -5,-28! -20,-20 -25,-14!"
        )
        return (
            piece.solid(helmet, BRONZE)
            .line("-33,14 -14,21 10,22 32,21", 1.6, DARK_WOOD)
            .flat(oval(-20, 4, 2.6), DARK_WOOD)
        )

    sword = (
        Piece()
        .solid(mirrored(blob("10,0! 10,6! 24,6.5 50,13 78,0!")), STEEL, shaded=False)
        .paint(below(0), shade(STEEL))
    )
    sword.solid(bar(6, "10,-12 10,12"), GOLD).solid(oval(-11, 0, 4.5), GOLD)
    soldier = Soldier("swordsman", head, cuirass(gear.TUNIC), sandal(FAIR), gear.arm(FAIR, SIDE), FAIR, 0.97)
    soldier.trail("cape", Piece().solid(blob("8,2! -12,-2 -26,-26 -42,-50! -24,-56 -10,-52 10,-54!"), SIDE), -8, 42)
    soldier.hold(sword, (40, 22, 58))
    soldier.chop(72)
    return soldier


def javelin():
    piece = Piece().solid(bar(5, "-44,0 44,0"), WOOD, shine=False).paint(upright(26, 40) | upright(-48, -34), SIDE)
    return piece.solid(mirrored(blob("40,0! 48,7 70,0!")), STEEL, shaded=False).paint(below(0), shade(STEEL))


def archer():
    def head(mood):
        curls = dots(10, "-31,-12 -35,3 -31,19 -19,31 -3,35 13,33 26,26")
        piece = face(mood, BROWN, "keen", "smile", BLACK, behind=Piece().solid(curls, BLACK))
        piece.solid(dots(9, "-24,13 -17,25 -3,28 12,28 24,25") | dots(10, "-31,19 -19,31 -3,35 13,33"), BLACK)
        for x, y, angle in ((12, 29, 0), (-1, 28, 10), (-14, 24, 22), (-26, 17, 34)):
            piece.solid(
                oval(x, y + 4, 7.5, 3.2, angle + 25) | oval(x + 1, y - 2, 7.5, 3.2, angle - 25), LEAF, shine=False
            )
        return piece

    torso = Piece().include(javelin(), lambda shape: moved(turned(scaled(shape, 0.75), 132), -24, 26))
    torso.solid(gear.TUNIC, BROWN).solid(
        gear.TUNIC - poly("-6,50 30,18 30,50") | poly("-24,8 24,8 28,-10 -28,-10", 2), SIDE
    )
    torso.paint(below(-4), LINEN).paint(row(box(-24, -8, -20, -4), 7, 8), SIDE_DARK).line(
        "-4,34 0,16; 8,26 9,16", 1.6, SIDE_DARK
    )
    gear.belt(torso, GOLD, None, 10)
    soldier = Soldier(
        "archer", head, torso, gear.leg(BROWN, LEATHER, -22), gear.arm(BROWN, cuff=GOLD), BROWN, shout=(0.62, 0.92)
    )
    soldier.hold(Piece(), (48, 28, 66))
    spear = javelin()
    soldier.slot("javelin", "weapon", spear, BEHIND_HEAD - 1)
    soldier.hurl(spear, drawn=(4, 36, 0), arc=20, tip=62)
    soldier.attack.fade("javelin", (0, 0), (0.12, 1, "step"), (0.75, 0))
    return soldier


def guardian():
    def head(mood):
        fan = oval(-1, 22, 50, 44) & poly("0,14 -70,26 -70,90 70,90 70,30")
        piece = Piece().solid(fan, SIDE).paint(around(poly("0,22 -6,80 7,80"), 12, 0, 22), LINEN)
        beard = blob("-4,-10! 30,-10! 26,-30 14,-42! 0,-30")
        face(mood, FAIR, "fierce", "frown", CHESTNUT, beard, behind=piece, ear=False)
        helmet = blob("-39,-24! -34,0 -29,26 0,39 28,29 37,6 36,-30! 24,-22 -4,-34! -22,-18!")
        opening = blob("-11,3! -2,12 10,9! 12,-5! 16,-5! 17,9! 33,11! 33,-4! 25,-9! 23,-44! 3,-44! 4,-9! -4,-6")
        piece.solid(helmet - opening, BRONZE).band(bar(6, "-40,12 -12,21 14,22 40,21"), SIDE)
        return piece.line("-20,-2 -23,2 -27,-2 -22,-8 -15,-2 -19,8", 1.8, DARK_WOOD)

    spear = Piece().solid(bar(6.5, "-34,0 70,0"), DARK_WOOD).band(upright(60, 72), GOLD)
    spear.solid(mirrored(blob("68,0! 78,10 106,0!")), STEEL, shaded=False).paint(below(0), shade(STEEL))
    shield = (
        Piece()
        .solid(oval(0, 0, 35, 36), BRONZE)
        .solid(oval(0, 0, 28, 29), SIDE)
        .paint(star(1, 0, 24, 10, 8, 90), LINEN)
    )
    shield.solid(oval(1, 0, 7), GOLD).flat(around(oval(32.5, 0, 1.3), 12), DARK_WOOD)
    soldier = Soldier(
        "guardian",
        head,
        cuirass(gear.BARREL),
        sandal(FAIR, 17),
        gear.arm(FAIR, SIDE, width=16),
        FAIR,
        1.25,
        broad=True,
        head_size=0.92,
    )
    soldier.hold(spear, (48, 22, 78), shield, (-13, 14, 0))
    soldier.thrust(92, 30)
    return soldier
