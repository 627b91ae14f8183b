"""The player's castle in each era: 400x440, standing on (200, 420), its gate towards the right."""
from kit import AMBER, BLUE, CREAM, GOLD, INK, IRON, RED, STEEL, WHITE, WOOD, drawn, light, mix, shade
from shapes import arch, blob, oval, path, polar, poly, rect, star, union

DARK = "#3A2A2E"
LAMP = "#FFE27A"
NEON = "#5FF2FF"
LEAF = "#63B548"


def flag(p, x, base, height):
    top = base - height
    p.rod(f"M{x} {base}V{top}", CREAM, 4)
    p.solid(
        path(
            f"M{x + 4} {top + 4}Q{x + 22} {top - 4} {x + 38} {top + 5}"
            f"Q{x + 54} {top + 13} {x + 74} {top + 7}L{x + 60} {top + 27}L{x + 74} {top + 45}"
            f"Q{x + 54} {top + 52} {x + 38} {top + 44}Q{x + 22} {top + 36} {x + 4} {top + 44}Z"
        ),
        BLUE,
        5,
    )
    p.flat(oval(x, top - 2, 7), GOLD, 4)


def banner(p, x, top, width, height):
    left, right = x - width / 2, x + width / 2
    p.solid(
        poly(left, top, right, top, right, top + height, x, top + height - width * 0.35, left, top + height), BLUE, 5
    )
    p.fill(star(x, top + height * 0.42, width * 0.3, width * 0.14), WHITE)
    p.rod(f"M{left - 4} {top}H{right + 4}", GOLD, 4)


def masonry(p, shape, color, course=26, depth=12):
    """A wall with a few of its blocks picked out."""
    with p.patterned(shape, color, depth):
        xs, ys = zip(*shape.rings[0])
        for row, y in enumerate(range(int(min(ys)) + 10, int(max(ys)), course)):
            for column, x in enumerate(range(int(min(xs)) - row % 2 * course, int(max(xs)), course * 2)):
                kind = (row * 3 + column * 5) % 7
                if kind < 4:
                    block = rect(x, y, course * 1.6, course * 0.7, 4) & shape
                    p.fill(block, shade(color, 0.3) if kind < 3 else light(color, 0.6), 0.5)


def battlements(x, y, width, count, height=40):
    tooth = width / (count * 2 - 1)
    outline = [x, y + height]
    for index in range(count * 2 - 1):
        level = y + (17 if index % 2 else 0)
        outline += [x + index * tooth, level, x + (index + 1) * tooth, level]
    return poly(*outline, x + width, y + height, r=3)


def gate(p, x, base, width, height, surround, door=WOOD):
    p.solid(arch(x, base, width + 26, height + 13), surround, 4)
    p.flat(arch(x, base, width, height), door)
    p.line(
        f"M{x - width / 4} {base - 3}V{base - height + 12}M{x + width / 4} {base - 3}V{base - height + 12}",
        shade(door, 0.3),
        3,
    )
    p.line(f"M{x} {base}V{base - height}", width=4)
    for side in (-1, 1):
        p.dot(x + side * 9, base - height * 0.4, 4, GOLD)


def window(p, x, base, width=22, height=38, color=DARK):
    p.flat(arch(x, base, width, height), color, 4)


def flame(p, x, base, scale=1):
    with p.at(x, base, scale):
        p.flat(path("M0 0C-30 0 -24 -26 -14 -38L-8 -28Q-8 -48 4 -58C6 -38 22 -34 22 -18Q20 0 0 0Z"), "#FF7A29")
        p.fill(path("M0 -4C-16 -6 -8 -20 2 -32C4 -22 18 -6 0 -4Z"), LAMP)


def shrub(p, x, base, color=LEAF, scale=1):
    with p.at(x, base, scale):
        p.solid(union(oval(-20, -14, 18, 15), oval(0, -22, 21, 22), oval(21, -13, 17, 14)), color, 6)


