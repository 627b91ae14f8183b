"""Things that stand in a landscape, each drawn about the point where it meets the ground.

The `far_` ones are flat and have no outline; the rest are outlined with the current pen.
"""
from kit import AMBER, CREAM, GOLD, IRON, RED, STEEL, WHITE, WOOD, light, mix, shade
from shapes import blob, oval, path, polar, poly, rect, union


def far_tree(p, color, trunk="#9A7B5C"):
    p.line("M0 0V-50", trunk, 11)
    for x, y, radius in ((-28, -56, 27), (28, -56, 28), (0, -82, 35)):
        p.dot(x, y, radius, color)
    p.oval(0, -52, 30, 20, color)
    p.oval(-10, -92, 19, 15, light(color, 0.24))
    p.oval(-34, -63, 12, 9, light(color, 0.24))


def far_cypress(p, color):
    p.fill(path("M0 2C-34 0 -20 -90 0 -150C20 -90 34 0 0 2Z"), color)
    p.fill(path("M2 2C14 -20 8 -90 0 -150C20 -90 34 0 2 2Z"), shade(color, 0.12))


def far_pine(p, color):
    for y, half in ((0, 42), (-34, 33), (-64, 23)):
        p.fill(poly(-half, y, 0, y - 58, half, y, r=5), color)
    p.fill(poly(-14, -86, 0, -122, 14, -86, 4, -92, -3, -84, r=3), WHITE)


def far_palm(p, color, trunk="#B08D62"):
    p.line("M0 0Q-2 -70 18 -128", trunk, 12)
    for turn, flip in ((-42, False), (0, False), (42, False), (36, True), (-6, True), (-46, True)):
        with p.at(18, -128, turn=turn, flip=flip):
            p.fill(path("M0 0Q36 -36 80 8Q40 -2 0 6Z"), color if abs(turn) > 20 else light(color, 0.15))


def far_house(p, wall, roof):
    p.fill(rect(-44, -48, 88, 50), wall)
    p.fill(rect(14, -48, 30, 50), shade(wall, 0.1))
    p.fill(poly(-54, -44, -34, -78, 34, -78, 54, -44, r=3), roof)
    p.fill(path("M-32 -34h12v14h-12zM-8 -30h14v32h-14zM23 -34h12v14h-12z"), mix(roof, "#55608A", 0.55))


def far_temple(p, color):
    p.fill(rect(-66, -72, 132, 66), mix(color, "#7F8FB0", 0.45))
    p.fill(poly(-86, -70, -86, -82, 0, -116, 86, -82, 86, -70), color)
    p.fill(poly(-50, -84, 0, -104, 50, -84), "#E7A888")
    p.fill(rect(-86, -10, 172, 14), color)
    for x in range(-72, 70, 26):
        p.fill(rect(x, -72, 14, 64), color)


def far_fence(p, length, color):
    p.line(f"M0 -14H{length}M0 -30H{length}", color, 6)
    p.line("".join(f"M{x} 0V-40" for x in range(10, length, 56)), color, 9)


def far_ship(p, hull):
    p.line("M-62 -30V-170M14 -30V-215M80 -30V-150M110 -44L168 -74", hull, 5)
    for x, top, half, tiers in ((-62, -156, 32, 2), (14, -200, 40, 3), (80, -138, 27, 2)):
        height = (-48 - top) / tiers
        for tier in range(tiers):
            y, w = top + tier * height, half * (0.7 + tier * 0.2)
            p.fill(
                path(
                    f"M{x - w} {y}H{x + w}Q{x + w - 12} {y + height / 2} {x + w} {y + height - 6}H{x - w}"
                    f"Q{x - w - 14} {y + height / 2} {x - w} {y}Z"
                ),
                mix(WHITE, "#EADFC8", tier / 3),
            )
    p.fill(poly(14, -216, 52, -210, 14, -202), "#E8705C")
    p.fill(path("M-122 -58H-78L-70 -38H84L124 -50Q112 -10 88 0H-96Q-118 -20 -122 -58Z"), hull)
    p.line("M-100 -24H102", "#F3D48A", 6)
    p.line("M-120 2H116", WHITE, 5, 0.8)


