"""A star ranger with a plasma blade, a small green gunner in a bubble, and a two-legged walker."""
from .. import effects, gear, machines
from ..faces import SHORT_HAIR, face, mouth
from ..infantry import Soldier, add_head
from ..palette import (
    BLACK, BROWN, ENERGY, FAIR, GINGER, GLASS, GOLD, GUNMETAL, INK, IRON, PLASTIC, SIDE, SIDE_DARK, STEEL, WHITE,
)
from ..piece import Piece
from ..rig import Rig
from ..shapes import (
    above, bar, bars, below, blob, box, dots, mirrored, moved, oval, poly, rim, row, scaled, soften, upright,
)

MARTIAN = "#8FDB5A"


def bubble(piece, shape):
    """Clear glass over what is already drawn."""
    top = shape.bounds[3]
    glint = soften((shape.buffer(-4) - moved(shape.buffer(-4), 3, -4)) & above(top * 0.45) & upright(-200, -6), 1.2)
    return piece.flat(shape, WHITE, 0.12).flat(glint, WHITE, 0.9)


def swordsman():
    def head(mood):
        piece = Piece().solid(poly("24,28 12,50 -40,52 -26,42 -44,36 -28,28 -30,14", 1.5), GOLD)
        face(mood, BROWN, "stern", "smirk", BLACK, behind=piece, ear=False)
        piece.solid(blob("-12,-29! -34,-16 -36,16 -6,38 26,31 38,13! -9,14! -13,-6 -6,-22!"), PLASTIC).paint(
            above(19), SIDE
        )
        visor = blob("-12,14! 38,13! 37,-3 22,-6 14,-2 2,-7 -10,-4")
        piece.flat(visor, ENERGY, 0.4).flat(rim(visor.buffer(1), 1.8), INK)
        return piece.solid(oval(-24, 0, 10, 11), SIDE).glow(oval(-24, 0, 4), ENERGY, 1.5)

    torso = (
        Piece()
        .solid(poly("-40,12 -28,12 -25,0 -43,0", 1), GUNMETAL)
        .solid(box(-43, 9, -20, 44, 10), STEEL)
        .band(box(-50, 20, 0, 27), SIDE)
    )
    torso.solid(gear.TUNIC, SIDE).band(poly("-14,46 22,46 22,28 5,17 -12,28"), PLASTIC).glow(
        oval(5, 29, 4), ENERGY, 1.5
    )
    gear.belt(torso, GUNMETAL, PLASTIC, 4)
    edge = mirrored(blob("12,0! 12,7! 50,11 90,0!"))
    sword = Piece().flat(edge.buffer(8), ENERGY, 0.3).solid(edge, ENERGY, shaded=False).paint(edge.buffer(-4.5), WHITE)
    sword.solid(bar(8, "-12,0 8,0") | mirrored(poly("6,0 6,11 22,17 14,6 14,0", 0.8)), PLASTIC)
    soldier = Soldier("swordsman", head, torso, gear.leg(SIDE_DARK, PLASTIC, -12), gear.arm(SIDE, PLASTIC), PLASTIC)
    soldier.hold(sword, (42, 22, 60))
    soldier.chop(80, ENERGY)
    return soldier


def archer():
    def head(mood):
        glass = oval(1, 9, 42, 42)
        piece = Piece().solid(glass, GLASS, shine=False)
        piece.solid(bars(3, "-8,24 -12,36; 12,24 17,35") | dots(4.6, "-13,39 18,38"), MARTIAN, shine=False)
        piece.solid(blob("1,28 26,20 33,2 24,-18 6,-26 -16,-20 -30,0 -22,21"), MARTIAN)
        for x, y, size in ((-7, 1, 8), (23, 1, 6.5), (9, 12, 7)):
            if mood == "blink":
                piece.line(f"{x - size + 2},{y} {x},{y - 3} {x + size - 2},{y}", 2.6)
            else:
                piece.solid(oval(x, y, size - 0.6), WHITE, shaded=False).flat(oval(x + 2, y, size * 0.5), INK).flat(
                    oval(x + 3, y + 1.6, 1.3), WHITE
                )
        piece.include(mouth(Piece(), mood, "grin"), lambda shape: moved(scaled(shape, 0.85), -2, 2))
        return bubble(piece, glass).solid(box(-25, -35, 27, -25, 5), SIDE_DARK)

    torso = (
        Piece()
        .solid(blob("-14,46 -26,30 -27,6 -20,-7 20,-7 27,6 26,30 14,46"), SIDE)
        .paint(row(box(-40, 2, 40, 4), 2, 0, 7), SIDE_DARK)
    )
    gun = Piece().solid(bar(5, "40,6 70,6"), IRON).solid(poly("-6,12 -16,27 12,16", 1), SIDE)
    gun.solid(blob("-14,6 0,18 24,18 44,10! 44,2! 24,-5 0,-5"), PLASTIC).band(bar(5, "8,8 26,8"), ENERGY)
    gun.solid(oval(50, 6, 3, 13) | oval(61, 6, 2.6, 9.5), GOLD).solid(oval(73, 6, 6), ENERGY)
    soldier = Soldier("archer", head, torso, gear.leg(SIDE, PLASTIC, -13, 16), gear.arm(SIDE), PLASTIC, 0.98)
    soldier.grip(gun, (0, 14, 4), 30)
    soldier.fire(
        78, effects.bolt(40, 13), aim=(2, 21, 0), flash=effects.spark(ENERGY), bore=6, burst=effects.spark(ENERGY, 28)
    )
    return soldier


