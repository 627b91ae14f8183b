"""Soldiers of the river cities: a mace bearer, an archer in a striped headcloth, and a chariot."""
from .. import effects, gear, machines
from ..faces import face
from ..infantry import Soldier, add_head
from ..palette import (
    BLACK, BRONZE, BROWN, CHESTNUT, DARK_WOOD, GOLD, INK, IRON, LEATHER, LINEN, SIDE, TAN, WHITE, WOOD, shade,
)
from ..piece import Piece
from ..rig import Rig
from ..shapes import above, bar, bars, below, blob, box, dots, mirrored, oval, poly, ring, row, soften, star, upright

HORSE = "#F6EEE0"


def swordsman():
    def head(mood):
        beard = blob("-22,0! -12,-14 2,-24 22,-24 33,-12! 31,-30 28,-40! -6,-40! -16,-24") | row(
            oval(-3, -40, 5), 4, 9.3
        )
        piece = face(
            mood, TAN, "stern", "grin", BLACK, beard, nose=6.5, behind=Piece().solid(oval(-30, -14, 12, 14), BLACK)
        )
        piece.flat(row(bar(1.5, "-3,-30 -1,-34 -4,-38 -2,-42"), 4, 9), IRON)
        piece.solid(blob("-33,14! -24,36 -8,50 -1,68! 7,50 24,37 34,16!"), BRONZE).band(box(-40, 35, 40, 40), SIDE)
        return piece.solid(bar(8, "-32,15 0,19 33,18"), SIDE).flat(row(oval(-20, 18, 1.8), 5, 11, 0.2), GOLD)

    torso = (
        Piece()
        .solid(gear.ROBE, SIDE)
        .band(bar(8, "-30,-4 0,2 26,22") | below(-9), GOLD)
        .paint(row(box(-21, -20, -19.6, -10), 5, 10), INK)
    )
    mace = (
        Piece()
        .solid(bar(7.5, "-12,0 50,0"), DARK_WOOD)
        .band(upright(30, 44), GOLD)
        .solid(soften(star(58, 0, 28, 14, 8), 1), GOLD, shine=False)
    )
    mace.solid(oval(58, 0, 16), BRONZE).solid(oval(58, 0, 4.5), GOLD)
    soldier = Soldier("swordsman", head, torso, gear.leg(TAN, LEATHER, -23), gear.arm(TAN, SIDE), TAN, 0.98)
    soldier.hold(mace, (45, 18, 54))
    soldier.chop(76)
    return soldier


def archer():
    def head(mood):
        stripes = row(box(-60, -36, 60, -30.5), 7, 0, 12)
        piece = Piece().solid(blob("-8,39 -32,28 -52,-14! -38,-32! 34,-30! 43,-12! 32,26"), SIDE).paint(stripes, LINEN)
        face(mood, BROWN, "keen", "smirk", BLACK, nose=4.5, behind=piece, ear=False, weight=3).line("-5,2 -13,4", 2.4)
        piece.solid(blob("-14,-42! -31,-42! -34,-6 -30,24 -4,39 26,30 35,16! -13,16! -17,-10"), SIDE).paint(
            stripes, LINEN
        )
        return piece.solid(bar(6, "-16,17 10,19 34,17"), GOLD).solid(blob("14,17 10,28 15,37 21,28"), GOLD)

    torso = (
        gear.quiver(GOLD)
        .solid(gear.TUNIC & above(0), BROWN)
        .band(oval(3, 42, 26, 19), GOLD)
        .band(ring(3, 48, 18, 3), SIDE)
    )
    torso.solid(poly("-24,13 24,13 30,-10 -28,-10", 2), SIDE).band(poly("2,14 10,14 16,-12 -4,-12"), LINEN).band(
        above(9), GOLD
    )
    bow = (
        Piece()
        .solid(mirrored(bar(8, "-3,0 3,14 -2,29 -16,39 -15,48", 4.5)), GOLD)
        .band(mirrored(box(-20, 17, 20, 24)), SIDE)
    )
    soldier = Soldier(
        "archer", head, torso, gear.leg(BROWN, LEATHER, -23), gear.arm(BROWN, cuff=GOLD, width=11), BROWN, 1.02
    )
    soldier.archery(bow, (-17, 40), (-17, -40), gear.arrow(GOLD, 78), x=66)
    return soldier


def driver_head(mood):
    piece = face(mood, BROWN, "stern", "grin", BLACK, behind=Piece().solid(box(-39, -26, 0, 20, 9), BLACK))
    piece.solid(blob("-34,8! -42,38 -24,58 4,54 26,38 35,15! -10,17"), SIDE)
    return piece.paint(dots(2.6, "-26,36 -14,46 -10,32 4,42 8,30 20,32"), GOLD).solid(
        bar(6.5, "-33,10 -8,18 34,17"), GOLD
    )


def horse_leg(colour):
    return (
        Piece()
        .solid(bar(19, "0,4 -1,-20 0,-36", 10) | poly("-7,-32 6,-32 10,-43 -8,-43", 1), colour, shine=False)
        .band(below(-36), DARK_WOOD)
    )


