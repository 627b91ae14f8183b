"""Panels, buttons and the other parts of the interface. Whatever stretches is plain between its slices."""
from kit import AMBER, BLUE, CREAM, GOLD, GREEN, GREY, INK, NAVY, RED, SLATE, WHITE, drawn, light, mix, shade
from shapes import oval, path, polar, poly, rect, star

PARCHMENT = "#EFD9AC"


def panel(p):
    p.fill(rect(3, 12, 234, 228, 50), INK, 0.3)
    p.flat(rect(3, 3, 234, 229, 48), shade(SLATE, 0.3), 6)
    p.fill(rect(6, 6, 228, 214, 45), light(SLATE, 0.35))
    p.fill(rect(6, 11, 228, 210, 45), SLATE)
    p.flat(rect(22, 23, 196, 186, 30), PARCHMENT, 4)
    p.fill(rect(24, 33, 192, 174, 28), CREAM)


def ribbon(p, color):
    for x, flip in ((0, False), (600, True)):
        with p.at(x, 0, flip=flip):
            p.solid(poly(4, 36, 90, 36, 90, 134, 4, 134, 28, 85, r=6), shade(color, 0.18), 10)
            p.flat(poly(52, 112, 90, 112, 90, 134), shade(color, 0.5))
    p.flat(rect(50, 4, 500, 114, 16), shade(color), 6)
    p.fill(rect(53, 7, 494, 96, 13), color)
    p.fill(rect(62, 13, 476, 9, 5), light(color))
    for x in (76, 524):
        p.sparkle(x, 60, 13, light(color, 0.6))


def inset(p):
    p.fill(rect(0, 4, 120, 116, 26), "#FFFCF0")
    p.fill(rect(0, 0, 120, 116, 26), "#D3B67F")
    p.fill(rect(2, 8, 116, 106, 24), PARCHMENT)


def card(p):
    p.flat(rect(2.5, 2.5, 135, 135, 26), "#E6CD9C", 5)
    p.fill(rect(5, 5, 130, 120, 23), "#FFFBEE")


def card_selected(p):
    ring = rect(8, 8, 124, 124, 24)
    p.line(ring, width=16)
    p.line(ring, AMBER, 10)
    p.line(rect(6, 6, 128, 128, 26), light(GOLD, 0.5), 3)


def pill(p):
    p.fill(rect(0, 0, 128, 64, 30), "#1C2B52", 0.92)
    p.line(rect(2, 2, 124, 60, 28), "#8FB4F0", 3, 0.4)


def button(p, color):
    width, height = p.width, p.height
    p.flat(rect(3, 3, width - 6, height - 6, 32), shade(color, 0.3), 6)
    p.fill(rect(6, 6, width - 12, height - 26, 29), light(color, 0.5))
    p.fill(rect(6, 12, width - 12, height - 32, 29), p.vertical(12, height - 20, light(color, 0.16), color))
    p.line("M18 33Q20 23 31 21", WHITE, 6, 0.75)


def round_button(p, color):
    middle = p.width / 2
    p.flat(oval(middle, middle, middle - 3), shade(color, 0.3))
    p.oval(middle, middle * 0.92, middle - 7, middle * 0.92 - 6, light(color))
    p.oval(middle, middle * 0.96, middle - 6.5, middle * 0.89 - 6.5, color)


def close(p):
    round_button(p, RED)
    p.rod("M38 35L72 69M72 35L38 69", WHITE, 13)


def info(p):
    round_button(p, BLUE)
    with p.pen(3):
        p.rod("M40 38V55", WHITE, 10)
        p.flat(oval(40, 22, 7.5), WHITE)


def dot(p):
    p.flat(oval(24, 24, 21.5), WHITE, 4)
    p.shaded(oval(24, 24, 16), "#F2372B", 3)


def lock(p):
    p.rod("M23 46V30C23 6 57 6 57 30V46", "#CFDCE8", 9)
    p.solid(rect(6, 40, 68, 52, 13), AMBER)
    p.dot(40, 61, 8, INK)
    p.line("M40 62V76", width=7)