def guardian():
    def head(mood):
        glass = oval(0, 0, 50, 48) & above(-38)
        piece = Piece().solid(glass, GLASS, shine=False).solid(oval(-30, 24, 11), GINGER)
        face(mood, FAIR, "keen", "grin", GINGER, nose=4, behind=piece, ear=False, weight=3).solid(SHORT_HAIR, GINGER)
        return bubble(piece.solid(oval(-27, -3, 8, 10), SIDE), glass)

    walker = Rig("guardian", shadow=62)
    pod = Piece().solid(poly("-44,22 -74,46 -80,42 -68,0 -48,-10", 3), SIDE_DARK).band(above(32), PLASTIC)
    pod.solid(blob("-44,30! -57,6 -46,-20 -8,-31 34,-22 54,2 46,26! 0,22"), SIDE)
    pod.band(below(-20), GUNMETAL).line("-44,8 -43,-4; -36,8 -35,-4", 3, SIDE_DARK).solid(
        bar(7, "-43,28 0,23 45,25"), PLASTIC
    )
    gun = Piece().solid(box(20, -7, 74, 7), GUNMETAL).solid(row(box(40, -11, 44, 11, 2), 3, 9), ENERGY, shaded=False)
    gun.solid(box(70, -10, 82, 10, 3), PLASTIC).solid(blob("-16,0 -6,14 30,11! 30,-11! -6,-14"), PLASTIC).solid(
        oval(0, 0, 6), SIDE
    )
    thigh = Piece().solid(bar(26, "0,0 42,0", 17), PLASTIC).solid(oval(42, 0, 11), SIDE)
    shin = Piece().solid(bar(11, "0,0 44,0"), IRON).solid(bar(17, "0,0 20,0"), GUNMETAL)
    foot = Piece().solid(blob("-20,-12! -12,0 2,5 18,-1 28,-12!"), SIDE).band(upright(14, 40), PLASTIC)
    walker.part("body", "root", pod, 20, 0, 96)
    add_head(walker, "body", head, 0, 34, 19, size=0.86)
    walker.part("gun", "body", gun, 30, 10, -2)
    for name, depth, x, phase in (("far", 10, 24, 0), ("near", 14, -18, 0.5)):
        machines.jointed_leg(walker, name, (thigh, shin, foot), (42, 44), depth, (x, -20), (x - 28, 45), (x, 13), phase)
    walker.idle.sway("body", y=2.5, cycles=2)
    walker.idle.sway("gun", angle=3)
    walker.walk.sway("body", y=3.5, cycles=2, phase=0.25)
    walker.walk.sway("body", angle=2.5)
    walker.attack.move("body", (0, 0, 0, 0), (0.2, 0, 0, 0), (0.7, 3, -10, -5), (0.8, 3, -10, -5), (1, 0, 0, 0))
    walker.part("charge", "gun", Piece().glow(oval(0, 0, 14), ENERGY, 6), effects.FRONT, 92, 0, alpha=0)
    walker.attack.show("charge", (0.35, 0.82))
    walker.attack.size("charge", (0.35, 0.1, 0.1), (0.8, 1.1, 1.1))
    effects.shoot(walker, effects.bolt(56, 22), walker.locate("gun", 0.8, 100), 0.82, burst=effects.spark(ENERGY, 40))
    machines.kick(walker, "gun", 0.82, -12)
    machines.kick(walker, "body", 0.82, -10, 4, 9)
    return walker