def sandbags(p, x, base, rows, color="#D6BE86"):
    for row, count in enumerate(rows):
        for index in range(count):
            p.solid(rect(x + index * 42 + row * 21, base - 25 - row * 21, 46, 25, 12), color, 4)


def stone_age(p):
    rock = "#BBA088"
    flag(p, 196, 110, 92)
    p.solid(poly(12, 416, 20, 250, 52, 180, 112, 170, 150, 416, r=20), shade(rock, 0.15), 14)
    p.solid(poly(270, 416, 276, 190, 336, 196, 372, 260, 390, 416, r=20), shade(rock, 0.08), 14)
    crag = poly(56, 420, 62, 280, 92, 246, 104, 142, 160, 100, 250, 106, 300, 170, 308, 226, 356, 290, 366, 420, r=20)
    with p.patterned(crag, rock, 18):
        p.fill(poly(116, 170, 186, 176, 166, 226, 106, 244, r=10), light(rock, 0.25))
        p.fill(poly(236, 168, 290, 176, 296, 226, 250, 214, r=10), shade(rock, 0.1))
        p.line("M94 248L150 240L176 254M190 176L206 200L200 216M70 384L110 378", shade(rock, 0.45), 4)
    p.solid(
        path(
            "M96 150Q100 104 150 94Q210 80 258 100Q290 124 302 166Q280 176 270 154Q254 176 238 146Q216 160 202 136"
            "Q190 150 180 146Q182 190 166 188Q152 184 156 142Q140 172 124 150Q110 170 96 150Z"
        ),
        LEAF,
        7,
    )
    shrub(p, 66, 196, scale=0.75)
    p.flat(path("M196 420C186 300 224 250 268 250C316 250 350 304 342 420Z"), DARK)
    p.fill(path("M226 417C224 350 244 318 270 318C298 318 316 350 314 417Z"), "#7A4028")
    p.line("M250 412L292 404M250 404L292 413", WOOD, 8)
    flame(p, 271, 406, 1.1)
    for x, flip in ((186, False), (352, True)):
        with p.at(x, 422, flip=flip):
            p.solid(path("M-14 0C-34 -70 -8 -140 56 -172C18 -128 8 -74 18 0Z"), CREAM, 6)
            p.rod("M-16 -52L12 -48", BLUE, 9)
    with p.at(268, 238):
        for flip in (False, True):
            with p.at(0, 0, flip=flip):
                p.flat(path("M18 -6Q66 0 62 -52Q48 -24 18 -26Z"), "#F0D9A8")
        p.solid(path("M-28 -14C-28 -44 28 -44 28 -14Q28 4 16 10L13 30Q0 38 -13 30L-16 10Q-28 4 -28 -14Z"), CREAM, 5)
        for x in (-11, 11):
            p.oval(x, -8, 6, 8, INK)
        p.line("M-4 18V22M4 18V22", width=3)
    p.solid(path("M88 276Q122 286 156 272Q150 312 160 352Q140 348 124 366Q108 348 86 354Q96 314 88 276Z"), BLUE, 6)
    p.dot(123, 316, 10, WHITE)
    for angle in range(0, 360, 45):
        p.dot(*polar(123, 316, 19, angle), 3.5, WHITE)
    p.solid(poly(24, 424, 34, 382, 80, 372, 104, 424, r=14), light(rock, 0.1))
    shrub(p, 128, 424, scale=0.85)


