"""Chests, passes and the heaps of coins and diamonds that the shop sells, each in a 256 square."""
import icons
from kit import AMBER, BLUE, GOLD, GREEN, INK, RED, STEEL, VIOLET, WHITE, WOOD, drawn, light, shade
from shapes import oval, path, poly, rect, star

# Body, trim and the jewel in the lock.
CHESTS = {"silver": ("#5C8BC4", STEEL, None), "gold": ("#F29A1F", "#FFDD55", RED), "epic": (VIOLET, GOLD, "#4FF0D8")}


def chest_box(p, body, trim):
    """The lower half of a chest, seen from the front right."""
    p.flat(poly(182, 140, 232, 122, 227, 204, 178, 228, r=4), shade(body, 0.35))
    p.flat(poly(180, 210, 229, 188, 228, 206, 178, 229, r=2), shade(trim))
    with p.patterned(poly(24, 140, 184, 140, 179, 228, 29, 228, r=5), body, 5):
        p.line("M30 172H180M30 194H180", shade(body, 0.3), 3.5)
    p.solid(poly(22, 140, 48, 140, 50, 210, 158, 210, 160, 140, 186, 140, 181, 230, 27, 230, r=4), trim, 3)
    for x in (37, 171):
        for y in (170, 216):
            p.dot(x, y, 4, shade(trim, 0.45))


def chest_lock(p, trim, jewel):
    p.solid(path("M80 118H128V156Q124 174 104 182Q84 174 80 156Z"), light(trim, 0.2), 5)
    if jewel:
        p.solid(poly(104, 126, 119, 147, 104, 170, 89, 147, r=3), jewel, 4)
    else:
        p.dot(104, 143, 8, INK)
        p.line("M104 146V162", width=7)


def chest(p, body, trim, jewel=None):
    p.shadow(128, 226, 120, 22)
    chest_box(p, body, trim)
    p.flat(path("M184 142C176 84 186 50 208 52C230 54 236 92 234 124Z"), shade(body, 0.3))
    with p.patterned(path("M22 142C18 84 34 52 62 52H210C190 56 182 90 185 142Z"), light(body, 0.08), 4):
        p.line("M28 104H182M40 76H188", shade(body, 0.25), 3.5)
        p.line("M76 65H150", light(body, 0.55), 6)
    for dx in (0, 136):
        p.solid(path("M21 142C17 84 31 50 56 50H76C54 58 45 90 48 142Z").moved(dx, 0), trim, 3)
        p.dot(36 + dx, 104, 4, shade(trim, 0.45))
    p.flat(poly(186, 130, 237, 112, 237, 131, 186, 151, r=3), shade(trim))
    p.solid(rect(17, 130, 173, 21, 6), trim, 3)
    chest_lock(p, trim, jewel)


def sparkles(p, count):
    for x, y, radius in ((232, 28, 19), (20, 42, 14), (244, 72, 8), (56, 20, 10), (11, 76, 7))[:count]:
        p.sparkle(x, y, radius + 3, AMBER)
        p.sparkle(x, y, radius * 0.6, GOLD)


def silver_chest(p):
    chest(p, *CHESTS["silver"])


def gold_chest(p):
    chest(p, *CHESTS["gold"])
    sparkles(p, 2)


def epic_chest(p):
    p.solid(poly(92, 60, 84, 18, 112, 36, 134, 6, 156, 36, 184, 18, 176, 60, r=3), GOLD, 5)
    chest(p, *CHESTS["epic"])
    sparkles(p, 5)


def double_speed(p):
    """A stopwatch in a hurry."""
    mint = "#35CF9C"
    p.shadow(134, 232, 90, 14)
    p.rod("M14 96H50M26 130H50M12 164H50", WHITE, 9)
    p.flat(rect(122, 26, 24, 30), STEEL)
    p.solid(rect(106, 10, 56, 24, 9), GOLD)
    p.solid(oval(134, 136, 90), mint, 10)
    p.flat(oval(134, 136, 68), "#FFFBEE")
    with p.pen(5):
        p.put_icon(icons.fast_forward, 140, 132, 100, AMBER)
    with p.at(202, 200, 1.25, pivot=(82, 96)):
        icons.times_two(p)
    sparkles(p, 1)