def far_sailboat(p, stripe):
    p.line("M0 -10V-104", "#8C6A52", 5)
    sail = path("M-42 -94H42Q30 -60 42 -30H-42Q-56 -60 -42 -94Z")
    p.fill(sail, WHITE)
    p.fill(sail & rect(-28, -99, 16, 80), stripe)
    p.fill(sail & rect(4, -99, 16, 80), stripe)
    p.fill(path("M-78 -44Q-66 -20 -46 -20H50Q70 -20 76 -50Q90 -8 54 0H-50Q-82 -6 -78 -44Z"), "#8C6A52")
    p.line("M-76 2H78", WHITE, 5, 0.8)


def flower(p, color):
    for angle in range(-90, 270, 72):
        p.dot(*polar(0, 0, 9, angle), 6.5, color)
    p.dot(0, 0, 5, AMBER)


def rock(p, color):
    p.shadow(10, 0, 86)
    body = poly(-66, 2, -56, -52, -12, -82, 42, -66, 68, 2, r=16)
    with p.patterned(body, color, 14):
        p.fill(poly(-48, -50, -12, -73, 28, -62, -6, -42, r=8), light(color, 0.3))
    p.solid(poly(42, 8, 50, -24, 80, -28, 94, 8, r=10), color, 6)


def bush(p, color, fruit=None):
    p.shadow(0, 0, 92)
    p.solid(
        union(oval(-50, -28, 36, 30), oval(-10, -58, 44, 40), oval(44, -34, 42, 36), oval(-4, -20, 50, 24)), color, 14
    )
    for x, y in ((-48, -34), (-16, -68), (12, -42), (48, -44), (-16, -24)):
        if fruit:
            p.dot(x, y, 7, fruit)
        else:
            p.line(f"M{x - 9} {y}Q{x} {y + 9} {x + 9} {y}", shade(color, 0.2), 4)


def tree(p, color, fruit, trunk="#8A5C3C"):
    p.shadow(0, 0, 96)
    p.solid(path("M-28 4Q-8 -30 -16 -70L-50 -120L-30 -128L0 -92L28 -132L46 -120L16 -66Q12 -26 30 4Z"), trunk, 6)
    p.solid(
        union(
            oval(-72, -138, 48, 40),
            oval(-36, -184, 54, 46),
            oval(36, -186, 52, 44),
            oval(76, -140, 48, 40),
            oval(0, -140, 62, 38),
        ),
        color,
        18,
    )
    for x, y in ((-82, -142), (-44, -192), (-26, -146), (14, -180), (54, -194), (36, -142), (84, -150)):
        p.dot(x, y, 7.5, fruit)


def cypress(p, color):
    p.shadow(0, 0, 50)
    p.flat(rect(-9, -24, 18, 26, 3), WOOD)
    p.solid(path("M0 -16C-68 -16 -38 -150 0 -250C38 -150 68 -16 0 -16Z"), color, 18)
    p.line("M-18 -76Q-10 -64 0 -72M-8 -136Q0 -126 8 -134", shade(color, 0.25), 4)


def pine(p, color):
    p.shadow(0, 0, 80)
    p.flat(rect(-12, -34, 24, 36, 3), "#8A6648")
    for y, half in ((-26, 84), (-84, 66), (-138, 46)):
        tier = poly(-half, y, 0, y - 106, half, y, r=12)
        with p.patterned(tier, color, 10):
            p.fill(
                tier
                & poly(
                    -90,
                    y - 120,
                    90,
                    y - 120,
                    90,
                    y - 40,
                    30,
                    y - 22,
                    14,
                    y - 44,
                    -8,
                    y - 20,
                    -28,
                    y - 40,
                    -60,
                    y - 14,
                    r=10,
                ),
                "#F8FCFF",
            )


