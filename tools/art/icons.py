"""The icons, each drawn in a 128 square. Rewards and booster cards reuse them."""
from kit import (
    AMBER,
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    INK,
    IRON,
    RED,
    SKIN,
    SKY,
    STEEL,
    VIOLET,
    WHITE,
    WOOD,
    drawn,
    light,
    shade,
)
from shapes import arch, oval, path, polar, poly, rect, star, union

STONE = "#C9C3B6"
SHIELD = "M64 8Q86 22 112 22C114 70 100 102 64 121C28 102 14 70 16 22Q42 22 64 8Z"
GEM = (34, 20, 94, 20, 122, 52, 64, 116, 6, 52)


def coin(p):
    p.solid(oval(64, 64, 55), GOLD, 7)
    p.dot(64, 63, 39, "#D98A12")
    p.dot(65, 66, 36, "#F7AC1E")
    p.fill(star(65, 69, 30, 15, r=4), "#D98A12")
    p.fill(star(64, 65, 30, 15, r=4), "#FFE680")


def diamond(p, color="#3CC8F5"):
    p.fill(poly(*GEM, r=5), color)
    p.fill(poly(34, 20, 64, 20, 40, 52, 8, 52), light(color, 0.5))
    p.fill(poly(64, 20, 88, 52, 40, 52), light(color, 0.78))
    p.fill(poly(64, 20, 94, 20, 88, 52), light(color, 0.3))
    p.fill(poly(40, 52, 88, 52, 64, 114), light(color, 0.22))
    p.fill(poly(88, 52, 120, 52, 64, 114), shade(color, 0.25))
    p.line(poly(*GEM, r=5))
    p.sparkle(38, 40, 13)


def energy(p):
    p.solid(poly(52, 6, 100, 6, 78, 46, 110, 46, 42, 126, 54, 72, 20, 72, r=5), "#FFDD33", 8)


def xp(p):
    p.solid(star(64, 68, 64, 35, r=9), "#B26BF5", 9)
    p.fill(star(63, 66, 29, 16, r=5), "#EBD3FF")


def heart(p):
    p.solid(path("M64 34C80 2 122 14 119 52C117 80 86 102 64 116C42 102 11 80 9 52C6 14 48 2 64 34Z"), "#F2484B", 11)
    p.line("M24 48Q25 34 38 32", WHITE, 7, 0.85)


def shield(p):
    p.solid(path(SHIELD), STEEL, 6)
    face = path("M64 24Q80 34 99 35C98 68 88 91 64 105C40 91 30 68 29 35Q48 34 64 24Z")
    p.fill(face, light(BLUE, 0.15))
    p.fill(face & rect(64, 0, 64, 128), shade(BLUE, 0.12))
    p.line(face, width=p.outline * 0.6)
    p.fill(star(64, 63, 22, 11, r=2), WHITE)


def upright_sword(p):
    p.flat(rect(57, 92, 14, 30, 4), WOOD)
    blade = poly(64, -10, 80, 12, 77, 90, 51, 90, 48, 12, r=3)
    p.fill(blade, "#F4F9FF")
    p.fill(blade & rect(64, -20, 30, 120), "#AEC2D6")
    p.line(blade)
    p.solid(rect(36, 84, 56, 16, 8), GOLD)
    p.solid(oval(64, 124, 10), GOLD)


def sword(p):
    p.put_icon(upright_sword, 63, 65, 128, turn=45)


def battle(p):
    p.put_icon(upright_sword, 64, 66, 122, turn=-42)
    p.put_icon(upright_sword, 64, 66, 122, turn=42)


def bow(p):
    with p.at(64, 64, turn=-45):
        p.line("M-6 -56L-24 0L-6 56", width=p.outline * 0.8)
        p.rod("M-6 -56C38 -38 38 38 -6 56", WOOD, 11)
        p.rod("M-50 0H44", CREAM, 5)
        p.flat(poly(40, -14, 68, 0, 40, 14, r=2), STEEL)
        p.flat(poly(-60, -13, -42, -13, -30, 0, -42, 13, -60, 13, -52, 0), RED)


def speed(p):
    p.solid(path("M50 22H90L91 62Q120 68 120 92V102H46Q42 80 50 60Z"), "#3FBF7F", 9)
    p.flat(rect(42, 97, 81, 15, 7), CREAM)
    p.flat(rect(45, 15, 50, 17, 7), GOLD)
    p.solid(path("M64 70C70 46 40 42 7 26Q4 44 18 51Q10 54 14 60Q18 68 30 68Q28 78 40 81Q58 84 64 70Z"), WHITE, 5)
    p.line("M18 51L38 57M30 68L44 68", width=p.outline * 0.6)