def bar_back(p):
    p.fill(rect(0, 0, 120, 40, 18), "#BDBDBD")
    p.fill(rect(3, 5, 114, 32, 15), WHITE)


def bar_fill(p):
    p.fill(rect(0, 0, 120, 40, 18), "#CFCFCF")
    p.fill(rect(1, 0, 118, 33, 16), "#F0F0F0")
    p.fill(rect(10, 5, 100, 9, 4.5), WHITE)


def hint_banner(p):
    p.fill(rect(3, 14, 294, 166, 48), INK, 0.3)
    p.flat(rect(3, 3, 294, 167, 46), AMBER, 6)
    p.fill(rect(14, 14, 272, 145, 36), PARCHMENT)
    p.fill(rect(14, 14, 272, 137, 36), "#FFFBEE")


def tooltip(p):
    p.flat(rect(2.5, 2.5, 155, 115, 26), SLATE)
    p.fill(rect(11, 11, 138, 96, 18), CREAM)


def hand(p):
    p.solid(
        path(
            "M64 22C64 0 96 0 96 22V66C100 56 118 58 119 72C124 64 138 68 138 82C145 76 155 82 155 94V122"
            "Q155 152 132 168H68Q44 150 20 116C8 98 28 84 42 98L64 118Z"
        ),
        WHITE,
        11,
    )
    p.line("M96 66V92M119 72V96M138 82V100")
    p.line("M88 122V142M106 122V144M124 122V142", "#C5C8D2", 4)
    p.solid(rect(58, 162, 86, 33, 12), BLUE)


def arrow(p):
    p.solid(poly(38, 5, 102, 5, 102, 88, 140, 88, 70, 179, 0, 88, 38, 88, r=12), GOLD, 12)


def hole(p):
    """Nested layers whose opacities add up to an even ramp."""
    steps = 15
    for step in range(steps):
        edge = step * 30 / steps
        p.fill(rect(edge, edge, 200 - edge * 2, 200 - edge * 2, 60 - edge), WHITE, 1 / (steps - step))


def rays(p):
    paint = p.fading(300, 300, 300, WHITE)
    for angle in range(0, 360, 30):
        p.fill(poly(300, 300, *polar(300, 300, 300, angle - 8), *polar(300, 300, 300, angle + 8)), paint)


def toggle_back(p):
    p.flat(rect(2.5, 2.5, 165, 75, 37.5), "#C4C4C4")
    p.fill(rect(6, 14, 158, 61, 30.5), WHITE)


def tab(p, color, top):
    p.flat(path(f"M3 127V{top + 32}Q3 {top} 35 {top}H245Q277 {top} 277 {top + 32}V127Z"), light(color), 6)
    p.fill(path(f"M6 124V{top + 38}Q6 {top + 10} 35 {top + 10}H245Q274 {top + 10} 274 {top + 38}V124Z"), color)
    p.fill(rect(6, 112, 268, 12), shade(color))


def pip(p, is_full):
    shape = star(28, 30, 28, 14.5, r=4)
    if is_full:
        p.solid(shape, GOLD, 4)
    else:
        with p.pen(4, "#7A6647"):
            p.flat(shape, "#BFA877")


def tray(p):
    p.flat(path("M3 250V50Q3 3 50 3H310Q357 3 357 50V250Z"), light(SLATE, 0.35), 6)
    p.fill(path("M6 240V54Q6 11 50 11H310Q354 11 354 54V240Z"), SLATE)
    p.fill(path("M18 240V58Q18 26 52 26H308Q342 26 342 58V240Z"), shade(NAVY, 0.3))
    p.fill(path("M21 240V64Q21 35 52 35H308Q339 35 339 64V240Z"), NAVY)


def warrior_card(p):
    p.flat(rect(2.5, 2.5, 155, 205, 24), "#D9BC84")
    p.fill(rect(5, 5, 150, 191, 21), CREAM)
    p.fill(rect(12, 12, 136, 177, 15), p.vertical(12, 189, "#9BD9F7", "#E9F7FB"))
    p.line(rect(12, 12, 136, 177, 15), "#C9AC74", 2.5)


