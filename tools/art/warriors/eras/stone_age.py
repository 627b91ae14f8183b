"""Cave folk in dyed pelts: a club, a sling, and a stone axe behind a tortoise shell."""
from .. import gear
from ..faces import face
from ..infantry import BACK, IN_FRONT, Soldier
from ..palette import (
    BLACK, BONE, BROWN, CHESTNUT, DARK_WOOD, FAIR, GINGER, GUNMETAL, INK, LEATHER, ROPE, SIDE, SIDE_DARK, SIDE_PALE,
    STEEL, STONE, TAN, WHITE, WOOD,
)
from ..piece import Piece
from ..shapes import above, around, bar, bars, blob, dots, moved, oval, poly, row, scaled, star, turned

PELT = poly("-20,46 -4,44 24,20 27,-9 18,-3 11,-12 3,-4 -6,-13 -13,-4 -26,-10 -25,20", 1)
SPOTS = oval(-10, 28, 4.5, 3.5, 30) | oval(6, 18, 5, 4) | oval(-14, 8, 4, 5) | oval(17, 4, 4, 3.5) | oval(0, 2, 3.5, 3)


def bone(x, y, half, angle):
    shape = bar(6, f"{-half},0 {half},0") | dots(4.6, f"{-half},3.4 {-half},-3.4 {half},3.4 {half},-3.4")
    return moved(turned(shape, angle), x, y)


def swordsman():
    def head(mood):
        mane = poly("-10,34 -34,30 -31,21 -45,12 -37,5 -45,-10 -35,-10 -36,-26 -10,-20", 1)
        piece = face(
            mood,
            TAN,
            lips="tusks",
            hair=CHESTNUT,
            nose=6.5,
            stubble=True,
            weight=6,
            behind=Piece().solid(mane, CHESTNUT),
        )
        piece.solid(poly("-9,30 -19,54 -7,50 -2,60 5,50 16,54 7,30", 1), CHESTNUT)
        piece.solid(blob("-33,4! -28,25 -4,36 22,30 35,16! 23,20! 17,16! 8,22! -1,17! -10,20! -19,2! -24,8!"), CHESTNUT)
        return piece.solid(bone(-2, 40, 19, 8), BONE)

    torso = Piece().solid(gear.TUNIC & above(0), TAN).solid(PELT, SIDE).paint(SPOTS, SIDE_DARK)
    club = Piece().solid(poly("52,12 58,26 65,13") | poly("60,-13 68,-25 72,-11"), BONE)
    club.solid(bar(9, "-11,0 20,0 64,0", 35), WOOD).paint(bars(2, "28,2 42,4; 44,-5 58,-6"), DARK_WOOD)
    club.band(oval(65, 4, 4, 3), DARK_WOOD)
    soldier = Soldier("swordsman", head, torso, gear.leg(TAN), gear.arm(TAN), TAN)
    soldier.hold(club, (40, 20, 60))
    soldier.chop(80)
    return soldier