def farm_age(p):
    barn = "#C9603F"
    masonry(p, poly(52, 418, 84, 140, 164, 140, 190, 418, r=4), "#F0E0BC")
    p.solid(path("M72 150Q80 84 124 70Q168 84 176 150Z"), BLUE, 10)
    window(p, 104, 330, color=LAMP)
    for angle in (24, 114, 204, 294):
        with p.at(124, 136, turn=angle):
            p.solid(rect(30, 0, 84, 36, 3), WHITE, 4)
            p.line("M58 2V34M86 2V34M32 18H112", "#B9A583", 3)
            p.rod("M0 0H116", WOOD, 6)
    p.solid(oval(124, 136, 14), GOLD)
    flag(p, 272, 190, 92)
    with p.patterned(poly(166, 420, 166, 290, 200, 220, 272, 186, 344, 220, 376, 290, 376, 420), barn, 12):
        p.line("M194 250V416M220 222V310M246 208V310M298 208V310M324 222V310M350 250V416", shade(barn, 0.25), 3)
    p.rod("M158 296L196 214L272 178L348 214L384 296", BLUE, 17)
    p.line("M158 288L193 211L270 174", light(BLUE), 4)
    p.flat(oval(272, 256, 25), CREAM)
    p.flat(oval(272, 256, 15), LAMP, 4)
    p.flat(rect(214, 310, 116, 110, 3), CREAM)
    for x in (224, 277):
        p.flat(rect(x, 320, 43, 90), shade(barn), 3)
        p.line(f"M{x + 4} 324L{x + 39} 406M{x + 39} 324L{x + 4} 406", CREAM, 7)
    for x, y in ((70, 384), (128, 386), (100, 350)):
        p.solid(rect(x, y, 60, 38, 9), "#F2C94F", 5)
        p.line(f"M{x + 19} {y + 3}V{y + 35}M{x + 41} {y + 3}V{y + 35}", "#B07B24", 3)


def spartan_age(p):
    marble = "#F6EEDC"
    flag(p, 204, 120, 96)
    p.flat(rect(66, 210, 276, 170), "#7C6660")
    p.flat(rect(216, 270, 58, 110), DARK)
    banner(p, 160, 236, 38, 96)
    for x in (62, 106, 184, 274, 316):
        with p.patterned(poly(x + 3, 232, x + 27, 232, x + 30, 372, x, 372), marble, 6):
            p.line(f"M{x + 13} 246V362", shade(marble), 3)
        p.solid(rect(x - 5, 222, 40, 15, 5), marble, 2)
    p.solid(rect(48, 190, 312, 35, 3), BLUE, 4)
    p.line("".join(f"M{x} 215V200H{x + 16}V209H{x + 9}M{x} 215H{x + 26}" for x in range(62, 340, 26)), WHITE, 3)
    p.solid(poly(26, 194, 204, 100, 382, 194, r=7), marble, 6)
    p.flat(poly(88, 179, 204, 120, 320, 179), "#D9734A", 4)
    p.solid(oval(204, 156, 19), GOLD, 4)
    p.line("M196 164L204 146L212 164", width=4)
    for x, y in ((44, 368), (30, 385), (16, 402)):
        p.solid(rect(x, y, 408 - x * 2, 19, 3), mix(marble, "#C9B48E", (y - 360) / 70), 3)
    p.flat(poly(218, 368, 272, 368, 298, 421, 222, 421), BLUE, 4)
    for x in (172, 350):
        flame(p, x, 372, 0.7)
        p.solid(poly(x - 23, 368, x + 23, 368, x + 6, 394, x + 14, 422, x - 14, 422, x - 6, 394, r=4), AMBER, 4)
    shrub(p, 62, 426, "#86A85A")


def renaissance_age(p):
    wall, tile = "#F0D9AE", "#D9693F"
    flag(p, 196, 76, 58)
    p.solid(rect(180, 62, 32, 36, 6), CREAM, 4)
    with p.patterned(path("M116 190C112 124 156 94 196 86C236 94 280 124 276 190Z"), tile, 16):
        p.line("M196 90V188M190 90Q146 124 152 188M202 90Q246 124 240 188", CREAM, 5)
    p.solid(rect(120, 190, 152, 80), wall, 10)
    p.solid(rect(108, 182, 176, 17, 5), CREAM, 3)
    for x in (152, 196, 240):
        p.flat(oval(x, 224, 11), "#5EA9E8", 4)
    masonry(p, rect(80, 280, 260, 140), wall)
    p.solid(battlements(96, 250, 220, 6), light(wall, 0.2), 4)
    for x, top in ((36, 220), (306, 250)):
        masonry(p, poly(x + 4, top, x + 68, top, x + 72, 422, x, 422), light(wall, 0.15), 22)
        p.solid(poly(x - 12, top + 4, x + 36, top - 92, x + 84, top + 4, r=7), BLUE, 10)
        p.flat(oval(x + 36, top - 88, 7), GOLD, 4)
        window(p, x + 36, top + 66)
    banner(p, 148, 302, 42, 80)
    gate(p, 242, 421, 76, 100, CREAM)
    shrub(p, 96, 426, scale=0.8)