def premium(p):
    """A crown on its cushion."""
    p.shadow(128, 232, 108, 14)
    p.solid(path("M20 168Q128 140 236 168Q226 196 240 222Q128 244 16 222Q30 196 20 168Z"), VIOLET, 12)
    p.line("M34 204Q128 224 222 204", GOLD, 5)
    p.solid(path("M58 150C40 50 216 50 198 150Z"), RED, 12)
    p.solid(poly(24, 64, 84, 112, 128, 34, 172, 112, 232, 64, 202, 178, 54, 178, r=7), GOLD, 12)
    for x, y in ((32, 66), (128, 32), (224, 66)):
        p.solid(oval(x, y, 15), WHITE, 4)
    p.solid(path("M46 162Q128 176 210 162L206 190Q128 206 50 190Z"), AMBER, 5)
    for x, y, color in ((78, 181, RED), (128, 184, GREEN), (178, 181, RED)):
        p.flat(oval(x, y, 8), color, 3)
    scatter(p, icons.diamond, (128, 130, 62, 0))
    p.sparkle(190, 36, 16, GOLD)
    p.sparkle(70, 36, 11, GOLD)


def invasion_ticket(p):
    p.shadow(128, 226, 100, 14)
    for y, turn, color in ((146, 10, AMBER), (122, -16, "#F2643C")):
        with p.at(128, y, turn=turn):
            p.solid(rect(-108, -60, 216, 120, 14) - oval(-110, 0, 19) - oval(110, 0, 19), color, 8)
            p.line(rect(-80, -44, 126, 88, 10), light(color, 0.55), 4)
            p.line("M62 -44V-34M62 -18V-8M62 8V18M62 34V44", light(color, 0.7), 5)
    with p.pen(4):
        p.put_icon(icons.battle, 112, 126, 84, turn=-16)
    sparkles(p, 2)


def coin_stack(p, x, base, count):
    for level in range(count):
        cx, y = x + (level * 5 % 3 - 1) * 2, base - 28 - level * 15
        p.flat(
            path(f"M{cx - 37} {y}V{y + 14}C{cx - 37} {y + 34} {cx + 37} {y + 34} {cx + 37} {y + 14}V{y}Z"), "#E89A16"
        )
        p.line(f"M{cx - 22} {y + 17}V{y + 20}M{cx - 10} {y + 20}V{y + 23}", light(GOLD), 4)
        p.flat(oval(cx, y, 37, 15), GOLD)
    p.oval(cx, y, 23, 8, "#F2A51C")


def scatter(p, icon, *places):
    with p.pen(4.5):
        for x, y, size, turn in places:
            p.put_icon(icon, x, y, size, turn=turn)


def heap(p, icon, x, base, rows, size):
    """A pyramid of pieces, the top row first so that lower ones overlap it."""
    for row, count in enumerate(rows):
        for index in range(count):
            y = base - (len(rows) - 1 - row) * size * 0.42 + (index * 7 + row * 3) % 3 * 3
            scatter(p, icon, (x + (index - (count - 1) / 2) * size * 0.62, y, size, (index * 37 + row * 23) % 60 - 30))


def sack(p, icon, color):
    p.flat(oval(128, 76, 62, 18), shade(color, 0.5))
    heap(p, icon, 128, 68, (2, 3), 56)
    p.solid(path("M92 108C20 150 20 230 90 230H166C236 230 236 150 164 108Z"), color, 14)
    p.solid(path("M62 74Q128 100 194 74Q190 98 166 114H90Q66 98 62 74Z"), color, 5)
    p.rod("M90 113Q128 124 166 113", GOLD, 8)
    p.fill(star(124, 176, 36, 18, r=4), light(color, 0.5))


def barrel(p, icon):
    p.flat(oval(128, 108, 78, 20), shade(WOOD, 0.5))
    heap(p, icon, 128, 104, (1, 2, 3, 4), 56)
    with p.patterned(path("M48 110Q128 138 208 110Q218 170 194 220Q128 242 62 220Q38 170 48 110Z"), WOOD, 12):
        p.line("M88 124Q82 176 96 228M128 126V230M168 124Q174 176 160 228", shade(WOOD, 0.35), 4)
    p.rod("M48 134Q128 162 208 134M56 196Q128 222 200 196", STEEL, 9)