def guardian():
    chariot = Rig("guardian", 0.98, shadow=100, shadow_x=-16)
    horse = (
        Piece()
        .solid(blob("-10,22! -24,24 -32,4 -30,-20! -18,-6 -16,10"), CHESTNUT)
        .solid(blob("-14,8 -4,28 26,26 58,30 72,10 60,-10 26,-12 -4,-10"), HORSE)
    )
    horse.solid(blob("6,30! 26,28 46,31! 46,-8! 26,-12 6,-8!"), SIDE).band(below(-3), GOLD).paint(
        star(26, 13, 9, 4, 4), GOLD
    )
    neck = Piece().solid(blob("8,62! -10,58! -8,52! -22,42! -17,36! -27,22! -20,18! -25,2! 0,0!"), CHESTNUT)
    neck.solid(blob("6,58! -2,72 2,88! 16,76 14,60!"), SIDE).solid(blob("-5,50! -8,70! 6,57!"), HORSE)
    neck.solid(blob("-16,-4 -12,28 -2,54 16,58 32,44 50,32 48,16 32,14 20,20! 20,0 4,-10"), HORSE).paint(
        oval(50, 22, 14, 18), "#E8B9A4"
    )
    neck.band(bars(3, "36,46 28,12; 0,56 10,28 30,26"), SIDE).band(bar(8, "-18,12 2,4 24,6"), GOLD).flat(
        oval(44, 28, 1.8, 2.4), INK
    )
    neck.solid(oval(18, 42, 5.6, 6.4), WHITE, shaded=False).flat(oval(20, 41.5, 3.2, 3.8), INK).line(
        "11,51 25,47", 3
    ).line("38,19 46,20", 1.6)
    car = (
        Piece()
        .solid(bar(6, "20,4 46,6 76,22"), DARK_WOOD)
        .solid(blob("-38,-6! -38,42! -12,42 12,52 36,52! 44,22 34,-6!"), SIDE)
    )
    car.band(bar(7, "-42,42 -12,41 12,51 38,51") | below(-1), GOLD).paint(star(25, 28, 12, 5, 8), GOLD)
    driver = Piece().solid(blob("-11,40 -19,24 -17,-10! 17,-10! 18,24 11,40"), SIDE).band(oval(1, 40, 19, 13), GOLD)
    driver.line("12,14 50,-4 90,-6 134,2", 2, LEATHER).solid(bar(11, "-13,27 -9,15 4,14"), BROWN).solid(
        oval(9, 15, 7), BROWN
    )
    spear = Piece().solid(bar(5.5, "-36,0 96,0"), WOOD).solid(poly("66,-2 90,-2 74,-20 72,-11 58,-14"), SIDE)
    spear.solid(mirrored(blob("92,0! 101,9 128,0!")), GOLD, shaded=False).paint(below(0), BRONZE).solid(
        oval(0, 0, 6.5), BROWN
    )
    machines.four_legs(chariot, horse_leg(HORSE), horse_leg(shade(HORSE)), -4, 46, 45, 30)
    chariot.part("horse", "root", horse, 20, 0, 50)
    chariot.part("neck", "horse", neck, 22, 56, 16)
    chariot.part("car", "root", car, 30, -76, 32)
    chariot.part("wheel", "root", gear.wheel(31, 6, GOLD, DARK_WOOD), 35, -90, 33)
    chariot.part("driver", "car", driver, 26, 0, 56)
    chariot.part("spear", "driver", spear, 8, 36, 24, 42)
    chariot.link("arm", "driver", gear.arm(BROWN, width=11), 7, (10, 28), "spear")
    add_head(chariot, "driver", driver_head, 1, 37, 28, size=0.82)
    machines.roll(chariot, "wheel", 31, 6)
    machines.rumble(chariot, "car", engine=False)
    chariot.idle.sway("neck", angle=4)
    chariot.idle.sway("driver", y=1.2, cycles=2)
    chariot.walk.sway("horse", y=2.4, cycles=2, phase=0.25)
    chariot.walk.sway("neck", angle=5, cycles=2)
    chariot.walk.sway("spear", angle=3, cycles=2)
    machines.rear(chariot, "horse", 17, 15)
    chariot.attack.turn("neck", (0, -20), (0.3, 0), (0.8, -6, "in"), (0.94, -20))
    chariot.attack.move("driver", (0, 14, 0, -16), (0.35, 0, 0, 0), (0.82, -4, 0, 10, "in"), (0.94, 14, 0, -16))
    chariot.attack.place(
        "spear", (0, 48, 38, 17), (0.38, 36, 24, 42), (0.7, 20, 34, 22), (0.83, 12, 34, 20, "in"), (0.94, 48, 38, 17)
    )
    effects.impact(chariot, *chariot.locate("spear", 1, 124), effects.spark(size=30))
    for bone, *pose in (
        ("car", 22, 0, 0),
        ("wheel", 22, 0, 0),
        ("horse", 0, 0, 24),
        ("neck", 0, 0, -20),
        ("fore", -4, 22, 55),
        ("far_fore", -4, 26, 80),
        ("spear", -4, 0, 24),
    ):
        chariot.portrait.move(bone, (0, *pose))
    return chariot