def modern_age(p):
    concrete = "#B7BDC2"
    flag(p, 240, 200, 130)
    p.rod("M124 190V132", IRON, 10)
    with p.at(124, 118, turn=34):
        p.line("M-30 -10L0 -48L30 -10", width=4)
        p.solid(path("M-54 -14H54C44 34 -44 34 -54 -14Z"), WHITE, 8)
        p.flat(oval(0, -48, 7), RED, 4)
    p.solid(poly(76, 280, 88, 190, 280, 190, 296, 280, r=8), light(concrete, 0.15), 12)
    p.flat(poly(104, 214, 266, 214, 270, 246, 100, 246, r=5), "#6CC6F0")
    p.line("M146 216V244M186 216V244M226 216V244", width=4)
    p.line("M118 238L128 222M200 238L210 222", WHITE, 4)
    p.solid(rect(74, 176, 220, 22, 7), IRON, 4)
    body = poly(18, 420, 50, 274, 352, 274, 386, 420, r=10)
    with p.patterned(body, concrete, 16):
        p.fill(body & rect(0, 296, 400, 26), BLUE)
        p.line("M124 326V360M50 364H190", shade(concrete, 0.3), 3)
    p.solid(rect(38, 262, 326, 24, 8), IRON, 4)
    frame = poly(208, 421, 214, 314, 336, 314, 342, 421, r=5)
    with p.patterned(frame, GOLD, 2):
        for y in range(290, 470, 30):
            p.fill(frame & poly(200, y + 50, 350, y - 50, 350, y - 36, 200, y + 64), INK)
    p.solid(rect(229, 330, 92, 91, 3), "#7E8C9C", 5)
    p.line("M233 354H317M233 376H317M233 398H317", "#55607A", 4)
    p.flat(oval(140, 312, 29), BLUE)
    p.fill(star(140, 313, 23, 10), WHITE)
    p.flat(arch(326, 262, 24, 26), RED)
    sandbags(p, 30, 426, (4, 3))


def space_age(p):
    hull = "#E9EEF6"
    flag(p, 70, 300, 190)
    p.rod("M318 240L340 136", STEEL, 5)
    p.glow(341, 130, 34, NEON, 0.8)
    p.flat(oval(341, 130, 11), NEON)
    dome = path("M52 332C44 76 356 76 348 332Z")
    with p.patterned(dome, "#8ADCF5", 18):
        with p.pen(3.5, "#2F6FA8"):
            p.solid(rect(168, 200, 60, 130, 16), hull, 8)
            p.flat(rect(156, 188, 84, 30, 15), BLUE)
            p.solid(rect(240, 256, 56, 76, 10), hull, 6)
            p.line("M184 244H212M184 268H212M184 292H212M256 280H280M256 302H280", BLUE, 7)
            p.line("M120 330V280", WOOD, 8)
            shrub(p, 120, 292, "#62D08A", 1.05)
        p.line("M200 142C130 170 110 250 112 330M200 142C270 170 290 250 288 330M74 228Q200 262 326 228", WHITE, 3, 0.6)
        p.line("M80 250Q92 190 144 166", WHITE, 11, 0.9)
    p.solid(rect(170, 126, 60, 22, 10), hull, 4)
    base = poly(20, 420, 36, 322, 364, 322, 380, 420, r=16)
    with p.patterned(base, hull, 12):
        p.fill(base & rect(0, 388, 400, 16), BLUE)
    for x in (76, 128, 180):
        p.flat(oval(x, 358, 15), LAMP)
    p.solid(arch(290, 422, 132, 134), BLUE, 8)
    p.flat(arch(290, 422, 92, 112), STEEL)
    p.line("M290 312V366L300 376V420", width=4)
    p.line("M262 350V396M319 350V396", "#2BC8E8", 7)


