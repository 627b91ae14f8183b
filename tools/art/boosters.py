"""Booster cards: a frame in the rarity's colour around a picture of what the card improves."""
import icons
from kit import BLUE, CREAM, GOLD, STEEL, WHITE, drawn, light, shade
from shapes import oval, path, polar, poly, rect, star

# Frame and face colours, from the lowest rarity to the highest.
RARITIES = {
    "common": ("#A9A59E", "#D9D5CB"),
    "silver": ("#8DB9E6", "#5E9BDC"),
    "gold": (GOLD, "#FF9D33"),
    "epic": ("#B46CF5", "#7038C2"),
}


def round_shield(p):
    p.solid(oval(64, 64, 56), GOLD, 5)
    p.flat(oval(64, 64, 43), BLUE, p.outline * 0.6)
    for angle in range(30, 390, 60):
        p.dot(*polar(64, 64, 31, angle), 5.5, CREAM)
    p.solid(oval(64, 64, 16), STEEL)


WARRIORS = {"swordsman": (icons.sword, BLUE), "archer": (icons.bow, "#9BE07C"), "guardian": (round_shield, "#7A5AC8")}


def battery(p):
    p.flat(rect(48, 6, 32, 18, 6), STEEL)
    p.solid(rect(26, 18, 76, 104, 16), "#3DBB6A", 8)
    with p.pen(p.outline * 0.7):
        p.put_icon(icons.energy, 63, 70, 80)


def question_mark(p):
    p.rod("M38 42C38 4 94 6 92 42C91 62 64 60 64 80", WHITE, 20)
    p.flat(oval(64, 113, 13), WHITE)


def badged(icon, badge):
    def draw(p):
        p.put_icon(icon, 58, 58, 118)
        with p.pen(p.outline * 0.85):
            p.put_icon(badge, 97, 97, 64)

    return draw


ATTRIBUTES = {
    "health": icons.heart,
    "attack": icons.sword,
    "speed": icons.speed,
    "defence": icons.shield,
    "coin_per_kill": badged(icons.coin, icons.skull),
    "xp_per_kill": badged(icons.xp, icons.skull),
    "energy_per_second": badged(icons.energy, icons.clock),
    "castle_health": badged(icons.castle, icons.heart),
    "energy_max_limitation": battery,
}


def strike(icon):
    def draw(p):
        p.flat(star(64, 64, 70, 46, 9, r=3), "#FFF6C4", p.outline * 0.6)
        p.fill(star(64, 64, 52, 34, 9, r=3), GOLD)
        p.put_icon(icon, 64, 64, 110 if icon is round_shield else 128)

    return draw


def card(p, rarity, subject):
    frame, face = RARITIES[rarity]
    rank = list(RARITIES).index(rarity)
    p.solid(rect(3, 3, 194, 254, 26), frame, 7)
    window = rect(17, 17, 166, 200, 15)
    p.fill(window, face)
    for angle in range(0, 360, 36):
        ray = poly(100, 120, *polar(100, 120, 200, angle - 9), *polar(100, 120, 200, angle + 9))
        p.fill(window & ray, light(face, 0.2))
    p.dot(100, 120, 66, light(face, 0.5), 0.75)
    p.line(window, width=4)
    for x, y, radius in ((38, 42, 13), (164, 196, 11), (34, 192, 8))[:rank]:
        p.sparkle(x, y, radius)
    p.put_icon(subject, 100, 120, 132)
    p.flat(path("M34 217L44 204H156L166 217L156 244H44Z"), shade(frame, 0.45), 4)
    for index in range(rank + 1):
        p.fill(star(100 + (index - rank / 2) * 27, 225, 14, 7, r=2), light(frame, 0.75))


def emblem(p, icon, color):
    p.flat(oval(32, 32, 29.5), CREAM, 4)
    p.dot(32, 32, 24, color)
    p.put_icon(icon, 32, 32, 42 if icon is round_shield else 50)


def subjects():
    """Whose card it is goes unsaid here, since the game pins the warrior's emblem to its corner."""
    for warrior, (weapon, _) in WARRIORS.items():
        yield f"health_{warrior}", icons.heart
        yield f"attack_{warrior}", strike(weapon)
        yield f"speed_{warrior}", icons.speed
    yield "defence_all", icons.shield
    for name in ("coin_per_kill", "xp_per_kill", "energy_per_second", "castle_health", "energy_max_limitation"):
        yield name, ATTRIBUTES[name]
    yield "random", question_mark


def pictures():
    for name, subject in subjects():
        for rarity in RARITIES:
            yield f"{name}_{rarity}", drawn(card, 200, 260, rarity, subject)
    for warrior, (icon, color) in WARRIORS.items():
        yield f"emblem_{warrior}", drawn(emblem, 64, 64, icon, color, outline=2.5)
    for name, icon in ATTRIBUTES.items():
        yield f"attribute_{name}", drawn(lambda p: p.put_icon(icon, 36, 36, 70), 72, 72, outline=3.6)
