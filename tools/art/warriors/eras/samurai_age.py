"""A wandering swordsman, an archer with the tall bow, and an armoured lord with a polearm and banner."""
from .. import gear
from ..faces import HANDLEBAR, SHORT_HAIR, face, mouth
from ..infantry import Soldier
from ..palette import BLACK, BROWN, DARK_WOOD, FAIR, GOLD, INK, LINEN, SIDE, SIDE_DARK, STEEL, TAN, WHITE, WOOD
from ..piece import Piece
from ..shapes import above, around, bar, bars, blob, box, dots, moved, oval, poly, row, upright

LACQUER = "#4A4458"
BLOSSOM = "#FFB3C8"


def crest(x, y, size):
    return around(oval(x, y + size * 0.55, size * 0.4), 5, x, y)


def robe(top, skirt):
    torso = (
        Piece()
        .solid(gear.TUNIC & above(4), top)
        .band(bar(4, "-8,46 6,26 20,46") | bar(4, "6,26 -2,14"), LINEN if top != LINEN else SIDE)
    )
    return torso.solid(poly("-23,14 23,14 32,-15 -32,-15", 2), skirt).line("-12,4 -17,-14; 2,4 2,-14; 14,4 19,-14", 1.6)


def swordsman():
    def head(mood):
        piece = (
            Piece()
            .solid(blob("-8,32! -14,48 -32,58! -28,50! -40,46! -22,36 -18,28!"), BLACK)
            .solid(oval(-14, 35, 7, 4, 35), LINEN)
        )
        piece.solid(blob("-30,16! -46,26 -62,18! -48,14") | blob("-30,14! -46,6 -52,-10! -38,0"), SIDE)
        face(mood, FAIR, "fierce", "frown", BLACK, nose=4.5, behind=piece, weight=5.5).line(
            "-11,-4 -6,-16; -12,-11 -5,-8", 1.5, BROWN
        )
        return piece.solid(SHORT_HAIR, BLACK).solid(bar(8.5, "-31,15 0,22 31,21"), SIDE).flat(oval(14, 22, 3), LINEN)

    torso = Piece().solid(bar(7, "0,14 -48,-2"), LACQUER).solid(poly("-36,44 38,44 18,18 -18,18", 1.5), SIDE_DARK)
    torso.include(robe(SIDE, SIDE_DARK)).solid(bar(6, "-22,13 22,13"), LINEN)
    sword = (
        Piece()
        .solid(blob("12,4! 48,7 88,21! 80,7 48,-4 12,-5!"), STEEL, shaded=False)
        .paint(bar(5, "12,-5 48,-4 80,7 90,21"), WHITE)
    )
    sword.solid(bar(8, "-20,0 8,0"), LACQUER).flat(dots(1.6, "-19,0 -13,0"), LINEN).solid(oval(11, 0, 3.5, 11), GOLD)
    soldier = Soldier("swordsman", head, torso, gear.leg(LINEN, WOOD, -23), gear.arm(FAIR, SIDE, width=14), FAIR)
    soldier.hold(sword, (42, 24, 50))
    soldier.chop(84, raised=(53, 60, 66), struck=(32, 30, 0))
    return soldier