def fern(p, color):
    """Arching fronds of round leaflets about a curled shoot."""
    p.shadow(0, 0, 90)
    for heading, bend, steps in ((-104, -9, 9), (-76, 9, 9), (-136, -11, 8), (-44, 11, 8)):
        point, stem, leaflets = (0, 0), "M0 0", ""
        for step in range(steps):
            angle = heading + bend * step
            point = polar(*point, 17, angle)
            reach = min(step * 14, (steps - step) * 4)
            stem += "L{} {}".format(*point)
            if step:
                leaflets += "M{} {}L{} {}L{} {}".format(
                    *polar(*point, reach, angle - 68), *point, *polar(*point, reach, angle + 68)
                )
        p.rod(stem + leaflets, color if steps > 8 else light(color, 0.16), 11)
        p.line(stem, shade(color, 0.25), 3)
    p.rod("M0 0C-8 -60 -16 -100 6 -104C24 -104 22 -80 8 -84", light(color, 0.35), 8)


def reeds(p, color):
    for x, lean, height in ((-14, -26, 84), (14, 24, 96), (0, 0, 124)):
        p.line(f"M{x} 0Q{x} {-height / 2} {x + lean} {-height}", shade(color, 0.3), 5)
        with p.at(x + lean, -height, turn=lean * 0.9):
            p.flat(rect(-7, -26, 14, 40, 7), "#9A5F36")
    p.flat(path("M-26 2Q-30 -30 -52 -54Q-18 -40 -8 -14Q-2 -44 14 -66Q16 -36 14 -16Q28 -40 54 -46Q32 -24 28 2Z"), color)


def mushroom(p):
    p.flat(rect(-11, -32, 22, 34, 9), CREAM)
    p.solid(path("M-36 -26C-34 -74 34 -74 36 -26Q0 -18 -36 -26Z"), "#EA6248", 5)
    for x, y in ((-16, -38), (4, -49), (17, -35)):
        p.dot(x, y, 5, WHITE)


def ribcage(p):
    p.shadow(0, 0, 170, 22)
    p.rod("M-90 -6Q30 -16 160 -8", CREAM, 12)
    for x, height in ((-36, 104), (10, 112), (56, 94), (100, 66)):
        p.solid(
            path(
                f"M{x - 10} 2C{x - 26} {-height * 0.5} {x - 6} {-height * 0.9} {x + 30} {-height}"
                f"C{x + 6} {-height * 0.7} {x + 2} {-height * 0.4} {x + 14} 2Z"
            ),
            CREAM,
            3,
        )
    p.solid(
        path(
            "M-196 -8Q-204 -52 -150 -56C-130 -94 -66 -84 -70 -30Q-70 4 -110 4L-120 -8L-132 6L-144 -8L-156 6"
            "L-168 -8L-180 6Z"
        ),
        CREAM,
        7,
    )
    p.oval(-108, -46, 13, 15, p.ink)
    p.oval(-178, -34, 6, 4, p.ink)


def nest(p):
    p.shadow(0, 0, 70)
    for x, y, color in ((-22, -40, "#BFE9E0"), (20, -44, "#FFE7B8")):
        p.solid(oval(x, y, 23, 30), color, 5)
        p.dot(x - 6, y - 10, 5, shade(color, 0.3))
        p.dot(x + 8, y + 2, 4, shade(color, 0.3))
    p.solid(path("M-62 -30Q0 -14 62 -30Q58 6 0 6Q-58 6 -62 -30Z"), "#C99A52", 5)
    p.line("M-42 -16L-14 -6M-4 -14L24 -6M26 -16L46 -17", shade("#C99A52", 0.35), 3)


def fence(p, length, color):
    for y in (-62, -32):
        p.flat(rect(-14, y, length + 28, 15, 4), shade(color, 0.1))
    for x in range(0, length + 1, 80):
        p.solid(poly(x - 12, 0, x - 12, -76, x, -90, x + 12, -76, x + 12, 0, r=3), color, 4)


def wheat(p, color):
    """A sheaf, tied at its waist."""
    p.shadow(0, 0, 50)
    p.solid(poly(-34, 2, -13, -48, -26, -84, 26, -84, 13, -48, 34, 2, r=4), shade(color, 0.06), 6)
    p.line("M-14 -4L-5 -40M10 -4L4 -40", shade(color, 0.3), 3)
    for turn in (-40, 40, -20, 20, 0):
        with p.at(0, -40, turn=turn):
            p.flat(path("M0 -26Q-24 -62 0 -98Q24 -62 0 -26Z"), color, 3)
            p.line("M-6 -58L0 -51L6 -58M-6 -73L0 -66L6 -73", shade(color, 0.3), 2.5)
    p.flat(rect(-18, -54, 36, 12, 5), "#C9603F", 3)