def neolithic_age(p):
    stone, snow = "#9EA8B5", "#F8FCFF"

    def lintel(x, y, width, height, color):
        p.solid(poly(x, y + 4, x + width - 6, y - 2, x + width, y + height, x + 4, y + height + 3, r=14), color, 9)
        with p.at(x, y):
            p.solid(
                path(
                    f"M-4 14Q-6 -10 24 -10L{width - 28} -15Q{width + 4} -14 {width} 12Q{width * 0.86} 26 "
                    f"{width * 0.74} 10Q{width * 0.58} 30 {width * 0.44} 12Q{width * 0.2} 28 {width * 0.14} 14"
                    "Q4 26 -4 14Z"
                ),
                snow,
                4,
            )

    flag(p, 120, 160, 120)
    for x in (50, 140):
        p.solid(poly(x + 6, 180, x + 52, 180, x + 58, 390, x - 4, 390, r=12), shade(stone, 0.12), 10)
    lintel(36, 150, 176, 44, shade(stone, 0.08))
    p.solid(poly(196, 416, 226, 230, 310, 230, 340, 416), "#A87B52", 6)
    p.flat(path("M232 418Q250 340 268 300Q286 340 304 418Z"), DARK)
    for x in (164, 312):
        p.solid(poly(x + 6, 220, x + 60, 220, x + 70, 422, x - 6, 422, r=14), stone, 13)
        with p.at(x + 30, 334):
            p.line(
                "M0 0C8 -6 10 10 -1 11C-18 10 -16 -14 0 -15C14 -15 20 -4 18 8M-12 34L0 44L12 34M-12 50L0 60L12 50",
                BLUE,
                5,
            )
    lintel(148, 176, 242, 58, light(stone, 0.1))
    banner(p, 268, 218, 52, 76)
    p.solid(poly(20, 424, 26, 320, 60, 296, 88, 330, 94, 424, r=14), stone, 11)
    p.line("M44 356L56 344L68 356M44 376L56 364L68 376", BLUE, 5)
    flame(p, 128, 412, 0.9)
    for x in (106, 150, 128):
        p.solid(oval(x, 416, 15, 11), shade(stone, 0.1), 3)


def bronze_age(p):
    clay = "#E3B06A"
    flag(p, 200, 116, 92)
    p.solid(rect(156, 118, 96, 70), BLUE, 8)
    p.solid(battlements(148, 98, 112, 4, 32), GOLD, 3)
    window(p, 214, 186, 30, 44)
    for left, right, top, bottom in ((112, 294, 186, 256), (66, 338, 252, 332), (16, 386, 328, 420)):
        tier = poly(left + 14, top, right - 14, top, right, bottom, left, bottom, r=4)
        masonry(p, tier, mix(clay, CREAM, (330 - top) / 500), 20)
        p.flat(rect(left + 8, top - 2, right - left - 16, 18, 3), BLUE, 4)
        for x in range(left + 24, right - 16, 24):
            p.dot(x, top + 7, 3.5, GOLD)
    p.flat(poly(194, 186, 238, 186, 292, 420, 206, 420), light(clay, 0.55))
    for step in range(1, 13):
        p.line(f"M{196 + step} {186 + step * 18}H{236 + step * 4.1}", shade(clay, 0.2), 3.5)
    p.solid(rect(204, 330, 124, 92), BLUE, 8)
    p.solid(battlements(198, 308, 136, 4, 32), GOLD, 3)
    p.flat(arch(266, 422, 72, 74), GOLD, 4)
    p.flat(arch(266, 422, 52, 63), DARK, 4)
    banner(p, 112, 346, 38, 62)
    for x, y in ((92, 252), (314, 252), (46, 328), (360, 328)):
        shrub(p, x, y, scale=0.62)