def raised_lid(p, body, trim, inside):
    p.solid(poly(62, 22, 226, 22, 232, 126, 66, 126, r=16), trim, 4)
    p.flat(poly(78, 38, 212, 38, 216, 126, 82, 126, r=8), shade(body, 0.4))
    p.flat(poly(24, 142, 66, 120, 232, 120, 184, 142), inside)


def open_box(p, body, trim, jewel=None):
    chest_box(p, body, trim)
    p.flat(poly(186, 136, 237, 118, 237, 135, 186, 155, r=3), shade(trim))
    p.solid(rect(17, 136, 173, 19, 6), trim, 3)
    with p.at(0, 16):
        chest_lock(p, trim, jewel)


def open_chest(p, icon, body):
    raised_lid(p, body, GOLD, shade(body, 0.55))
    heap(p, icon, 130, 126, (2, 3, 4, 5), 56)
    open_box(p, body, GOLD)


def burst_chest(p, body, trim, jewel):
    """A chest that has just been opened, glowing with treasure."""
    p.shadow(128, 226, 120, 22)
    raised_lid(p, body, trim, "#FFF3B0")
    p.glow(140, 110, 110, "#FFE98A")
    heap(p, icons.coin, 130, 128, (3, 4, 5), 50)
    scatter(p, icons.diamond, (102, 96, 52, -16), (164, 102, 46, 20))
    open_box(p, body, trim, jewel)
    sparkles(p, 5)


def hoard(p, icon, tier, sack_color, chest_color):
    """The three largest offers, which coins and diamonds share."""
    if tier == 3:
        sack(p, icon, sack_color)
    elif tier == 4:
        barrel(p, icon)
    else:
        open_chest(p, icon, chest_color)
    scatter(p, icon, *((208, 214, 64, 18), (38, 218, 54, -20), (168, 228, 48, -10))[: tier - 2])


def coins(p, tier):
    p.shadow(128, 222, min(122, 80 + tier * 16), 20)
    if tier == 0:
        coin_stack(p, 102, 220, 4)
        scatter(p, icons.coin, (158, 180, 104, 12))
    elif tier == 1:
        coin_stack(p, 134, 208, 7)
        coin_stack(p, 74, 226, 4)
        scatter(p, icons.coin, (176, 188, 98, 12))
    elif tier == 2:
        for x, base, count in ((104, 196, 9), (172, 202, 7), (52, 218, 5), (116, 234, 4)):
            coin_stack(p, x, base, count)
        scatter(p, icons.coin, (194, 194, 92, 12))
    else:
        hoard(p, icons.coin, tier, "#C98F52", RED)
    sparkles(p, tier)


def diamonds(p, tier):
    p.shadow(128, 222, min(122, 70 + tier * 20), 20)
    if tier == 0:
        scatter(p, icons.diamond, (128, 156, 164, 0))
    elif tier == 1:
        scatter(p, icons.diamond, (128, 134, 156, 0), (66, 194, 92, -22), (190, 194, 92, 22))
    elif tier == 2:
        scatter(
            p,
            icons.diamond,
            (64, 142, 106, -28),
            (192, 142, 106, 28),
            (128, 104, 144, 0),
            (62, 198, 88, -16),
            (194, 198, 88, 16),
            (128, 190, 116, 0),
        )
    else:
        hoard(p, icons.diamond, tier, VIOLET, BLUE)
    sparkles(p, tier)


def pictures():
    for draw in (silver_chest, gold_chest, epic_chest, invasion_ticket, double_speed, premium):
        yield draw.__name__, drawn(draw, 256, 256)
    for name, colors in CHESTS.items():
        yield f"{name}_chest_open", drawn(burst_chest, 256, 256, *colors)
    for tier in range(6):
        yield f"coins_{tier}", drawn(coins, 256, 256, tier)
        yield f"diamonds_{tier}", drawn(diamonds, 256, 256, tier)