def scarecrow(p):
    p.shadow(0, 0, 46)
    p.rod("M0 0V-120M-78 -112H78", WOOD, 8)
    p.solid(
        poly(
            -62, -128, 62, -128, 62, -98, 28, -96, 34, -44, 12, -52, 0, -42, -14, -52, -34, -44, -28, -96, -62, -98, r=4
        ),
        "#8B6BC8",
        6,
    )
    p.flat(rect(2, -86, 18, 18, 2), AMBER, 3)
    p.solid(oval(0, -150, 28), "#F3D9A0", 5)
    p.line("M-10 -152V-149M10 -152V-149M-12 -138Q0 -130 12 -138", width=4)
    p.solid(path("M-52 -162Q-30 -172 -24 -174Q-20 -206 0 -204Q22 -206 24 -174Q32 -172 52 -162Z"), GOLD, 4)


def pumpkin(p):
    p.shadow(0, 0, 52)
    p.rod("M0 -56Q0 -72 10 -76", "#5F9B3C", 6)
    p.solid(oval(0, -30, 44, 32), "#F58E2E", 7)
    p.line("M-8 -58Q-30 -30 -10 -2M8 -58Q30 -30 10 -2", "#C9601C", 3.5)


def column(p, height):
    marble = "#F4ECD9"
    p.shadow(6, 0, 66)
    with p.patterned(
        poly(-32, -14, -30, -height, -12, -height + 14, 4, -height - 8, 30, -height + 22, 32, -14), marble, 10
    ):
        p.line(f"M-14 -28V{30 - height}M6 -28V{24 - height}", shade(marble, 0.22), 4)
    p.solid(rect(-46, -22, 92, 24, 5), marble, 4)


def amphora(p, color="#D9793F"):
    p.shadow(0, 0, 42)
    p.rod("M-14 -92C-46 -98 -42 -74 -30 -66M14 -92C46 -98 42 -74 30 -66", color, 4)
    body = path("M-16 0C-50 -40 -44 -72 -13 -80V-100H13V-80C44 -72 50 -40 16 0Z")
    with p.patterned(body, color, 8):
        p.fill(body & rect(-50, -60, 100, 22), "#5A3A32")
        p.line("M-28 -45L-19 -53L-10 -45L0 -53L10 -45L19 -53L28 -45", CREAM, 3)
    p.flat(rect(-21, -108, 42, 12, 5), light(color, 0.2))


def barrel(p, color=WOOD, hoop=IRON):
    p.shadow(0, 0, 52)
    p.solid(path("M-32 0Q-50 -44 -32 -86H32Q50 -44 32 0Q0 8 -32 0Z"), color, 9)
    p.line("M-37 -20Q0 -10 37 -20M-38 -62Q0 -52 38 -62", hoop, 7)
    p.flat(oval(0, -86, 32, 9), light(color, 0.25))


def crate(p, color="#D2A062"):
    p.shadow(0, 0, 60)
    p.solid(rect(-42, -82, 84, 84, 4), color, 4)
    p.flat(rect(-29, -69, 58, 58), shade(color, 0.16), 3)
    with p.pen(3):
        p.rod("M-23 -17L23 -63", color, 9)


def fountain(p):
    stone, water = "#EADFC6", "#7CD0EE"
    p.shadow(0, 0, 170, 30)
    p.solid(path("M-146 -56V-18C-140 26 140 26 146 -18V-56Z"), stone, 9)
    p.flat(oval(0, -56, 146, 38), light(stone))
    p.flat(oval(0, -56, 122, 26), water, 3)
    p.solid(poly(-22, -52, -10, -124, 10, -124, 22, -52, r=4), stone, 5)
    p.solid(path("M-60 -136H60Q50 -106 0 -106Q-50 -106 -60 -136Z"), stone, 5)
    jets = "M0 -140C-4 -216 -84 -196 -92 -62M0 -140C4 -216 84 -196 92 -62"
    p.line(jets, water, 11)
    p.line(jets, WHITE, 4)