def samurai_age(p):
    lacquer = "#CF4A36"

    def storey(half, top, height, overhang):
        p.solid(rect(204 - half, top, half * 2, height), CREAM, 8)
        for x in (204 - half, 192 + half):
            p.flat(rect(x, top, 12, height), lacquer, 4)
        reach, ridge = half + overhang, half * 0.62
        with p.at(204, top):
            with p.patterned(
                path(
                    f"M{-ridge} -40H{ridge}Q{half} -4 {reach} -14Q{reach - 6} 14 {half} 14H{-half}"
                    f"Q{6 - reach} 14 {-reach} -14Q{-half} -4 {-ridge} -40Z"
                ),
                BLUE,
                7,
            ):
                for step in range(-3, 4):
                    p.line(f"M{step * ridge / 3.6} -32L{step * half / 3} 4", shade(BLUE, 0.25), 3)
            for side in (-1, 1):
                p.flat(oval(side * reach, -15, 6), GOLD, 4)

    masonry(p, path("M30 420Q52 390 56 360H352Q356 390 378 420Z"), "#A5A6AD", 20, 8)
    storey(124, 284, 78, 58)
    storey(88, 196, 52, 56)
    storey(56, 112, 48, 52)
    flag(p, 204, 72, 54)
    p.solid(rect(162, 64, 84, 14, 7), GOLD, 2)
    for x, y in ((204, 132), (170, 216), (238, 216)):
        p.flat(rect(x - 19, y, 38, 22, 2), LAMP, 4)
        p.line(f"M{x - 6} {y}V{y + 22}M{x + 6} {y}V{y + 22}", width=2.5)
    banner(p, 138, 308, 44, 84)
    p.solid(rect(206, 320, 104, 101), lacquer, 4)
    p.flat(rect(222, 340, 72, 81), DARK)
    p.solid(path("M190 308Q258 320 326 308L320 328Q258 336 196 328Z"), lacquer, 3)
    for x in (224, 259):
        p.flat(rect(x, 341, 33, 28), BLUE, 3)
    p.line("M352 296V312", width=3)
    p.solid(oval(352, 330, 15, 19), AMBER, 4)
    shrub(p, 52, 426, "#F9A9C6")


def british_age(p):
    brick, trim = "#BE5B45", "#EEE2C8"
    flag(p, 118, 130, 104)
    masonry(p, rect(140, 270, 230, 150), brick, 18)
    with p.at(290, 240, turn=-14):
        p.solid(poly(-46, -20, 72, -13, 72, 13, -46, 20, r=14), "#4B5468", 6)
        p.solid(rect(62, -18, 17, 36, 6), "#4B5468", 3)
        p.flat(rect(2, -18, 9, 36, 3), GOLD, 3)
    p.solid(battlements(150, 248, 230, 5), trim, 4)
    masonry(p, poly(56, 150, 180, 150, 188, 420, 46, 420), light(brick, 0.06), 18)
    p.solid(battlements(42, 116, 152, 4, 46), trim, 4)
    p.flat(oval(118, 210, 32), GOLD)
    p.flat(oval(118, 210, 23), WHITE, 3)
    p.line("M118 195V210L129 217", width=4)
    banner(p, 118, 272, 54, 100)
    p.solid(rect(36, 396, 344, 26, 4), "#A9A49C", 4)
    gate(p, 278, 422, 84, 104, trim, "#2C5FA8")
    for x, y in ((176, 413), (202, 413), (189, 392)):
        p.solid(oval(x, y, 13), "#4B5468", 3)


