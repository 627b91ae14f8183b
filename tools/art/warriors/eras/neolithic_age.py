"""Hunters of the tundra: an antlered knife fighter, a hooded archer, and a mammoth with its rider."""
from .. import effects, gear, machines
from ..faces import SHORT_HAIR, face
from ..infantry import Soldier, add_head
from ..palette import (
    BLACK, BLOND, BONE, CHESTNUT, DARK_WOOD, FAIR, GINGER, GUNMETAL, INK, LEATHER, ROPE, SIDE, SIDE_PALE, STEEL, TAN,
    WHITE,
)
from ..piece import Piece
from ..rig import Rig
from ..shapes import bar, bars, blob, box, dots, mirrored, oval, polar, poly, row, turned, union

FUR = "#CDAA7C"
WOOL = "#A5643A"
FLINT = "#7C8494"


def fur_trim(left, right, y, count, radius=6):
    return row(oval(left, y, radius), count, (right - left) / (count - 1))


def fur_boot():
    return gear.leg(LEATHER, DARK_WOOD, -22).solid(fur_trim(-5, 5, -12, 3, 4.5), FUR, shine=False)


def swordsman():
    def head(mood):
        piece = Piece().solid(bars(5.5, "-16,28 -28,42 -30,62; -24,38 -42,44 -47,54; -29,48 -18,58"), BONE, shine=False)
        piece.solid(bars(5.5, "14,28 24,42 25,62; 20,38 38,44 42,54; 25,48 14,58"), BONE, shine=False)
        piece.solid(blob("-20,24 -38,6 -40,-30! -31,-24! -26,-33! -12,-20"), BLOND)
        face(mood, FAIR, "fierce", "grin", BLOND, behind=piece, paint=(box(-14, -7, 40, 8, 5), SIDE_PALE), weight=5)
        return (
            piece.solid(SHORT_HAIR, BLOND)
            .solid(bar(8, "-30,17 0,24 30,21"), SIDE)
            .flat(row(oval(-10, 23.2, 1.8), 4, 10), BONE)
        )

    torso = Piece().solid(gear.TUNIC, SIDE).line("6,30 6,0; 2,24 10,24; 2,17 10,17", 1.6, SIDE_PALE)
    gear.belt(torso, ROPE, None).solid(fur_trim(-21, 21, -5, 6, 5.5), FUR, shine=False).solid(
        fur_trim(-20, 20, 39, 5, 8), FUR, shine=False
    )
    knife = Piece().solid(
        poly("10,-7 10,7 24,14 33,11 42,13 54,7 70,0 55,-9 45,-10 38,-14 24,-12"), FLINT, shaded=False
    )
    knife.paint(poly("10,0 24,14 30,2 42,13 48,1 56,7 70,0"), STEEL).paint(
        poly("24,-12 32,-2 38,-14 48,-2 55,-9 50,-20"), GUNMETAL
    )
    knife.solid(bar(9, "-12,0 6,0"), BONE).solid(box(7, -8, 15, 8, 3), ROPE)
    soldier = Soldier("swordsman", head, torso, fur_boot(), gear.arm(FAIR, SIDE), FAIR, 0.98)
    soldier.hold(knife, (42, 22, 52))
    soldier.thrust(66)
    return soldier


def archer():
    def head(mood):
        piece = Piece().solid(blob("10,42 -18,42 -42,30 -60,4! -42,0! -36,-20 -14,-32 24,-24 36,16"), SIDE)
        face(mood, TAN, "kind", "smile", BLACK, nose=4, behind=piece, ear=False, weight=3)
        piece.solid(blob("-20,8! -16,26 10,30 33,17! 12,19 -8,17"), BLACK, shine=False)
        ruff = union(oval(8 + x * 0.97, y * 0.93, 8.4) for x, y in (polar(35, angle) for angle in range(40, 300, 21)))
        return piece.solid(ruff, FUR, shine=False)

    torso = gear.quiver(ROPE).solid(gear.ROBE, SIDE).paint(row(poly("-30,0 -25,9 -20,0"), 6, 10), SIDE_PALE)
    torso.solid(fur_trim(-25, 25, -9, 7), FUR, shine=False)
    bow = Piece().solid(bar(8, "-17,42 -5,28 -3,14 0,0 -1,-16 -7,-30 -17,-42") | bar(4, "-5,28 5,36"), DARK_WOOD)
    bow.band(mirrored(box(-20, 13, 20, 18)), BONE)
    soldier = Soldier("archer", head, torso, fur_boot(), gear.arm(SIDE, cuff=FUR, width=14), LEATHER, 0.98)
    soldier.archery(bow, (-17, 40), (-17, -40), gear.arrow(FLINT, 78), x=66)
    return soldier


def rider_head(mood):
    beard = blob("-27,0! -14,-11 12,-10 34,-8! 32,-26 14,-38! -10,-32 -24,-20")
    piece = face(mood, FAIR, "stern", "grin", GINGER, beard, nose=6)
    return piece.solid(blob("-30,18! -20,40 0,46 22,38 30,18!") | dots(9, "-21,42 21,42"), FLINT).solid(
        bar(10, "-30,18 0,22 31,20"), SIDE
    )