def archer():
    def head(mood):
        tail = blob("-16,26! -14,44 -30,54 -50,44 -55,20! -46,26! -45,8! -35,22 -28,20!")
        piece = face(
            mood,
            FAIR,
            "keen",
            "buck",
            GINGER,
            nose=4,
            behind=Piece().solid(tail, GINGER).solid(oval(-22, 32, 6, 9, -40), BONE),
        )
        piece.flat(dots(1.1, "-11,-10 -6,-12 -10,-14 28,-10"), BROWN)
        piece.solid(blob("-33,0! -29,24 -4,35 22,30 35,14! 20,19! -8,19 -20,0! -24,5!"), GINGER)
        return piece.solid(bar(8, "-31,13 -2,22 31,21"), SIDE)

    torso = Piece().solid(gear.TUNIC & above(0), FAIR).solid(PELT, SIDE)
    torso.paint(row(poly("-28,22 -8,26 -28,30"), 2, 0, 11) | poly("28,14 6,19 24,24"), SIDE_DARK)
    gear.belt(torso, ROPE, None).solid(dots(5, "10,9 18,9"), STONE).solid(blob("5,6! 23,6! 24,-5 14,-10 4,-5"), LEATHER)
    rock = Piece().solid(poly("-15,-3 -9,12 6,14 15,4 12,-11 -4,-14", 5), STONE).flat(dots(1.8, "-4,-2 4,3"), GUNMETAL)
    sling = Piece().line("0,0 37,15; 0,0 37,-15", 3.4)
    sling.solid(bar(6, "37,15 47,10 51,0 47,-10 37,-15"), LEATHER)
    soldier = Soldier(
        "archer", head, torso, gear.leg(FAIR, LEATHER), gear.arm(FAIR, width=11), FAIR, 0.97, shout=(0.66, 0.92)
    )
    soldier.hold(Piece(), (52, 44, 0), depth=IN_FRONT)
    soldier.part("sling", "weapon", sling, IN_FRONT - 2, angle=-80)
    soldier.part("rock", "sling", rock, IN_FRONT - 3, 34, 0)
    soldier.idle.sway("sling", angle=12, cycles=2)
    soldier.walk.sway("sling", angle=22)
    soldier.hurl(rock, drawn=(68, 44, 0), thrown=(60, 30, 0), arc=30, spin=-400)
    soldier.attack.turn("sling", (0, 0, "in"), (0.3, -230, "linear"), (0.75, -910, "out"), (1, -1080))
    soldier.attack.hide("rock", (0.75, 1))
    whirl = (oval(0, 0, 50) - oval(0, -7, 45)) & above(0)
    soldier.slot("whirl", "sling", Piece().flat(whirl, WHITE, 0.7), BACK, alpha=0)
    soldier.attack.show("whirl", (0.25, 0.75))
    return soldier


def guardian():
    def head(mood):
        beard = blob("-27,0! -14,-10 12,-9 34,-6! 35,-22 27,-36! 20,-33! 12,-44! 3,-35! -6,-40! -12,-31! -24,-24")
        piece = face(mood, BROWN, "fierce", "grin", BLACK, beard, nose=7, weight=6)
        piece.solid(bar(11, "-24,26 -39,34 -39,52", 2) | bar(10, "22,28 36,36 36,51", 2), BONE)
        piece.solid(blob("-34,6! -28,28 0,39 26,31 37,16! 10,19 -16,16"), BONE).paint(
            oval(4, 28, 5, 4) | oval(22, 26, 4, 3.5), CHESTNUT
        )
        return piece.solid(poly("6,19 10,11 14,19") | poly("-22,14 -17,3 -13,16"), BONE, shine=False)

    torso = Piece().solid(gear.BARREL, BROWN).solid(scaled(PELT, 1.25, 1), SIDE).paint(SPOTS, SIDE_DARK)
    axe = Piece().solid(bar(8, "-14,0 74,0", 10), DARK_WOOD)
    axe.solid(poly("50,14 67,15 70,-6 82,-30 62,-39 38,-31 49,-6", 2), STONE).paint(
        poly("30,-24 60,-29 90,-22 90,-50 30,-50"), STEEL
    )
    axe.solid(bars(3.6, "51,7 67,-7; 51,-7 67,7"), ROPE, shaded=False)
    shell = oval(0, 0, 27, 31)
    shield = Piece().solid(shell, ROPE).paint(around(bar(1.8, "0,0 40,9"), 12), INK).solid(shell.buffer(-6), SIDE)
    plate = star(0, 0, 11.5, 11.5, 3, 90)
    shield.paint(around(bar(2.6, "0,10 0,30"), 6), SIDE_DARK).band(plate, SIDE_PALE)
    soldier = Soldier(
        "guardian",
        head,
        torso,
        gear.leg(BROWN, width=17),
        gear.arm(BROWN, width=16),
        BROWN,
        1.25,
        broad=True,
        head_size=0.92,
    )
    soldier.hold(axe, (44, 20, 74), shield, (-20, 13, 0))
    soldier.chop(76)
    return soldier
