"""A commando with a knife, a rifleman, and a tank with its commander in the hatch."""
from .. import effects, gear, machines
from ..faces import SHORT_HAIR, WALRUS, face
from ..infantry import Soldier, add_head
from ..palette import (
    BLACK, CHESTNUT, DEEP, FAIR, GLASS, GOLD, GUNMETAL, INK, IRON, KHAKI, OLIVE, SIDE, SIDE_DARK, SPARK, STEEL, TAN,
    WHITE,
)
from ..piece import Piece
from ..rig import Rig
from ..shapes import around, bar, bars, below, blob, box, moved, oval, poly, row, scaled, star, union, upright

CAMOUFLAGE = (
    blob("-26,30 -14,34 -8,26 -16,20 -24,22")
    | blob("2,20 12,26 22,20 14,12 6,14")
    | blob("-18,6 -6,10 0,2 -10,-4")
    | blob("6,42 18,44 22,36 10,33")
)


def swordsman():
    def head(mood):
        piece = face(
            mood, TAN, "fierce", "grin", BLACK, paint=(bars(3.4, "-17,-7 -5,-10; -16,-13 -6,-16"), OLIVE), weight=5.5
        )
        piece.solid(SHORT_HAIR, BLACK).solid(bar(7, "-29,19 0,21 31,21"), BLACK)
        piece.solid(blob("-46,14 -38,34 -6,45 26,46 35,34 28,24! -4,24 -26,18 -38,9"), SIDE)
        return piece.solid(star(19, 34, 7.5, 3.8, 5, 90), GOLD, shaded=False)

    torso = Piece().solid(gear.TUNIC, SIDE).paint(CAMOUFLAGE, SIDE_DARK).band(below(4), OLIVE)
    gear.belt(torso, BLACK, STEEL, 6).line("-4,42 6,29 14,42", 1.4).solid(box(3, 21, 9, 29, 2), STEEL, shaded=False)
    knife = Piece().solid(
        blob("10,9! 16,9! 19,13! 22,9! 25,13! 28,9! 31,13! 34,9! 46,9! 54,6 68,8! 54,-7 36,-10 10,-9!"),
        STEEL,
        shaded=False,
    )
    knife.paint(below(-3), WHITE).line("15,2 40,2", 2.4, IRON).solid(
        bar(8, "-12,0 8,0") | bar(5.5, "10,-13 10,13"), BLACK
    )
    soldier = Soldier("swordsman", head, torso, gear.leg(OLIVE, BLACK, -14), gear.arm(TAN, SIDE, width=15), TAN, 1.03)
    soldier.hold(knife, (42, 24, 48))
    soldier.thrust(64, 30)
    return soldier


def archer():
    def head(mood):
        piece = face(mood, DEEP, "stern", "smirk", BLACK, nose=5.5, ear=False)
        piece.solid(blob("-39,-8! -36,22 -6,42 26,34 38,15! -12,16! -20,-6!"), SIDE).paint(
            moved(CAMOUFLAGE, -8, 6), SIDE_DARK
        )
        piece.band(bar(6, "-42,20 0,29 36,28"), BLACK).solid(box(0, 22, 36, 37, 6), BLACK).flat(
            box(4, 25.5, 32, 33.5, 4), GOLD
        )
        return (
            piece.line("9,28 13,32", 2, WHITE).line("-24,-8 -16,-20 -4,-20", 2.6).solid(oval(-26, -3, 8, 10), GUNMETAL)
        )

    torso = (
        Piece()
        .solid(bar(2, "-34,34 -46,88"), GUNMETAL, shaded=False)
        .solid(box(-42, 8, -14, 42, 7), SIDE)
        .band(box(-50, 28, 0, 31), SIDE_DARK)
    )
    torso.solid(gear.TUNIC, SIDE).paint(CAMOUFLAGE, SIDE_DARK)
    gear.belt(torso, KHAKI, None, -1)
    rifle = Piece().solid(bar(5.5, "50,6 80,6") | box(74, 1, 84, 11, 2) | poly("60,6 65,18 68,6"), GUNMETAL)
    rifle.solid(blob("13,0! 24,0! 26,-11 31,-19! 21,-24! 15,-13") | box(12, 12, 32, 20, 3), BLACK)
    rifle.solid(poly("-18,11 58,13 58,-1 -4,-2 -18,-8", 2), IRON).band(upright(34, 60) | upright(-30, -8), KHAKI)
    soldier = Soldier("archer", head, torso, gear.leg(SIDE, KHAKI, -17), gear.arm(SIDE), DEEP, shout=(0.62, 0.95))
    soldier.grip(rifle, (4, 16, 4), 40)
    soldier.fire(84, effects.tracer(), (0.64, 0.75, 0.86), (6, 22, 0), kick=5, bore=6, flight=0.08)
    return soldier