def cone(p):
    p.shadow(0, 0, 42)
    body = poly(-26, -8, -6, -76, 6, -76, 26, -8, r=3)
    with p.patterned(body, "#FF8434", 5):
        p.fill(body & rect(-30, -48, 60, 17), WHITE)
    p.flat(rect(-35, -10, 70, 12, 4), "#E3661F")


def barrier(p):
    p.shadow(0, 0, 116, 16)
    p.rod("M-66 0V-70M66 0V-70", STEEL, 10)
    board = rect(-100, -88, 200, 42, 6)
    with p.patterned(board, WHITE, 3):
        for x in range(-110, 100, 56):
            p.fill(board & poly(x, -40, x + 30, -94, x + 58, -94, x + 28, -40), "#F0703C")
    for x in (-66, 66):
        p.flat(oval(x, -101, 11), GOLD)


def car(p, color):
    p.shadow(0, 0, 140, 16)
    p.solid(rect(-126, -72, 252, 54, 20) | poly(-92, -60, -66, -126, 44, -126, 84, -60, r=18), color, 9)
    p.flat(poly(-72, -74, -54, -112, 36, -112, 60, -74, r=6), "#C6ECFA")
    p.line("M-10 -112V-30M4 -58H18")
    p.flat(oval(114, -54, 8, 9), "#FFF1A8", 3)
    for x in (-72, 72):
        p.flat(oval(x, -22, 26), "#4A4C58")
        p.dot(x, -22, 11, STEEL)


def tyres(p):
    p.shadow(0, 0, 60)
    for x, y in ((0, 0), (5, -26), (-3, -52)):
        p.flat(rect(x - 46, y - 32, 92, 34, 15), "#585B68")
        p.line(f"M{x - 22} {y - 16}V{y - 7}M{x} {y - 15}V{y - 6}M{x + 22} {y - 16}V{y - 7}", "#7E8290", 4)
    p.oval(-3, -75, 24, 5, "#33343F")


def crater(p, color):
    p.oval(0, 2, 84, 30, light(color, 0.28))
    p.oval(0, 0, 68, 21, shade(color, 0.2))
    p.oval(5, 6, 58, 15, shade(color, 0.09))


def crystals(p, color):
    p.shadow(0, 0, 76)
    for x, turn, scale in ((-24, -32, 0.7), (24, 28, 0.8), (0, -3, 1.05)):
        with p.at(x, 0, scale, turn):
            spike = poly(-16, 0, -25, -96, 0, -134, 25, -96, 16, 0, r=3)
            p.fill(spike, light(color, 0.35))
            p.fill(poly(2, 0, 4, -92, 0, -132, 25, -96, 16, 0), color)
            p.line(spike)
    p.sparkle(-10, -100, 15)


def rover(p):
    p.shadow(0, 0, 120, 18)
    p.rod("M50 -80V-136M-50 -80L-66 -120", STEEL, 7)
    with p.at(-68, -124, turn=-28):
        p.solid(path("M-38 -10H38C30 22 -30 22 -38 -10Z"), WHITE, 5)
    p.solid(rect(26, -164, 62, 36, 10), WHITE, 5)
    p.flat(oval(70, -146, 9), "#5FF2FF", 3)
    p.solid(rect(-92, -90, 184, 52, 14), WHITE, 8)
    p.flat(rect(-70, -78, 70, 20, 4), AMBER, 3)
    for x in (-70, 0, 70):
        p.flat(oval(x, -24, 26), IRON)
        p.dot(x, -24, 10, STEEL)


def hide_tent(p):
    hide = "#C9A070"
    p.shadow(0, 0, 116)
    p.rod("M-14 -150L22 -206M14 -150L-20 -204", "#8A6648", 7)
    cover = poly(-100, 2, -14, -166, 14, -166, 100, 2, r=8)
    with p.patterned(cover, hide, 14):
        p.line("M-56 -76L-40 -92L-22 -76L-2 -94L18 -76L38 -92L56 -76", "#B5523A", 7)
    p.flat(path("M-30 2Q-10 -30 0 -66Q10 -30 30 2Z"), "#4A3834")
    p.flat(path("M-116 6Q-96 -28 -56 -8Q-44 -6 -40 6Z"), "#F8FCFF")