def castle(p):
    p.line("M64 44V8")
    p.flat(poly(64, 8, 94, 17, 64, 28), BLUE)
    p.solid(
        poly(
            16,
            34,
            37,
            34,
            37,
            47,
            53,
            47,
            53,
            34,
            75,
            34,
            75,
            47,
            91,
            47,
            91,
            34,
            112,
            34,
            112,
            64,
            103,
            70,
            107,
            119,
            21,
            119,
            25,
            70,
            16,
            64,
            r=3,
        ),
        STONE,
        10,
    )
    p.line("M28 68H100M32 88H41M88 100H97", shade(STONE, 0.35), 4)
    p.flat(arch(64, 119, 36, 42), WOOD)
    p.line("M64 79V118", width=p.outline * 0.6)


def ticket(p):
    with p.at(64, 64, turn=-20):
        p.solid(rect(-54, -33, 108, 66, 8) - oval(-55, 0, 11) - oval(55, 0, 11), "#F2643C", 6)
        p.line("M27 -22V-16M27 -4V2M27 14V20", CREAM, 4)
        p.fill(star(-8, 0, 24, 12, r=2), "#FFE680")


def premium(p):
    p.solid(poly(8, 38, 40, 62, 64, 22, 88, 62, 120, 38, 106, 102, 22, 102, r=4), GOLD, 9)
    for x, y in ((14, 38), (64, 21), (114, 38)):
        p.flat(oval(x, y, 9), light(GOLD))
    p.solid(rect(18, 94, 92, 20, 8), AMBER)
    p.flat(poly(64, 58, 76, 73, 64, 88, 52, 73), RED, p.outline * 0.7)


def fast_forward(p, color=WHITE):
    p.solid(poly(58, 22, 124, 64, 58, 106, r=9), color, 7)
    p.solid(poly(10, 22, 76, 64, 10, 106, r=9), color, 7)


def times_two(p):
    p.rod("M48 92L67 111M67 92L48 111", WHITE, 8)
    p.rod("M87 82C88 64 115 66 113 83C112 95 94 100 88 113H114", WHITE, 10)


def double_speed(p):
    p.put_icon(fast_forward, 60, 50, 116, "#4FE0B0")
    times_two(p)


def pause(p):
    for x in (24, 72):
        p.solid(rect(x, 18, 32, 92, 10), WHITE, 6)


def play(p):
    p.solid(poly(28, 10, 118, 64, 28, 118, r=14), WHITE, 8)


def settings(p):
    teeth = [
        value
        for angle in range(0, 360, 45)
        for radius, offset in ((42, -15), (58, -10), (58, 10), (42, 15))
        for value in polar(64, 64, radius, angle + offset)
    ]
    p.solid(poly(*teeth, r=4) - oval(64, 64, 18), STEEL, 6)


def connection_lost(p):
    p.rod("M14 46Q60 4 106 46M32 68Q60 42 88 68", WHITE, 13)
    p.flat(oval(58, 94, 13), WHITE)
    p.solid(oval(98, 96, 25), RED)
    p.line("M89 87L107 105M107 87L89 105", WHITE, 7)


def army(p):
    p.solid(path("M52 40C40 6 84 -2 110 22Q100 24 104 42Q84 24 72 40Z"), RED)
    p.flat(rect(34, 60, 60, 52, 18), SKIN)
    p.solid(
        path(
            "M18 110V76C18 16 110 16 110 76V110Q96 122 82 116V92Q92 86 92 72H71V92Q64 100 57 92V72H36"
            "Q36 86 46 92V116Q32 122 18 110Z"
        ),
        STEEL,
        7,
    )
    p.flat(rect(15, 57, 98, 14, 7), GOLD)
    for x in (48, 80):
        p.oval(x, 81, 4, 5.5, INK)


def eras(p):
    glass = path("M32 20H96C98 48 76 56 72 64C76 72 98 80 96 108H32C30 80 52 72 56 64C52 56 30 48 32 20Z")
    with p.patterned(glass, "#CDEEFF", 5):
        p.fill(glass & rect(0, 38, 128, 26), AMBER)
        p.fill(path("M34 108Q44 88 64 84Q84 88 94 108Z"), AMBER)
        p.line("M64 62V88", AMBER, 5)
    for y in (7, 103):
        p.solid(rect(20, y, 88, 18, 8), WOOD)


