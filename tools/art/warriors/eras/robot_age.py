"""Machines with faces of light: a blade android, a hovering drone and a heavy mech."""
from .. import effects, machines
from ..infantry import Soldier, add_head
from ..palette import ENERGY, GOLD, GUNMETAL, INK, IRON, NIGHT, PLASTIC, SIDE, SIDE_DARK, SIDE_PALE, STEEL, WHITE
from ..piece import Piece
from ..rig import Rig
from ..shapes import above, bar, below, blob, box, dots, moved, oval, poly, row, scaled, upright


def lit_eyes(piece, mood, x, y, gap, size):
    for side in (-1, 1):
        eye = oval(0, 0, size, size * 1.2) - scaled(
            poly(f"-2,{1.5 if mood == 'calm' else 1.2} 2,{0 if mood == 'calm' else -0.7} 2,3 -2,3"), -side * size, size
        )
        eye = box(-size, -1.5, size, 1.5, 1) if mood == "blink" else eye
        piece.glow(moved(eye, x + side * gap, y), ENERGY, 2)
    return piece


def swordsman():
    def head(mood):
        piece = (
            Piece()
            .solid(poly("-4,20 4,54 16,24", 1), SIDE)
            .solid(box(-32, -27, 35, 31, 17), PLASTIC)
            .paint(above(20), SIDE)
        )
        piece.solid(box(-11, -19, 32, 14, 10), NIGHT, shaded=False)
        lit_eyes(piece, mood, 12, 1, 10.5, 6)
        piece.flat(box(5, -15, 19, -9, 2) if mood == "shout" else bar(2, "7,-11 13,-13 19,-11"), ENERGY)
        return (
            piece.solid(poly("-32,2 -50,46 -18,8", 1), SIDE)
            .solid(oval(-26, -2, 10), IRON)
            .flat(oval(-26, -2, 4), ENERGY)
        )

    torso = (
        Piece()
        .solid(box(-11, 0, 12, 24), GUNMETAL)
        .paint(row(box(-20, 8, 20, 9.6), 2, 0, 5), INK)
        .solid(poly("-21,6 22,6 14,-8 -14,-8", 3), SIDE)
    )
    torso.solid(poly("-27,46 27,46 24,26 12,16 -12,16 -24,26", 4), SIDE).solid(
        oval(6, 30, 6), ENERGY, shaded=False
    ).flat(oval(6, 30, 3), WHITE)
    edge = poly("8,-9 66,-12 88,10 40,9 34,14 8,11")
    blade = Piece().flat(edge.buffer(7) & below(6) & upright(18, 99), ENERGY, 0.3).solid(edge, GUNMETAL, shine=False)
    blade.paint(bar(13, "8,-10 66,-13! 90,11"), ENERGY).paint(bar(5, "8,-10 66,-13! 90,11"), WHITE).solid(
        box(-10, -11, 20, 12, 6), SIDE
    )
    leg = (
        Piece()
        .solid(bar(8, "0,4 0,-14"), GUNMETAL)
        .solid(poly("-8,-8 7,-8 8,-17 17,-22 17,-27 -9,-27", 2), PLASTIC)
        .paint(below(-23), SIDE)
    )
    arm = Piece().solid(bar(8, "0,0 22,0"), GUNMETAL).solid(oval(0, 0, 10), PLASTIC)
    android = Soldier("swordsman", head, torso, leg, arm, IRON)
    android.hold(blade, (42, 22, 52), other_at=(-29, 8, 0))
    android.chop(84, ENERGY, struck=(32, 30, 8))
    return android


def archer():
    def head(mood):
        piece = Piece().solid(bar(2.4, "-8,26 -14,48"), IRON, shaded=False).solid(oval(-15, 50, 4.5), ENERGY)
        piece.solid(oval(0, 0, 37, 33), SIDE).band(below(-16), PLASTIC).solid(oval(12, 0, 20), PLASTIC).solid(
            oval(13, 0, 15), NIGHT, shaded=False
        )
        if mood == "blink":
            return piece.glow(box(4, -2, 24, 2, 1.5), ENERGY, 2)
        piece.glow(oval(15, 0, 7 if mood == "shout" else 9), ENERGY, 2)
        piece.solid(
            oval(12, 0, 20) & poly("-20,18 40,2 40,40 -20,40" if mood == "shout" else "-20,16 40,9 40,40 -20,40"),
            SIDE_DARK,
        )
        return piece.flat(dots(2, "-24,4 -22,-4"), SIDE_PALE)

    drone = Rig("archer", 1.04, shadow=30)
    frame = (
        Piece()
        .solid(bar(8, "-52,22 -42,10 0,6 42,10 52,22"), GUNMETAL)
        .solid(row(box(-61, 12, -43, 32, 6), 2, 104), PLASTIC)
    )
    frame.band(box(-70, 18, 70, 23), SIDE).solid(row(box(-54, 33, -50, 40), 2, 104), IRON, shaded=False)
    rotor = (
        Piece()
        .flat(oval(0, 0, 29, 6.5), WHITE, 0.45)
        .solid(oval(-12, 0, 12, 1.8) | oval(12, 0, 12, 1.8), STEEL, shaded=False)
    )
    gun = Piece().solid(box(-6, 0, 8, 20), GUNMETAL).solid(box(14, -5, 46, 5), IRON).solid(box(-16, -9, 22, 9, 6), SIDE)
    gun.flat(bar(3.4, "-6,0 12,0"), ENERGY).solid(box(40, -8, 50, 8, 3), PLASTIC)
    drone.part("body", "root", frame, 10, 0, 100)
    drone.part("gun", "body", gun, 15, 0, -46)
    add_head(drone, "body", head, -1, -25)
    for name, x in (("rotor", 52), ("rear_rotor", -52)):
        drone.part(name, "body", rotor, 12, x, 42)
        for clip, turns in ((drone.idle, 12), (drone.walk, 5), (drone.attack, 10)):
            clip.size(name, *[(i / (2 * turns), 0.3 if i % 2 else 1, 1, "linear") for i in range(2 * turns + 1)])
    drone.idle.sway("body", y=5, cycles=2)
    drone.idle.sway("body", angle=3)
    drone.walk.move("body", (0, 0, 0, -11))
    drone.walk.sway("body", y=3)
    drone.walk.move("gun", (0, 0, 0, 8))
    drone.attack.move("body", (0, 0, 0, 0), (0.3, -2, 8, 4), (0.65, 4, 6, -2), (0.8, 4, 6, -2), (1, 0, 0, 0))
    effects.muzzle(drone, "gun", 60, 0, [0.8], effects.spark(ENERGY))
    effects.shoot(drone, effects.bolt(46, 11), drone.locate("gun", 0.8, 70), 0.8, burst=effects.spark(ENERGY, 28))
    machines.kick(drone, "body", 0.8, -14, 3, 11)
    machines.kick(drone, "gun", 0.8, -6)
    drone.portrait.move("body", (0, 0, 0, -8))
    return drone