def mammoth_leg(colour):
    leg = Piece().solid(blob("-15,14! -15,-38! 17,-38! 15,-10 15,14!"), colour, shine=False)
    return leg.band(dots(4.4, "2,-37 12,-37"), BONE)


def guardian():
    mammoth = Rig("guardian", 0.98, shadow=84, shadow_x=-6)
    coat = blob(
        "-72,-16! -78,26 -54,62 -8,78 34,70 50,30 44,-16! 32,-8! 24,-21! 12,-10! 0,-22! -12,-11! -26,-22! -36,-11! -50,-21! -59,-9!"
    )
    body = (
        Piece().solid(bar(6, "-72,34 -86,24 -88,8") | blob("-88,14! -95,2 -90,-10! -82,2"), CHESTNUT).solid(coat, WOOL)
    )
    body.line("-66,22 -65,8; -58,10 -57,0", 2, CHESTNUT)
    cloth = blob("-48,67! -10,81 22,77! 20,12! -14,6 -50,12!")
    body.solid(cloth, SIDE).paint(row(poly("-50,14 -43,28 -36,14 -43,0"), 5, 14), SIDE_PALE).solid(
        fur_trim(-48, 16, 10, 9, 5), FUR, shine=False
    )
    skull = Piece().solid(
        blob("-14,-16 -20,16 -4,44 20,44 38,20 40,-10 20,-28") | bar(28, "26,-4 36,-30 38,-56 50,-66 60,-58", 12), WOOL
    )
    skull.line("30,-34 42,-32; 32,-44 43,-43; 35,-54 44,-52", 1.8, CHESTNUT)
    skull.solid(poly("-10,36 -10,52 0,47 6,58 13,48 24,52 24,40 30,33 16,33 10,27 3,33", 0.8), CHESTNUT)
    skull.solid(blob("-6,20 -22,26 -32,10 -26,-12 -10,-10"), CHESTNUT).solid(oval(20, 10, 7.5, 8), WHITE, shaded=False)
    skull.flat(oval(22.5, 9, 4, 4.6), INK).flat(oval(24, 11, 1.4), WHITE).line("11,21 29,15", 4.5)
    skull.solid(bar(16, "12,-16 26,-34 52,-35 70,-18 68,6", 3), BONE).band(bar(4, "14,-36 30,-24"), SIDE)
    rider = (
        Piece()
        .solid(blob("-10,32 -18,18 -18,-2! 18,-2! 16,20 10,32"), SIDE)
        .solid(fur_trim(-13, 13, 28, 4, 6), FUR, shine=False)
    )
    rider.solid(bar(13, "-4,0 8,-6 6,-20") | bar(10, "6,-23 14,-23"), LEATHER).solid(
        bar(10, "-11,21 -6,10 2,10"), SIDE
    ).solid(oval(5, 10, 6), FAIR)
    club = (
        Piece()
        .solid(bar(10, "0,0 26,0"), SIDE)
        .solid(turned(bar(8, "20,0 84,0", 13) | dots(12, "86,8 86,-8"), 35, 28, 0), BONE)
    )
    club.solid(oval(28, 0, 6.5), FAIR)
    machines.four_legs(mammoth, mammoth_leg(WOOL), mammoth_leg(CHESTNUT), -58, 14, 40, 22)
    mammoth.bone("haunch", "root", -58, 44)
    mammoth.part("body", "haunch", body, 20, 50, 0)
    mammoth.part("skull", "body", skull, 24, 48, 40)
    mammoth.part("rider", "body", rider, 22, -6, 78)
    mammoth.part("club", "rider", club, 26, 8, 20, 12)
    add_head(mammoth, "rider", rider_head, 1, 32, size=0.72)
    mammoth.idle.sway("body", y=1.4, cycles=2)
    mammoth.idle.sway("skull", angle=3)
    mammoth.idle.sway("club", angle=3, cycles=2)
    mammoth.walk.sway("body", y=2, cycles=2, phase=0.25)
    mammoth.walk.sway("skull", angle=4)
    mammoth.walk.sway("rider", y=1.5, angle=3, cycles=2)
    machines.rear(mammoth, "haunch", 13, 17)
    mammoth.attack.move("skull", (0, 8, -4, -4), (0.3, 0, 0, 0), (0.8, 0, 2, 16, "in"), (0.94, 8, -4, -4))
    mammoth.attack.move("rider", (0, 12, 2, -20), (0.35, 0, 0, 0), (0.82, 0, 0, 0, "in"), (0.94, 12, 2, -20))
    mammoth.attack.turn("club", (0, -26), (0.35, 0), (0.82, 28, "in"), (0.94, -26))
    effects.swoosh(mammoth, 36, 112, 104)
    effects.impact(mammoth, 114, 92, effects.spark(size=32))
    return mammoth
