"""The logo, the application's icon and the picture behind the loading bar."""
import pathlib

import castles
import icons
import landmarks
import props
from kit import AMBER, BLUE, CREAM, GOLD, INK, RED, STEEL, WHITE, WOOD, drawn, shade
from landscape import clouds, hills, mountain, patch, place, sky, skyline, stars, strew, treeline, tuft
from shapes import path, polar, poly, rect

WARRIORS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "warriors"
LETTER_HEIGHT = 160


def letters():
    """The word's letters, each with its top left corner at the origin."""
    return (
        poly(0, 0, 102, 0, 102, 36, 52, 118, 104, 118, 104, 160, -2, 160, -2, 124, 48, 42, 0, 42, r=7),
        poly(0, 0, 82, 0, 82, 40, 38, 40, 38, 61, 74, 61, 74, 98, 38, 98, 38, 120, 84, 120, 84, 160, 0, 160, r=7),
        poly(
            0,
            0,
            38,
            0,
            62,
            58,
            86,
            0,
            124,
            0,
            124,
            160,
            87,
            160,
            87,
            84,
            72,
            122,
            52,
            122,
            37,
            84,
            37,
            160,
            0,
            160,
            r=7,
        ),
        path("M0 7Q0 0 7 0H48C98 0 102 58 76 76C108 90 104 160 52 160H7Q0 160 0 153Z")
        - path("M37 34H44C60 34 60 62 44 62H37Z")
        - path("M37 94H46C64 94 64 126 46 126H37Z"),
        path(
            "M0 7Q0 0 7 0H48C102 0 106 78 74 96L97 152Q100 160 92 160H64Q59 160 57 154L42 108H37V153Q37 160 30 160H7"
            "Q0 160 0 153Z"
        )
        - path("M37 36H44C63 36 63 72 44 72H37Z"),
        rect(0, -2, 106, 164, 52) - rect(38, 38, 30, 84, 15),
        poly(0, 0, 39, 0, 39, 118, 78, 118, 78, 160, 0, 160, r=7),
        poly(0, 0, 100, 0, 100, 42, 70, 42, 70, 160, 30, 160, 30, 42, 0, 42, r=7),
    )


def gilded(p, letter):
    p.fill(letter, p.vertical(10, LETTER_HEIGHT, "#FFF08A", GOLD, "#FF9A24"))
    p.fill(letter - letter.moved(4, 7), "#FFFBDD")
    p.fill(letter - letter.moved(-4, -7), "#EE7F1A")
    p.line(letter, width=5)