def shop(p):
    p.solid(rect(18, 50, 92, 66, 6), CREAM, 7)
    p.flat(rect(29, 74, 36, 26, 4), SKY, p.outline * 0.8)
    p.flat(rect(76, 74, 23, 42, 4), WOOD, p.outline * 0.8)
    for index in range(5):
        top, bottom = 22 + index * 16.8, 7 + index * 22.8
        p.flat(
            path(f"M{top} 14H{top + 16.8}L{bottom + 22.8} 50C{bottom + 22.8} 68 {bottom} 68 {bottom} 50Z"),
            WHITE if index % 2 else RED,
            p.outline * 0.8,
        )


def chests(p, body=WOOD, trim=GOLD):
    p.solid(rect(13, 58, 102, 56, 7), shade(body, 0.1), 8)
    p.solid(path("M10 64V48Q10 18 40 18H88Q118 18 118 48V64Z"), body, 6)
    for x in (24, 88):
        p.flat(rect(x, 17, 16, 98, 4), trim, p.outline * 0.8)
    p.flat(rect(8, 57, 112, 13, 5), trim, p.outline * 0.8)
    p.solid(rect(50, 50, 28, 36, 9), light(trim, 0.2))
    p.dot(64, 64, 5, INK)
    p.line("M64 66V74", width=4)


def boosters(p):
    for x, y, turn, color in ((46, 64, -16, SKY), (81, 66, 12, VIOLET)):
        with p.at(x, y, turn=turn):
            p.flat(rect(-30, -46, 62, 92, 10), CREAM)
            p.shaded(rect(-22, -38, 46, 76, 5), color, 3)
    with p.at(81, 66, turn=12):
        p.flat(poly(0, -26, 19, -2, 8, -2, 8, 22, -8, 22, -8, -2, -19, -2, r=2), GOLD, 4)


def world(p):
    with p.patterned(oval(64, 64, 55), "#3FA5F0", 9) as globe:
        for land in (
            "M10 30L50 12Q66 24 52 36Q40 42 46 54Q68 58 62 78Q54 88 50 106Q32 96 32 74Q14 64 4 50Z",
            "M86 14Q72 34 84 42Q72 58 88 66Q92 94 104 92L126 60L116 20Z",
        ):
            p.shaded(path(land) & globe, "#6FD050", 4)


def skull(p):
    p.solid(path("M64 10C126 10 128 80 96 90V108Q96 118 86 118H42Q32 118 32 108V90C0 80 2 10 64 10Z"), "#FBF4E4", 8)
    for x in (43, 85):
        p.oval(x, 62, 14, 15, INK)
    p.fill(poly(64, 74, 73, 92, 55, 92, r=3), INK)
    p.line("M53 104V117M75 104V117")


def clock(p):
    p.solid(oval(64, 64, 55), AMBER, 6)
    p.flat(oval(64, 64, 41), WHITE, p.outline * 0.7)
    for angle in range(0, 360, 90):
        p.dot(*polar(64, 64, 33, angle), 3, IRON)
    p.line("M64 40V64L81 75", width=7)
    p.dot(64, 64, 6, RED)


def minus(p):
    p.solid(rect(14, 47, 100, 34, 11), WHITE, 6)


def check(p):
    p.solid(poly(6, 68, 28, 46, 50, 68, 100, 16, 123, 38, 50, 113, r=8), "#6FD84F", 7)


def music(p):
    p.solid(
        union(
            poly(42, 22, 114, 8, 114, 88, 100, 88, 100, 38, 56, 47, 56, 100, 42, 100, r=4),
            oval(34, 101, 22.5, 18),
            oval(92, 89, 22.5, 18),
        ),
        "#F56FA8",
        5,
    )


def sound(p):
    p.solid(poly(8, 44, 32, 44, 68, 12, 68, 116, 32, 84, 8, 84, r=7), AMBER, 8)
    p.rod("M84 48Q95 64 84 80M101 30Q126 64 101 98", WHITE, 7)


def vibration(p):
    p.solid(rect(36, 12, 56, 104, 12), IRON, 4)
    p.shaded(rect(44, 24, 40, 72, 4), SKY, 3)
    p.dot(64, 105, 4, WHITE)
    p.rod("M21 38L11 51L21 64L11 77L21 90M107 38L117 51L107 64L117 77L107 90", WHITE, 5)