def guardian():
    def head(mood):
        piece = Piece().solid(poly("-22,4 -36,32 -10,14", 1) | poly("24,4 36,32 14,14", 1), GOLD)
        piece.solid(box(-27, -26, 31, 20, 15), PLASTIC).paint(box(0, 10, 12, 30), SIDE).solid(
            box(-15, -12, 30, 9, 7), NIGHT, shaded=False
        )
        lit_eyes(piece, mood, 8, -1, 11, 6.5)
        piece.solid(poly("-17,-16 33,-16 28,-31 -11,-31", 3), IRON)
        return piece.flat(row(bar(3, "-2,-20 -2,-27"), 3, 10), ENERGY if mood == "shout" else INK)

    def cannon(colour):
        piece = Piece().solid(bar(18, "0,0 -6,-44"), GUNMETAL).solid(box(24, -60, 56, -36, 2), IRON)
        piece.solid(box(50, -64, 62, -32, 4), PLASTIC).solid(box(-22, -66, 32, -30, 12), colour)
        piece.flat(row(bar(4.4, "-6,-53 -2,-43"), 3, 11), ENERGY).solid(
            blob("-27,-14! -25,12 0,25 23,12 26,-14!"), colour
        )
        return piece.band(below(-5), GOLD).paint(row(poly("-26,-15 -20,-15 -13,-4 -19,-4"), 4, 13), INK)

    mech = Rig("guardian", shadow=72)
    body = (
        Piece()
        .solid(row(blob("-46,98! -34,98 -22,105! -34,112 -46,112!"), 2, 0, 17), GOLD)
        .solid(box(-62, 70, -48, 100), GUNMETAL)
    )
    body.solid(box(-84, 92, -42, 135, 7), SIDE).band(upright(-50, -40), PLASTIC).solid(
        box(-26, -10, 28, 20, 8), GUNMETAL
    )
    body.solid(poly("-52,88 54,88 58,52 32,10 -30,10 -54,50", 12), SIDE).band(
        poly("-22,76 50,76 46,46 16,26 -18,46", 4), PLASTIC
    )
    body.solid(oval(15, 50, 11), NIGHT, shaded=False).glow(oval(15, 50, 7.5), ENERGY, 2)
    thigh = Piece().solid(bar(22, "0,0 24,0"), GUNMETAL)
    shin = Piece().solid(poly("-8,-14 -8,14 26,20 26,-20", 6), SIDE)
    foot = Piece().solid(poly("-24,-12 -21,3 14,3 33,-5 33,-12", 3), PLASTIC).band(below(-8), GUNMETAL)
    mech.part("body", "root", body, 20, 0, 60)
    add_head(mech, "body", head, 10, 80, 22)
    mech.part("far_cannon", "body", cannon(SIDE_DARK), 8, 50, 74)
    mech.part("cannon", "body", cannon(SIDE), 30, -56, 66)
    for name, depth, x, phase in (("far", 10, 27, 0), ("near", 14, -27, 0.5)):
        machines.jointed_leg(
            mech, name, (thigh, shin, foot), (24, 26), depth, (x * 0.7, 0), (x + 3, 39), (x, 14), phase
        )
    mech.idle.sway("body", y=2, cycles=2)
    mech.walk.sway("body", y=3.5, cycles=2, phase=0.25)
    mech.walk.sway("body", angle=3)
    for name, phase in (("cannon", 0), ("far_cannon", 0.5)):
        mech.idle.sway(name, angle=2, phase=phase)
        mech.walk.sway(name, angle=7, phase=phase)
    mech.attack.move("body", (0, 0, 0, 0), (0.25, 0, 2, 3), (0.6, 2, -7, -3), (0.85, 2, -7, -3), (1, 0, 0, 0))
    for name, flash, moment in (("far_cannon", "far_flash", 0.68), ("cannon", "flash", 0.84)):
        effects.muzzle(mech, name, 64, -48, [moment], effects.flame(56, ENERGY, WHITE), flash)
        machines.kick(mech, name, moment, -14, 0, 5)
        machines.kick(mech, "body", moment, -4, 0, 3)
    effects.shoot(mech, effects.bolt(50, 22), (132, 80), 0.84, earlier=[0.68], burst=effects.blast(38))
    return mech