def track(shift):
    belt = box(-80, 0, 80, 42, 21)
    piece = Piece().solid(belt, BLACK, shaded=False)
    edge, count = belt.buffer(-2.5).exterior, 22
    cleats = (
        edge.interpolate((i + (-shift if edge.is_ccw else shift)) / count % 1, normalized=True) for i in range(count)
    )
    return piece.paint(union(cleat.buffer(4) for cleat in cleats), IRON).paint(belt.buffer(-7), INK)


def guardian():
    def head(mood):
        piece = face(mood, FAIR, "stern", None, CHESTNUT, None, WALRUS, nose=6.5, ear=False)
        piece.solid(blob("-36,-16! -35,18 -6,39 26,32 36,16! -12,17! -18,-16!"), OLIVE).band(
            bar(4, "-40,20 0,27 36,26"), BLACK
        )
        piece.solid(oval(5, 29, 8) | oval(23, 29, 7, 8), IRON, shaded=False).flat(
            oval(5, 29, 5.4) | oval(23.5, 29, 4.4, 5.4), GLASS
        )
        return piece.solid(oval(-27, -2, 9, 11), BLACK)

    tank = Rig("guardian", shadow=92)
    tank.bone("tracks", "root")
    for frame in range(3):
        name = f"track_{frame + 1}"
        tank.slot(name, "tracks", track(frame / 3), 10, alpha=int(frame == 0))
        tank.walk.show(name, *[(i / 12, (i + 1) / 12) for i in range(frame, 12, 3)])
    wheel = (
        Piece()
        .solid(oval(0, 0, 14), IRON, shaded=False)
        .flat(around(oval(8.5, 0, 2.3), 4), INK)
        .flat(oval(0, 0, 4), STEEL)
    )
    for i, name in enumerate(("wheel", "wheel_2", "wheel_3", "wheel_4")):
        tank.part(name, "tracks", wheel, 11, -56 + i * 37.3, 21)
        machines.roll(tank, name, 21, 4)
    hull = Piece().solid(bar(9, "-68,20 -82,24 -85,38"), GUNMETAL).solid(poly("-80,0 -72,32 52,32 86,6 86,0", 4), SIDE)
    hull.paint(row(scaled(CAMOUFLAGE, 1.2, 0.7), 3, 50) & upright(-30, 90), SIDE_DARK).line(
        "-62,15 -60,25; -54,15 -52,25; -46,15 -44,25", 3
    )
    hull.solid(poly("-88,-6 -80,8 82,8 92,-6 80,-6 76,-1 -74,-1 -78,-6", 1.5), SIDE_DARK).solid(
        oval(66, 22, 6, 7), SPARK
    )
    turret = (
        Piece()
        .solid(blob("-52,0! -52,22 -36,42 10,44 34,32 42,0!"), SIDE)
        .paint(moved(CAMOUFLAGE, -28, 0) & upright(-60, -32), SIDE_DARK)
    )
    turret.paint(star(-6, 21, 15, 6.5, 5, 90), WHITE).solid(box(-38, 41, 16, 49, 4), GUNMETAL).solid(
        box(28, 6, 46, 36, 6), SIDE_DARK
    )
    barrel = (
        Piece().solid(box(0, -8, 70, 8), IRON).band(upright(24, 38), GUNMETAL).solid(box(60, -12, 82, 12, 4), GUNMETAL)
    )
    barrel.line("68,-5 68,5; 75,-5 75,5", 2.6)
    tank.part("body", "tracks", hull, 20, 0, 40)
    tank.part("turret", "body", turret, 18, 0, 30)
    tank.part("barrel", "turret", barrel, 16, 34, 21, 2)
    add_head(tank, "turret", head, -12, 52, 19, size=0.86)
    machines.rumble(tank, "body")
    tank.walk.sway("tracks", angle=0.9, phase=0.2)
    tank.attack.move("head", (0.4, 0, 0, 0), (0.7, 0, -7, -4), (0.78, 0, -7, -4, "out"), (0.86, 0, 3, 9), (1, 0, 0, 0))
    tank.attack.turn("barrel", (0, 0), (0.25, 6), (0.6, -4), (0.8, -4), (1, 0))
    machines.cannon(tank, "barrel", 82, effects.tracer(44), 0.82, burst=effects.blast())
    machines.kick(tank, "body", 0.82, -4, 2, 5)
    machines.kick(tank, "tracks", 0.82, -6)
    tank.portrait.move("barrel", (0, -8, -2, 22))
    return tank