def lettering(p, placed, plate):
    """Raised golden letters, given as (shape, x, y, scale, turn), on a red plate."""
    p.flat(plate.moved(0, 16), shade(RED, 0.4))
    p.solid(plate, RED, 5)
    for letter, x, y, scale, turn in placed:
        with p.at(x, y, scale, turn, pivot=(letter.size[0] // 2, LETTER_HEIGHT // 2)):
            for drop in (14, 7, 0):
                p.flat(letter.moved(0, drop), INK, 12)
    for letter, x, y, scale, turn in placed:
        with p.at(x, y, scale, turn, pivot=(letter.size[0] // 2, LETTER_HEIGHT // 2)):
            for drop in (14, 7):
                p.fill(letter.moved(0, drop), "#B9500F")
            gilded(p, letter)


def club(p):
    for x, y, side in ((-34, -214, -1), (36, -190, 1), (-28, -160, -1), (30, -240, 1)):
        p.flat(poly(x - side * 8, y - 15, x + side * 26, y - 4, x - side * 8, y + 15, r=3), CREAM)
    p.solid(path("M-13 60C-10 -80 -44 -170 -40 -230C-36 -282 36 -282 40 -230C44 -170 10 -80 13 60Z"), WOOD, 12)
    p.line("M-10 -232Q-16 -206 -8 -186M12 -170L8 -136", shade(WOOD, 0.35), 5)


def plasma_blade(p):
    p.flat(poly(0, -290, 30, -240, 22, -40, -22, -40, -30, -240, r=8), "#3FDDF7")
    p.fill(poly(0, -262, 13, -234, 8, -40, -8, -40, -13, -234, r=5), WHITE)
    p.solid(rect(-40, -60, 80, 30, 12), STEEL)


def crest(p):
    p.put(club, -22, 62, 1, turn=-61)
    p.put(plasma_blade, 22, 62, 1, turn=61)
    shield = path("M0 -116Q44 -88 98 -90C102 0 76 70 0 112C-76 70 -102 0 -98 -90Q-44 -88 0 -116Z")
    p.solid(shield, STEEL, 8)
    face = path("M0 -92Q36 -72 78 -71C78 0 56 54 0 88C-56 54 -78 0 -78 -71Q-36 -72 0 -92Z")
    p.fill(face, BLUE)
    p.fill(face & rect(0, -120, 120, 240), shade(BLUE))
    p.line(face, width=4)
    with p.pen(5):
        p.put_icon(icons.eras, 0, -22, 98)


def logo(p):
    p.put(crest, 450, 124)
    shapes = letters()
    scales = (1.04, 0.96, 0.96, 0.96, 0.96, 0.96, 0.96, 1.02)
    gaps = (10, 9, 10, 8, 5, 9, -16, 0)
    x = 450 - sum(shape.size[0] * scale + gap for shape, scale, gap in zip(shapes, scales, gaps)) / 2
    placed = []
    for shape, scale, gap in zip(shapes, scales, gaps):
        width = shape.size[0] * scale
        offset = (x + width / 2 - 450) / 400
        placed.append((shape, x + width / 2, 252 + offset**2 * 22, scale, offset * 3.5))
        x += width + gap
    lettering(
        p,
        placed,
        path(
            "M8 196Q6 174 28 172Q450 130 872 172Q894 174 892 196L882 376Q880 398 858 395"
            "Q450 348 42 395Q20 398 18 376Z"
        ),
    )
    for x, y, radius in ((50, 204, 22), (566, 190, 16), (846, 250, 14)):
        p.sparkle(x, y, radius)


def app_icon(p):
    tile = rect(4, 4, 248, 248, 54)
    p.fill(tile, AMBER)
    for angle in range(0, 360, 30):
        p.fill(tile & poly(128, 128, *polar(128, 128, 220, angle - 7), *polar(128, 128, 220, angle + 8)), "#FFD86B")
    p.line(tile, width=7)
    warrior(p, "stone_age/swordsman", 130, 242, 1.14)


def warrior(p, name, x, y, scale):
    """Stands a warrior's card picture on the ground at (x, y)."""
    p.shadow(x - 8 * scale, y - 8 * scale, 56 * scale)
    with p.at(x, y, scale, pivot=(100, 200)):
        p.include((WARRIORS / name / "card.svg").read_text())


def castle(p, draw, x, y, scale, ink):
    with p.pen(2 + scale * 3, ink), p.at(x, y, scale, pivot=(200, 420)):
        castles.standing(p, draw)


def backdrop(p):
    """A road that climbs from the cave to the stars. The logo goes in the sky, the loading bar on the dark bank."""
    sky(p, "#272A78", "#4A6FD0", "#7CCBF2", "#FFEBC0", top=260, bottom=1320)
    stars(p, 50, 700)
    p.put(landmarks.ringed_planet, 1090, 400, 0.5)
    clouds(p, (240, 960, 1.1), (1290, 980, 1.1), (640, 1040, 0.6))
    with p.at(0, 230):
        skyline(p, "#A9BCE6", ("#E4F2FC",), 110, 260, left=860)
    mountain(p, 60, 1060, 300, "#AFC6DC", WHITE, base=1300)
    mountain(p, 640, 1130, 240, "#B9CFDF", base=1300)
    p.put(landmarks.volcano, 330, 1290, 0.66)
    p.put(landmarks.rocket, 800, 1020, 0.6, turn=20)
    p.line("M797 1028Q776 1100 720 1170", WHITE, 10, 0.8)

    hills(p, "#A8D6A4", (1300, 1290, 1280, 1220, 1190, 1250), 1480, rim="#C4E6BA")
    p.fill(
        path(
            "M600 1430C640 1330 880 1330 980 1290Q1040 1262 1080 1232H1120Q1090 1290 1010 1316C900 1350 760 1360 740 1440Z"
        ),
        "#EFE4BE",
    )
    castle(p, castles.robot_age, 1100, 1246, 0.56, "#4A5578")
    castle(p, castles.modern_age, 860, 1300, 0.46, "#4A5560")

    hills(p, "#A9D67E", (1370, 1350, 1410, 1430, 1400, 1420), 1640, rim="#C6E69A")
    p.fill(
        path(
            "M630 1408H740C640 1450 640 1480 820 1490Q960 1500 1090 1600H820C780 1550 540 1560 530 1490Q530 1440 630 1408Z"
        ),
        "#EFD8A0",
    )
    castle(p, castles.renaissance_age, 520, 1440, 0.64, "#4A3C34")
    place(p, props.far_cypress, ((350, 1420, 0.8), (300, 1410, 0.6), (740, 1470, 0.5)), "#5E9868")
    castle(p, castles.samurai_age, 1130, 1530, 0.62, "#4A3C34")
    place(p, props.far_tree, ((1310, 1540, 1.2), (950, 1480, 0.7), (1410, 1520, 0.9)), "#F7ADCB", "#8F6C6C")

    hills(p, "#93CC60", (1530, 1500, 1580, 1590, 1570, 1600), 1960, rim="#B4E07C")
    strew(p, tuft, 22, 1610, 1900, "#78B54C")
    p.fill(
        path("M796 1578L1050 1574C1380 1740 1160 1880 640 1884Q260 1870 290 1690L440 1670C600 1720 900 1690 810 1582Z"),
        "#EFD69A",
    )
    castle(p, castles.stone_age, 320, 1690, 0.8, INK)
    for name, x, y, scale in (
        ("space_age/guardian", 1110, 1806, 1.25),
        ("modern_age/archer", 906, 1856, 1.2),
        ("spartan_age/guardian", 686, 1868, 1.4),
        ("stone_age/swordsman", 466, 1866, 1.3),
    ):
        warrior(p, name, x, y, scale)

    hills(p, "#4E9E52", (1870, 1880, 1930, 1930, 1870, 1850), 2040, rim="#67B45C")
    with p.pen(4, "#24482F"):
        place(p, props.fern, ((210, 1960, 1.2), (40, 1930, 1.1), (1260, 1950, -1.25)), "#3FA052")
        place(p, props.rock, ((1390, 1930, 1),), "#B3A496")
    hills(p, "#2F7548", (1960, 1940, 1990, 1990, 1940, 1950), p.height)
    treeline(p, "#2F7548", 1990, 30, bottom=2030)
    treeline(p, "#286841", 2330, 60, bottom=p.height)
    strew(p, patch, 5, 2060, 2240, "#2B6F46", scale=1.8)


def pictures():
    yield "logo", drawn(logo, 900, 420, outline=6)
    yield "icon", drawn(app_icon, 256, 256)
    yield "backdrop", drawn(backdrop, 1440, 2520)