def worldwar_age(p):
    concrete, moss = "#A9A994", "#75854C"
    flag(p, 110, 230, 150)
    p.rod("M214 190V136H234", IRON, 11)
    p.flat(oval(240, 136, 7, 11), "#9FE3F5", 4)
    p.solid(path("M140 226C140 150 290 150 290 226Z"), moss, 10)
    p.rod("M270 198L352 182", "#4B5468", 12)
    p.solid(poly(342, 171, 368, 166, 373, 190, 347, 195, r=3), "#4B5468", 3)
    p.solid(poly(26, 420, 48, 256, 352, 256, 378, 420, r=10), concrete, 18)
    p.line("M50 346H220M124 348V380M330 290L316 304L324 316", shade(concrete, 0.35), 3.5)
    roof = path("M32 276Q34 216 100 214H300Q366 216 368 276Z")
    with p.patterned(roof, light(concrete, 0.12), 8):
        for x, y in ((70, 232), (170, 270), (244, 222), (334, 262)):
            p.fill(roof & blob(x - 50, y, x - 10, y - 34, x + 20, y - 10, x + 52, y - 12, x + 20, y + 30), moss)
    p.flat(rect(156, 294, 90, 24, 8), DARK)
    banner(p, 102, 280, 52, 84)
    p.solid(rect(254, 312, 92, 109, 6), shade(concrete, 0.12), 3)
    p.solid(rect(266, 324, 68, 97, 8), BLUE, 5)
    p.flat(oval(300, 372, 15), STEEL, 4)
    p.line("M287 372H313M300 359V385", width=3)
    sandbags(p, 14, 426, (5, 4))
    p.solid(rect(348, 374, 40, 52, 7), moss, 6)
    p.line("M350 391H386M350 409H386", width=3)


def robot_age(p):
    armour = "#7683A6"
    for x, top in ((44, 170), (300, 200)):
        p.glow(x + 30, top - 26, 44, NEON, 0.7)
        p.solid(poly(x + 14, top, x + 46, top, x + 60, 340, x, 340, r=5), armour, 8)
        for y in (top + 14, top + 42, top + 70):
            p.solid(rect(x, y, 60, 14, 7), STEEL, 2)
        p.solid(oval(x + 30, top - 18, 19), NEON, 4)
    flag(p, 200, 104, 80)
    p.solid(poly(122, 330, 132, 130, 268, 130, 278, 330, r=8), shade(armour, 0.15), 12)
    p.solid(poly(114, 142, 146, 94, 254, 94, 286, 142, r=8), BLUE, 7)
    p.solid(oval(200, 222, 76), STEEL, 7)
    for angle in range(0, 360, 45):
        p.dot(*polar(200, 222, 65, angle), 4.5, IRON)
    p.flat(oval(200, 222, 54), "#1FB4E8")
    p.dot(200, 222, 42, NEON)
    p.dot(200, 222, 17, WHITE)
    for turn in (0, 60, 120):
        with p.at(200, 222, turn=turn):
            p.line(oval(0, 0, 44, 16), WHITE, 3.5)
    base = poly(16, 420, 26, 350, 60, 308, 340, 308, 374, 350, 384, 420, r=8)
    with p.patterned(base, armour, 12):
        p.line("M38 396H150L172 374H204", NEON, 5)
    p.solid(poly(70, 326, 176, 326, 144, 372, 46, 372, r=5), BLUE, 5)
    p.line("M86 338L74 360M110 338L98 360M134 338L122 360", WHITE, 6)
    p.solid(poly(210, 422, 210, 340, 240, 304, 314, 304, 344, 340, 344, 422, r=5), STEEL, 5)
    p.flat(poly(230, 422, 230, 348, 250, 324, 304, 324, 324, 348, 324, 422), "#232A4D")
    p.line("M248 352H306M244 376H310M244 400H310", NEON, 6)


CASTLES = (
    stone_age,
    farm_age,
    spartan_age,
    renaissance_age,
    modern_age,
    space_age,
    neolithic_age,
    bronze_age,
    samurai_age,
    british_age,
    worldwar_age,
    robot_age,
)


def standing(p, draw):
    p.shadow(200, 416, 199, 23)
    draw(p)


def pictures():
    for draw in CASTLES:
        yield draw.__name__, drawn(standing, 400, 440, draw)