def tusks(p):
    p.shadow(0, 0, 96)
    for x, flip in ((-56, False), (56, True)):
        with p.at(x, 0, flip=flip):
            p.solid(path("M-14 0C-40 -60 -8 -124 44 -122C2 -104 -6 -54 16 0Z"), CREAM, 6)
    p.solid(path("M-92 6Q-70 -26 -34 -10Q0 -28 34 -10Q70 -26 92 6Z"), "#F8FCFF", 4)


def stone_lantern(p):
    stone = "#C4C2BC"
    p.shadow(0, 0, 58)
    p.solid(poly(-36, 0, -16, -22, -14, -66, 14, -66, 16, -22, 36, 0, r=4), stone, 5)
    p.solid(rect(-28, -116, 56, 46), stone, 4)
    p.flat(rect(-13, -106, 26, 24, 3), "#FFE27A", 3)
    p.solid(rect(-40, -76, 80, 15, 5), stone, 3)
    p.flat(oval(0, -156, 10), stone)
    p.solid(path("M-60 -120Q-24 -124 -10 -150H10Q24 -124 60 -120Q54 -108 40 -110H-40Q-54 -108 -60 -120Z"), stone, 4)


def bamboo(p, color):
    p.shadow(0, 0, 56)
    for x, turn, joints in ((-26, -7, 3), (26, 8, 3), (0, 0, 4)):
        with p.at(x, 0, turn=turn):
            for joint in range(joints):
                p.flat(rect(-10, -50 * (joint + 1), 20, 50, 6), light(color, joint * 0.07))
            for lean in (-50, 30):
                with p.at(0, -50 * joints + 6, turn=lean + turn * 4):
                    p.flat(path("M0 0Q-16 -26 0 -58Q16 -26 0 0Z"), shade(color, 0.1), 3)


def koi(p, color):
    p.fill(path("M36 0Q20 -20 -22 -4L-42 -16L-36 0L-42 16L-22 4Q20 20 36 0Z"), WHITE)
    p.oval(12, 0, 15, 9, color)
    p.oval(-14, 0, 6, 4, color)


def lily(p):
    p.fill(oval(0, 0, 34, 15) - poly(0, 0, 40, 4, 26, 20), "#5DB866")
    p.fill(poly(-18, -4, -22, -22, -11, -15, -4, -30, 3, -15, 14, -22, 10, -4, r=3), "#FFC9DE")


def bollard(p):
    p.solid(rect(-17, -44, 34, 46, 6), "#5A6378", 5)
    p.rod("M-19 -18Q0 -8 19 -18", "#E2C58A", 6)
    p.solid(oval(0, -46, 26, 12), "#6C768C", 3)


def anchor(p):
    p.shadow(0, 0, 62)
    with p.at(0, -4, turn=12):
        p.rod(oval(0, -126, 13), IRON, 6)
        p.rod("M0 -110V-6M-30 -92H30M-50 -44Q-40 -4 0 -4Q40 -4 50 -44", IRON, 12)
        for side in (-1, 1):
            p.flat(poly(side * 56, -66, side * 68, -32, side * 34, -40, r=2), IRON)


def rowboat(p):
    p.oval(0, -2, 140, 16, WHITE, 0.45)
    p.flat(oval(0, -52, 118, 20), shade(WOOD, 0.35))
    p.line("M-40 -66L-48 -38M40 -66L34 -38", light(WOOD), 13)
    p.solid(path("M-124 -56Q0 -20 128 -60Q114 0 70 2H-76Q-116 -4 -124 -56Z"), "#F2E7CF", 8)
    p.line("M-112 -40Q0 -10 114 -43", "#D25B45", 8)
    p.rod("M10 -54L86 12", WOOD, 6)


def tank_trap(p):
    p.shadow(0, 0, 66)
    for turn, color in ((0, "#5F5A5C"), (-46, "#7B7274"), (46, "#8E8482")):
        with p.at(0, -46, turn=turn):
            p.flat(rect(-9, -58, 18, 116 if turn else 96, 2), color)
    p.dot(0, -46, 4, p.ink)