def dusk(p):
    stops = [(offset, "#141A2E", opacity) for offset, opacity in ((0, 0), (0.25, 0.1), (0.6, 0.42), (1, 0.66))]
    p.fill(rect(0, 0, 96, 640), p.vertical_stops(0, 620, stops))


def pictures():
    yield "panel", drawn(panel, 240, 240, slices=(64, 64, 64, 64))
    for name, color in (("ribbon", BLUE), ("ribbon_win", AMBER), ("ribbon_lose", mix(RED, NAVY, 0.15))):
        yield name, drawn(ribbon, 600, 140, color, slices=(100, 0, 100, 0))
    for name, color in (("green", GREEN), ("amber", AMBER), ("red", RED), ("blue", BLUE), ("grey", GREY)):
        yield f"button_{name}", drawn(button, 240, 130, color, slices=(40, 42, 40, 50))
    yield "button_square", drawn(button, 160, 160, light(SLATE, 0.06), slices=(40, 42, 40, 50))
    yield "inset", drawn(inset, 120, 120, slices=(34, 34, 34, 34))
    yield "card", drawn(card, 140, 140, slices=(32, 32, 32, 40))
    yield "card_selected", drawn(card_selected, 140, 140, slices=(36, 36, 36, 36))
    yield "pill", drawn(pill, 128, 64, slices=(31, 31, 31, 31))
    yield "close", drawn(close, 110, 110)
    yield "info", drawn(info, 80, 80)
    yield "dot", drawn(dot, 48, 48)
    yield "lock", drawn(lock, 80, 96)
    yield "bar_back", drawn(bar_back, 120, 40, slices=(19, 0, 19, 0))
    yield "bar_fill", drawn(bar_fill, 120, 40, slices=(19, 0, 19, 0))
    yield "round", drawn(lambda p: p.fill(rect(0, 0, 96, 96, 24), WHITE), 96, 96, slices=(26, 26, 26, 26))
    yield "circle", drawn(lambda p: p.dot(64, 64, 63.5, WHITE), 128, 128)
    yield "ring", drawn(lambda p: p.line(oval(64, 64, 57), WHITE, 12), 128, 128)
    yield "hint_banner", drawn(hint_banner, 300, 180, slices=(54, 54, 54, 66))
    yield "tooltip", drawn(tooltip, 160, 120, slices=(34, 34, 34, 34))
    yield "hand", drawn(hand, 160, 200, outline=6)
    yield "arrow", drawn(arrow, 140, 180, outline=6)
    yield "hole", drawn(hole, 200, 200, slices=(62, 62, 62, 62))
    yield "glow", drawn(lambda p: p.glow(128, 128, 128, WHITE), 256, 256)
    yield "rays", drawn(rays, 600, 600)
    yield "sparkle", drawn(lambda p: p.sparkle(32, 32, 33), 64, 64)
    yield "toggle_back", drawn(toggle_back, 170, 80, slices=(41, 0, 41, 0))
    yield "toggle_knob", drawn(round_button, 76, 76, CREAM)
    yield "tab_active", drawn(tab, 280, 130, "#FFE28A", 3, slices=(40, 56, 40, 22))
    yield "tab_inactive", drawn(tab, 280, 130, "#BBD4F2", 15, slices=(40, 56, 40, 22))
    yield "pip_full", drawn(pip, 56, 56, True, outline=4)
    yield "pip_empty", drawn(pip, 56, 56, False)
    yield "triangle", drawn(lambda p: p.fill(poly(-2, 0, 46, 0, 22, 34, r=6), WHITE), 44, 32)
    yield "next", drawn(lambda p: p.rod("M19 15L46 40L19 65", WHITE, 15), 64, 80)
    yield "tray", drawn(tray, 360, 240, slices=(66, 68, 66, 10))
    yield "shade", drawn(dusk, 96, 640, slices=(16, 620, 16, 10))
    yield "warrior_card", drawn(warrior_card, 160, 210, slices=(32, 32, 32, 40))