def language(p):
    p.solid(rect(50, 50, 72, 56, 16) | poly(86, 100, 112, 123, 108, 96), AMBER, 6)
    p.line("M90 70H108M72 88H108", WHITE, 6)
    p.solid(rect(6, 8, 78, 66, 18) | poly(20, 66, 16, 94, 48, 68), BLUE, 6)
    p.line("M31 57L45 23L59 57M36 47H54", WHITE, 7)


def privacy(p):
    p.solid(path(SHIELD), GREEN, 9)
    p.line("M52 58V48C52 32 76 32 76 48V58", WHITE, 7)
    p.flat(rect(42, 55, 44, 34, 7), WHITE, 4)
    p.line("M64 67V77", width=7)


def developer(p):
    with p.at(64, 64, turn=45):
        p.solid((oval(0, -36, 30) | rect(-12, -20, 24, 88, 12)) - rect(-11, -76, 22, 42, 6), STEEL, 5)
        p.dot(0, 54, 5, INK)


def friends(p):
    for x, y, color in ((86, 38, AMBER), (46, 48, BLUE)):
        p.solid(path(f"M{x - 35} {y + 66}C{x - 38} {y + 6} {x + 38} {y + 6} {x + 35} {y + 66}Z"), color, 8)
        p.solid(oval(x, y, 23), SKIN, 5)
        p.line(
            f"M{x - 8} {y - 4}V{y - 1}M{x + 8} {y - 4}V{y - 1}M{x - 7} {y + 8}Q{x} {y + 14} {x + 7} {y + 8}", width=4
        )


def camera(p):
    p.solid(rect(8, 34, 112, 78, 14) | poly(38, 40, 46, 17, 82, 17, 90, 40, r=5), "#2FB8A6", 8)
    p.flat(oval(64, 72, 28), CREAM)
    p.flat(oval(64, 72, 16), "#33507F", 4)
    p.dot(59, 67, 5, WHITE)
    p.dot(104, 49, 6, GOLD)


def video_clip(p):
    p.solid(rect(14, 54, 102, 62, 9), VIOLET, 7)
    p.line("M32 76H96M32 95H72", CREAM, 6)
    with p.at(14, 54, turn=-14):
        p.fill(rect(0, -22, 102, 22), WHITE)
        for x in (12, 42, 72):
            p.fill(poly(x + 8, -22, x + 23, -22, x + 15, 0, x, 0), INK)
        p.line(rect(0, -22, 102, 22, 4))


def tab_deals(p):
    with p.at(64, 64, turn=-45):
        tag = poly(-56, -34, 28, -34, 62, 0, 28, 34, -56, 34, r=10)
        p.fill(tag - oval(32, 0, 9) - star(-16, 0, 25, 12), WHITE)


def tab_offers(p):
    p.fill(rect(10, 40, 108, 26, 6) - rect(58, 30, 12, 50), WHITE)
    p.fill(rect(18, 72, 92, 48, 8) - rect(58, 60, 12, 70), WHITE)
    p.line("M64 34C44 0 16 28 44 34H84C112 28 84 0 64 34", WHITE, 8)


def tab_diamonds(p):
    for facet in (
        (34, 20, 55, 20, 36, 49, 7, 49),
        (73, 20, 94, 20, 121, 49, 92, 49),
        (64, 20, 84, 49, 44, 49),
        (8, 56, 35, 56, 55, 108),
        (93, 56, 120, 56, 73, 108),
        (42, 56, 86, 56, 64, 116),
    ):
        p.fill(poly(*facet, r=3), WHITE)


def pictures():
    named_as_drawn = (
        coin,
        diamond,
        energy,
        xp,
        heart,
        shield,
        sword,
        speed,
        castle,
        ticket,
        premium,
        double_speed,
        pause,
        play,
        fast_forward,
        settings,
        connection_lost,
        army,
        eras,
        shop,
        chests,
        boosters,
        world,
        battle,
        skull,
        clock,
        minus,
        check,
        music,
        sound,
        vibration,
        language,
        privacy,
        developer,
        tab_deals,
        tab_offers,
        tab_diamonds,
    )
    drawings = {draw.__name__: draw for draw in named_as_drawn}
    drawings.update(social_1=friends, social_2=camera, social_3=video_clip)
    for name, draw in drawings.items():
        yield name, drawn(draw, 128, 128, outline=6)