def wire(p, length, color, post):
    p.line("".join(f"M{x} 0L{x + (x % 7 - 3) * 3} -72" for x in range(0, length + 1, 110)), post, 10)
    p.line(
        "M0 -14"
        + "".join(
            f"C{x + 58} -14 {x + 46} -62 {x + 20} -62C{x - 6} -62 {x - 18} -14 {x + 40} -14"
            for x in range(0, length - 20, 40)
        ),
        color,
        3.5,
    )
    p.line("".join(f"M{x + 15} -68l10 12m0 -12l-10 12" for x in range(0, length - 20, 40)), color, 2.5)


def dead_tree(p, color):
    p.fill(
        path(
            "M-20 2L-10 -70L-48 -108L-54 -146L-38 -114L-8 -94L-4 -170L6 -150L12 -160L13 -112L46 -140L54 -134"
            "L14 -86L22 2Z"
        ),
        color,
    )


def poppy(p):
    p.line("M0 0Q-4 -14 0 -28", "#5F7A3C", 4)
    p.fill(blob(-16, -40, 0, -48, 18, -40, 12, -20, -12, -20), RED)
    p.dot(0, -33, 4, "#3A2A2E")


def power_cell(p, glow):
    p.oval(0, 0, 70, 18, glow, 0.25)
    p.flat(rect(-28, -104, 56, 90, 8), glow)
    p.line("M-10 -88V-32", WHITE, 9, 0.8)
    for y in (-24, -120):
        p.solid(rect(-40, y, 80, 26, 8), "#6B76A3", 4)


def terminal(p, glow):
    p.oval(0, 0, 96, 20, glow, 0.2)
    p.solid(poly(-44, 0, -26, -60, 26, -60, 44, 0, r=5), "#59638F", 6)
    p.solid(rect(-72, -146, 144, 96, 12), "#6B76A3", 5)
    p.flat(rect(-58, -133, 116, 68, 6), "#1C2148", 3)
    p.line("M-42 -118L-28 -107L-42 -96M-16 -96H0M-42 -79H4M18 -79V-92M31 -79V-118M44 -79V-104", glow, 6)


def sweeper(p, glow):
    p.shadow(0, 0, 70)
    p.rod("M30 -56L66 -44L84 -16", IRON, 6)
    p.flat(poly(72, -20, 96, -24, 112, 2, 68, 2, r=3), GOLD)
    p.solid(rect(-42, -108, 84, 84, 18), STEEL, 8)
    p.flat(rect(-14, -120, 28, 13, 5), "#FF6FCB", 3)
    p.flat(oval(6, -76, 21), "#1C2148", 3)
    p.dot(8, -76, 11, glow)
    p.flat(rect(-54, -32, 108, 34, 17), "#59638F")
    for x in (-34, 0, 34):
        p.dot(x, -15, 8, STEEL)


def palm(p):
    p.shadow(0, 0, 70)
    with p.patterned(path("M-18 2Q-16 -100 14 -180H36Q12 -100 20 2Z"), "#BE8A52", 6):
        p.line("M-14 -36H14M-10 -76H16M-2 -116H20", "#8F6036", 4)
    for turn, flip in ((40, False), (-40, True), (-48, False), (44, True), (-4, False), (2, True)):
        with p.at(24, -180, turn=turn, flip=flip):
            p.flat(path("M0 0Q50 -58 122 12L92 2L86 -10L70 2L58 -10L46 4Z"), "#4FA655" if abs(turn) > 20 else "#6BBE5C")
    for x in (12, 36):
        p.flat(oval(x, -170, 12), "#9A5F36")


def footbridge(p):
    lacquer = "#DB5540"
    p.solid(path("M-170 0Q0 -110 170 0L150 18Q0 -70 -150 18Z"), "#C9975E", 5)
    p.rod("M-150 -8V-62M-76 -42V-96M0 -54V-108M76 -42V-96M150 -8V-62M-162 -46Q0 -150 162 -46", lacquer, 10)
    for x in (-150, 150):
        p.flat(oval(x, -70, 9), "#FFC933", 3)


def petal(p, color):
    p.fill(path("M-10 0Q0 -10 11 -3Q2 9 -10 0Z"), color)