def archer():
    def head(mood):
        hair = (
            Piece()
            .solid(blob("-20,20 -36,4 -40,-24 -50,-50! -30,-40 -20,-20"), BLACK)
            .band(bar(4, "-50,-22 -22,-30"), LINEN)
        )
        piece = face(mood, FAIR, "keen", "smirk", BLACK, nose=3.6, behind=hair, weight=3, ear=False)
        piece.solid(blob("-33,-16! -32,16 0,30 33,18! -12,15! -18,-20!"), BLACK, shine=False)
        piece.solid(blob("-56,12! -4,52! 50,20! 0,15"), SIDE).paint(
            bars(1.6, "-4,52 -30,12; -4,52 -2,14; -4,52 26,16"), SIDE_DARK
        )
        return (
            piece.band(poly("-30,42 30,46 0,70"), GOLD)
            .solid(crest(-28, 9, 8), BLOSSOM, shaded=False)
            .flat(oval(-28, 9, 2), GOLD)
        )

    torso = gear.quiver(LACQUER).include(robe(LINEN, SIDE)).solid(bar(6, "-22,14 22,14"), SIDE_DARK)
    bow = Piece().solid(bar(6.5, "-15,98 -15,86 0,56 4,26 0,0 -5,-24 -16,-40 -15,-47"), LACQUER, shine=False)
    bow.paint(row(box(-30, -28, 30, -22), 6, 0, 21), GOLD)
    soldier = Soldier("archer", head, torso, gear.leg(LINEN, WOOD, -23), gear.arm(FAIR, LINEN, width=13), FAIR, 0.97)
    soldier.archery(bow, (-17, 88), (-17, -41), gear.arrow(length=80), x=64)
    return soldier


def guardian():
    def head(mood):
        piece = (
            Piece()
            .solid(poly("-32,20 34,20 46,-16 -52,-20", 3), SIDE)
            .paint(row(box(-60, -11, 60, -9.4), 3, 0, 10), INK)
        )
        face(mood, TAN, "fierce", None, BLACK, behind=piece, ear=False, weight=5)
        piece.solid(blob("-24,0! -10,-9 14,-5 35,-7! 30,-26 12,-35 -16,-26"), LACQUER)
        mouth(piece, mood, "grin").solid(moved(HANDLEBAR, 0, 1), LINEN, shine=False)
        piece.solid(blob("-34,14! -26,34 0,42 26,34 35,16!"), LACQUER).solid(bar(6, "-26,15 6,18 40,16"), GOLD)
        piece.solid(poly("-38,24 -20,20 -22,0 -42,4", 3), SIDE)
        horns = blob("8,22! -14,32 -24,62! -8,42 8,35! 24,42 38,62! 30,32")
        return piece.solid(horns, GOLD).solid(oval(8, 29, 6), SIDE)

    def plates(piece, shape):
        return piece.solid(shape, SIDE).paint(row(box(-60, -14, 60, -12.3), 7, 0, 8), INK)

    torso = plates(Piece(), gear.BARREL).band(oval(6, 27, 8), LACQUER).paint(crest(6, 27, 6.5), GOLD)
    for skirt in ("-28,8 -10,8 -12,-14 -36,-10", "14,8 30,8 37,-10 17,-14", "-8,8 12,8 14,-15 -10,-15"):
        plates(torso, poly(skirt, 1.5))
    torso.solid(bar(6, "-29,10 2,8 30,10"), LINEN)
    banner = Piece().solid(box(-32, 46, 0, 110, 1), SIDE).paint(crest(-16, 88, 11) | box(-40, 54, 0, 59), LINEN)
    banner.solid(bars(3.4, "0,0 0,116; 0,111 -33,111"), DARK_WOOD, shaded=False)
    polearm = Piece().solid(bar(7, "-34,0 56,0"), LACQUER).band(upright(42, 52), SIDE)
    polearm.solid(blob("56,5! 82,7 108,20! 98,-2 78,-11 56,-6!"), STEEL, shaded=False).paint(
        bar(6, "56,-7 78,-11 98,-2 110,20"), WHITE
    )
    polearm.solid(oval(55, 0, 3.6, 11), GOLD)
    arm = (
        gear.arm(LACQUER, width=15)
        .solid(box(-9, -14, 14, 14, 2), SIDE)
        .paint(row(box(-2, -20, -0.4, 20), 2, 7), INK)
        .paint(upright(11, 20), GOLD)
    )
    soldier = Soldier(
        "guardian", head, torso, gear.leg(LACQUER, GOLD, -22, 17), arm, TAN, 1.24, broad=True, head_size=0.92
    )
    soldier.trail("banner", banner, -38, 22, amount=4)
    soldier.hold(polearm, (48, 22, 68), other_at=(-32, 8, 0))
    soldier.chop(96, struck=(20, 32, 4))
    return soldier
