"""The battlefield of each era: 1080x2520, with the world's origin at (540, 1350).

Landmarks stay within y 560..1050, which every screen shows, and right of the castle. Feet walk in y 1140..1560,
where the ground is pale and flat. Outlined props begin below that.
"""
import castles
import landmarks
import props
from kit import WHITE, drawn, light, shade
from landscape import (
    HORIZON,
    beam,
    below,
    birds,
    clouds,
    curve,
    dirt_road,
    foreground,
    gleam,
    ground,
    hills,
    mountain,
    patch,
    paving,
    pebbles,
    place,
    pond,
    puffs,
    ripple,
    road,
    sky,
    skyline,
    stars,
    strew,
    sun,
    treeline,
    tuft,
)
from shapes import arch, oval, path, poly, rect

HIGH_CLOUDS = ((210, 180, 1.3), (860, 270, 1.05))
CYAN, MAGENTA = "#5FF2FF", "#FF6FCB"


def verge_tufts(p, color):
    strew(p, tuft, 9, 1090, 1175, color, scale=0.7)
    strew(p, tuft, 6, 1545, 1610, color, scale=0.9)


def meadow(p, color, *flowers):
    foreground(p, color)
    strew(p, tuft, 26, 1700, 2510, shade(color, 0.24), scale=1.2)
    for index, petals in enumerate(flowers):
        strew(p, props.flower, 9 + index, 1700 + index * 30, 2500, petals)


def stone_age(p):
    sky(p, "#63C3EA", "#A8E0EA", "#FFEBBE")
    sun(p, 200, 690, 54)
    clouds(p, *HIGH_CLOUDS, (400, 650, 0.7), (60, 820, 0.6), (1030, 790, 0.6))
    mountain(p, 150, 810, 280, "#AFC6D2")
    mountain(p, 400, 860, 220, "#B9CFD3")
    mountain(p, 1030, 830, 240, "#AFC6D2")
    p.put(landmarks.volcano, 700, 1030, 1.05)
    birds(p, 440, 750, "#8A7C98")
    treeline(p, "#8FCB96", 1000, 34)
    p.put(landmarks.long_neck, 930, 1040, 0.95, "#5FB0A6", flip=True)
    treeline(p, "#6FB877", 1040, 24)
    ground(p, "#B0D871")
    place(p, props.far_palm, ((420, 1070, 0.95), (490, 1062, -0.7), (1050, 1078, -1.05), (20, 1060, 1.1)), "#55A565")
    dirt_road(p, "#EBD49A")
    for step in range(5):
        with p.at(520 + step * 110, 1400 - step * 18 + step % 2 * 34):
            p.fill(path("M16 0Q14 -9 0 -9L-18 -15L-9 -4L-28 0L-9 4L-18 15L0 9Q14 9 16 0Z"), "#D9BC80")
    verge_tufts(p, "#8CC257")
    meadow(p, "#7DBE55", "#FFE9A8")
    p.ink = "#2F5232"
    pond(p, 640, 2010, 250, 84, "#63C6E0", "#D9C78C")
    place(p, props.lily, ((560, 2030, 1), (760, 1990, -0.8)))
    place(p, props.rock, ((210, 1730, 0.9), (900, 1990, -0.9), (140, 2330, 1.3)), "#B3A496")
    place(p, props.ribcage, ((610, 1790, 1),))
    place(
        p,
        props.fern,
        ((50, 1800, 1.05), (980, 1770, 1.1), (70, 2130, 1.25), (1000, 2300, 1.4), (480, 2480, 1.3)),
        "#48AC58",
    )
    place(p, props.mushroom, ((310, 1800, 0.9), (356, 1816, 0.6), (720, 2300, 1.2)))
    place(p, props.nest, ((270, 1970, 1.1),))


def wheat_row(p, y, color):
    ears = [(x, y - x * y // 7 % 5 * 6, x * 7 % 13 - 2) for x in range(y % 23 - 20, p.width + 20, 31)]
    crop = "".join(f"M{x} {top + 8}q{lean - 25} -30 {lean} -66q{25 - lean} 36 {-lean} 66" for x, top, lean in ears)
    p.fill(rect(0, y - 30, p.width, 116), shade(color, 0.13))
    p.line("".join(f"M{x} {top}l{-lean / 2} 66" for x, top, lean in ears), color, 5)
    with p.pen(3, shade(color, 0.3)):
        p.flat(path(crop), color)
        p.line(
            "".join(f"M{x + lean * 0.4 - 6} {top - 20}l6 7l6 -7m-11 -15l6 7l6 -7" for x, top, lean in ears), width=2.5
        )


def farm_age(p):
    sky(p, "#5BBBF0", "#A2DCF7", "#EEF8E4")
    sun(p, 880, 670, 62)
    clouds(p, *HIGH_CLOUDS, (170, 700, 0.95), (570, 640, 0.65), (990, 780, 0.7))
    birds(p, 420, 740, "#6F9BC0")
    hills(p, "#A5D3B4", (860, 790, 900, 900, 810, 880), 1000)
    slope = below(p, (960, 900, 930, 850, 870, 940), 1060)
    p.fill(slope, "#B4DA7E")
    for x, color in ((-60, "#F3DC82"), (330, "#9CCF74"), (520, "#F3DC82"), (880, "#E3C078")):
        p.fill(slope & poly(x + 100, 830, x + 220, 830, x + 190, 1070, x - 20, 1070), color)
    p.put(landmarks.windmill, 730, 884, 1.25)
    place(p, props.far_house, ((900, 916, 0.75), (560, 912, -0.55)), "#FBF1DA", "#D98A6A")
    place(p, props.far_tree, ((975, 930, 0.6), (490, 920, 0.5), (90, 940, 0.6), (830, 896, 0.42)), "#78BA6E")
    hills(p, "#F5D468", (1000, 980, 1000, 976, 960, 990), rim="#FBE79A")
    strew(p, tuft, 22, 1000, 1040, "#E2B647", scale=0.7)
    ground(p, "#B5DA70")
    place(p, landmarks.haystack, ((620, 1072, 0.9), (700, 1066, 0.65)))
    p.put(props.far_fence, 760, 1080, 1, 330, "#C79E6C")
    p.put(props.far_fence, 330, 1080, 1, 246, "#C79E6C")
    dirt_road(p, "#EDD3A0")
    p.line(
        "M400 1326Q520 1310 640 1318M700 1318Q860 1296 1000 1304M330 1392Q460 1390 560 1406M630 1410Q800 1408 940 1428",
        "#E4C892",
        9,
    )
    verge_tufts(p, "#92C458")
    meadow(p, "#88C355", WHITE)
    p.ink = "#5C4424"
    place(p, props.fence, ((10, 1740, 1),), 320, "#DDB27A")
    place(p, props.fence, ((900, 1740, 1),), 160, "#DDB27A")
    wheat_row(p, 1830, "#F8DA70")
    place(p, props.scarecrow, ((740, 1850, 1.15),))
    wheat_row(p, 1900, "#F2C850")
    wheat_row(p, 1972, "#E8B43C")
    treeline(p, "#88C355", 2052, 24, bottom=2086)
    place(p, props.wheat, ((560, 2170, 1.15), (670, 2200, 0.95), (400, 2440, 1.3)), "#FBD760")
    place(
        p, props.pumpkin, ((450, 1750, 0.95), (530, 1764, 0.65), (160, 2180, 1.3), (290, 2220, 0.9), (700, 2440, 1.3))
    )
    place(p, props.bush, ((960, 2230, 1.3), (90, 2480, -1.4)), "#58A648", "#F2584B")


def spartan_age(p):
    sky(p, "#4FB2F0", "#8AD0F7", "#D2F0F8", bottom=930)
    sun(p, 250, 670, 56)
    clouds(p, *HIGH_CLOUDS, (520, 700, 0.75), (60, 810, 0.6), (1020, 640, 0.6))
    mountain(p, 130, 830, 200, "#B0CBE2", base=912)
    mountain(p, 350, 866, 130, "#BDD5E6", base=912)
    p.fill(rect(0, 905, 1080, 170), p.vertical(905, 1050, "#4DB0E2", "#7FE0DE"))
    strew(p, ripple, 14, 925, 1025, "#D6F6FA", scale=0.7)
    p.put(props.far_sailboat, 510, 975, 0.95, "#E8806A")
    cliff = poly(640, 1060, 690, 950, 716, 940, 740, 840, 1120, 820, 1120, 1060, r=18)
    p.fill(cliff, "#E6CFA6")
    p.fill(path("M800 850L780 960L810 1060H850L840 950L862 850ZM960 850L950 940L990 1060H1080V850Z"), "#D3B892")
    p.fill(path("M728 856Q730 820 800 818L1080 806V856Q1020 874 980 854Q920 880 870 856Q800 880 728 856Z"), "#A9C67E")
    p.put(props.far_temple, 880, 826, 1.3, "#FFFBF0")
    place(p, props.far_cypress, ((1024, 830, 0.75), (1062, 836, 0.55), (752, 838, 0.45)), "#6FA078")
    birds(p, 590, 790, WHITE)
    p.line(curve(1080, (1040, 1030, 1044, 1034, 1040)), "#FBF3D8", 22)
    ground(p, "#CDD486")
    place(p, props.far_tree, ((700, 1076, 0.8), (790, 1066, 0.6), (1010, 1082, 0.9), (400, 1072, 0.6)), "#93B27C")
    road(p, "#F1E2BA", "#DCC896")
    strew(p, paving, 9, 1260, 1440, "#E6D3A6")
    verge_tufts(p, "#AEBB66")
    meadow(p, "#A6B95F", "#B99AE8", WHITE)
    p.ink = "#4F4F2E"
    place(p, props.column, ((240, 1790, 1), (900, 2200, 1.3)), 170)
    place(p, props.column, ((350, 1770, 0.9), (190, 2440, 1.3)), 90)
    place(p, props.bush, ((50, 1770, 1.1), (1020, 2460, 1.5), (480, 2060, 1)), "#7BA05A")
    place(p, props.tree, ((970, 1850, 1.1), (110, 2150, -1.3)), "#86A868", "#4F4668")
    place(p, props.amphora, ((690, 1790, 1.05), (770, 1812, 0.8), (770, 2230, 1.2)))
    place(p, props.rock, ((520, 1800, 0.6), (560, 2400, 1.1)), "#E0D2B4")


def renaissance_age(p):
    sky(p, "#7DB6EC", "#C9DAF0", "#FFE2B4")
    sun(p, 130, 800, 66, "#FFF2C2")
    clouds(p, *HIGH_CLOUDS, (160, 650, 0.8), (1000, 610, 0.7), (560, 800, 0.5), color="#FFF8EE", underside="#F8DFD2")
    p.put(landmarks.balloon, 430, 670, 0.95)
    hills(p, "#BCC8D6", (900, 830, 930, 880, 810, 870), 1000)
    hills(p, "#B6CE96", (930, 960, 950, 870, 880, 960))
    p.put(landmarks.domed_town, 760, 912, 1.05)
    hills(p, "#CFD784", (990, 930, 970, 1010, 970, 950), rim="#E2E4A0")
    p.line("".join(f"M{x} 990L{x - 50} 1040" for x in range(820, 1140, 36)), "#9DBB6A", 11)
    ground(p, "#B7D27A")
    place(
        p,
        props.far_cypress,
        (
            (400, 1060, 1.1),
            (456, 1052, 0.9),
            (504, 1046, 0.7),
            (544, 1040, 0.52),
            (1040, 1076, 1.3),
            (984, 1066, 0.9),
            (20, 1060, 1.2),
        ),
        "#5E9868",
    )
    road(p, "#E9D7B8", "#D0B994")
    strew(p, paving, 14, 1250, 1450, "#DDC7A4", scale=0.85)
    verge_tufts(p, "#97BB5E")
    meadow(p, "#86B45A", "#F2705C", WHITE)
    p.ink = "#3D4F2E"
    p.fill(path("M480 1830H600Q640 2200 720 2520H360Q440 2200 480 1830Z"), "#DFCBA6")
    p.oval(540, 1812, 230, 74, "#DFCBA6")
    for y in range(1930, 2500, 90):
        p.put(paving, 536, y, 0.9 + (y - 1900) / 900, "#CDB48C", flip=y % 20 == 0)
    place(p, props.fountain, ((540, 1820, 1),))
    place(p, props.cypress, ((60, 1840, 1), (1020, 1840, 1), (130, 2300, 1.3), (950, 2300, 1.3)), "#44854F")
    place(
        p,
        props.bush,
        (
            (200, 1780, 0.9),
            (880, 1780, -0.9),
            (310, 2040, 1.05),
            (770, 2040, -1.05),
            (220, 2480, 1.3),
            (860, 2480, -1.3),
        ),
        "#569C4E",
        "#FF8FA6",
    )


def modern_age(p):
    sky(p, "#66B8EE", "#ADDAF5", "#EDF4F2")
    clouds(p, *HIGH_CLOUDS, (130, 730, 0.85), (960, 590, 0.6))
    p.line("M60 640Q220 630 372 596", WHITE, 7, 0.6)
    with p.at(410, 588, turn=-13):
        p.fill(path("M-40 -4L-46 -22H-36L-24 -6H30Q50 0 30 7H8L-14 26H-24L-12 7H-36Z"), WHITE)
    skyline(p, "#BBD6EA", (), 150, 340)
    skyline(p, "#97B9DA", ("#D9EEFA", "#EAF4F8"), 130, 410, left=430)
    treeline(p, "#8FC192", 1026, 26)
    place(p, props.far_house, ((560, 1046, 0.85), (680, 1044, -0.75), (860, 1046, 0.85)), "#F3EBDC", "#CF8F80")
    p.put(landmarks.water_tower, 990, 1046, 1.05)
    p.put(landmarks.pylon, 420, 1046, 1.05, "#8C9CB0")
    p.line("M0 850Q190 930 376 878M0 820Q190 900 386 848", "#8C9CB0", 2.5)
    ground(p, "#B3D185")
    verge_tufts(p, "#93BA68")
    p.fill(rect(0, 1176, 1080, 26), "#E6E4DC")
    p.fill(rect(0, 1200, 1080, 330), "#BFC2C8")
    p.fill(rect(0, 1200, 1080, 9), "#A5A9B3")
    p.fill(rect(0, 1528, 1080, 28), "#E6E4DC")
    p.line("".join(f"M{x} 1178V1198M{x + 30} 1531V1553" for x in range(40, 1080, 90)), "#CBC8BE", 3)
    strew(p, patch, 6, 1250, 1480, "#C8CBD0")
    p.line("M0 1230H1080M0 1504H1080", "#E9EAEA", 6)
    p.fill(path("".join(f"M{x} 1360h90v12h-90z" for x in range(20, 1080, 160))), "#F7E7A4")
    p.line("M640 1440L676 1428L690 1448L730 1442M900 1270L930 1284L966 1276", "#A9ADB6", 4)
    p.oval(500, 1290, 36, 13, "#ADB0B9")
    apron = poly(-30, 1150, 350, 1150, 400, 1378, -30, 1378, r=24)
    p.fill(apron, "#DAD9D2")
    p.line(apron, "#F0D878", 7)
    for x in (500, 780, 1070):
        p.line(f"M{x} 1150V1020Q{x} 1000 {x - 30} 1000", "#8494A8", 7)
        p.fill(rect(x - 54, 995, 34, 14, 7), "#FFF6CC")
    meadow(p, "#86B062", "#FFE66B")
    p.ink = "#39423F"
    p.fill(poly(-20, 1880, 1100, 1850, 1100, 2130, -20, 2160), "#9A9EA8")
    p.line("M0 1880L1080 1850M0 2160L1080 2130", "#D9D8D2", 14)
    p.line("".join(f"M{x} 1920L{x - 50} 2090" for x in range(90, 1200, 310)), "#E4E5E6", 7)
    place(p, props.barrier, ((190, 1770, 1.05),))
    place(p, props.cone, ((370, 1776, 0.95), (450, 1750, 0.8), (540, 2060, 1.1)))
    place(p, props.tyres, ((740, 1780, 0.95), (300, 2420, 1.3)))
    place(p, props.bush, ((1020, 1770, 1.1), (70, 2330, 1.4), (900, 2450, -1.5)), "#5E9A50")
    place(p, props.barrel, ((860, 1790, 1),), "#E0A23C", "#A8701F")
    place(p, props.car, ((220, 2050, 1),), "#F5C443")
    place(p, props.car, ((830, 2030, -1),), "#5CC2B0")


def space_age(p):
    sky(p, "#191A4A", "#33307A", "#7458AE")
    stars(p, 70, 960)
    p.put(landmarks.ringed_planet, 730, 745)
    p.dot(190, 690, 48, "#62B4F0")
    p.fill(
        oval(190, 690, 48) & path("M150 660Q190 640 196 672Q176 690 196 706Q186 736 166 704Q140 700 150 660Z"),
        "#8EDC96",
    )
    p.fill(oval(190, 690, 48) - oval(178, 678, 50), "#252466", 0.45)
    p.line("M320 330L440 270", "#B9B4F0", 4, 0.6)
    p.sparkle(320, 330, 18)
    for x, top, half in ((90, 860, 240), (400, 920, 200), (1030, 880, 230), (740, 970, 200)):
        mountain(p, x, top, half, "#8E88C2")
    hills(p, "#ABA7D2", (1010, 980, 1030, 1010, 990, 1020))
    p.put(landmarks.rocket, 930, 1040, 0.9)
    for x, size in ((520, 110), (620, 70)):
        p.fill(arch(x, 1046, size, size * 0.6), "#D3EBFA")
        p.line(f"M{x - size * 0.28} 1030H{x + size * 0.28}", "#7FB8E8", 7)
    ground(p, "#C9C7DF")
    road(p, "#DCDAEA", "#BDBAD6")
    p.line(
        "".join(f"M{x} {y + x * lean}v12" for x in range(330, 1080, 22) for y, lean in ((1330, -0.03), (1380, 0.03))),
        "#CDCAE0",
        7,
    )
    place(
        p,
        props.crater,
        ((470, 1130, 0.7), (780, 1110, 0.5), (1000, 1130, 0.62), (130, 1520, 0.9), (420, 1570, 0.55), (930, 1580, 0.6)),
        "#C9C7DF",
    )
    strew(p, pebbles, 12, 1200, 1520, "#BDBAD6")
    foreground(p, "#9893C0")
    strew(p, pebbles, 20, 1700, 2500, "#7872A8", scale=1.3)
    p.ink = "#37335F"
    place(p, props.crater, ((400, 1780, 1.4), (760, 2020, 2.2), (260, 2330, 2)), "#9893C0")
    place(p, props.crystals, ((90, 1780, 1.15), (980, 2300, 1.6), (420, 2060, 0.8)), "#3FD2E8")
    place(p, props.crystals, ((190, 1800, 0.65), (1010, 1760, 0.95), (620, 2470, 1.2)), "#E07BE8")
    place(p, props.rover, ((740, 1800, -1),))
    place(p, props.rock, ((120, 2060, 1.2), (840, 2320, -0.8)), "#ADA8D0")


def neolithic_age(p):
    sky(p, "#5887CC", "#94C0E8", "#FCE6DC")
    stars(p, 22, 560)
    for color, top, heights in (
        ("#9CFAD0", 90, (700, 560, 760, 640, 520, 640)),
        ("#E2C2FA", 60, (420, 300, 460, 480, 280, 340)),
    ):
        for share in (1, 0.55, 0.2):
            ribbon = below(p, [y - top * share for y in heights], 900) - below(p, heights, 910).moved(-1, 0)
            p.fill(ribbon, color, 0.22)
    sun(p, 470, 900, 50, "#FFF6E0")
    for x, top, half in ((170, 740, 330), (1010, 760, 280), (730, 680, 330)):
        mountain(p, x, top, half, "#9DB4D8", "#FBFDFF")
    hills(p, "#D5E5F4", (990, 950, 1010, 1000, 960, 990), rim="#F3F9FE")
    place(
        p,
        props.far_pine,
        (
            (400, 1030, 0.7),
            (450, 1040, 0.95),
            (510, 1036, 0.6),
            (1000, 1030, 0.85),
            (1056, 1040, 1.15),
            (950, 1036, 0.6),
            (20, 1036, 1),
        ),
        "#6F9FA8",
    )
    place(p, landmarks.mammoth, ((790, 1030, -0.85), (670, 1032, -0.5)), "#A88E8C")
    ground(p, "#EDF4FA")
    road(p, "#D8E3EE", "#C0D2E6")
    strew(p, patch, 5, 1250, 1480, "#EDF1F2", scale=0.7)
    strew(p, pebbles, 12, 1260, 1460, "#BCCBDD")
    verge_tufts(p, "#C7B68A")
    foreground(p, "#C9DDF0", deep="#B5CEE8")
    strew(p, patch, 6, 1720, 2480, "#E6F0FA", scale=0.9)
    strew(p, tuft, 20, 1700, 2500, "#AE9A6E", scale=1.1)
    p.ink = "#41536E"
    pond(p, 570, 1940, 270, 100, "#A5DFF4", "#F3F9FE", gleam)
    p.flat(oval(690, 1960, 40, 15), "#3F8FC4", 3)
    p.line("M716 1860L692 1958", width=3)
    p.rod("M784 1956L716 1860", "#B0733C", 5)
    p.line("M470 1900L520 1936L590 1924L646 1950M520 1936L506 1990", WHITE, 4)
    place(p, props.pine, ((70, 1840, 1), (1010, 1820, 0.9), (960, 2330, 1.4), (130, 2460, 1.4)), "#4C8C80")
    place(p, props.hide_tent, ((280, 1800, 0.95), (600, 2500, 1.3)))
    place(p, props.tusks, ((170, 2060, 1.05),))
    place(p, props.bush, ((850, 1780, 0.75), (480, 2190, 1)), "#6E9C84", "#E8504A")
    place(p, props.rock, ((560, 1760, 0.65), (900, 2050, -0.8)), "#A3ADBC")


def bronze_age(p):
    sky(p, "#62C0DC", "#BFE4D8", "#FFE0A0")
    sun(p, 420, 700, 80)
    clouds(p, *HIGH_CLOUDS, (950, 660, 0.65), (90, 760, 0.55), color="#FFFBEE", underside="#F5EBD2")
    hills(p, "#F3CF9C", (900, 840, 940, 910, 860, 900), 990)
    place(p, landmarks.pyramid, ((960, 940, 0.8), (740, 950, 1.3)), "#F9DDA2")
    hills(p, "#EEBF7E", (950, 900, 960, 930, 970, 930), 1010, rim="#F9DCA6")
    place(p, landmarks.camel, ((430, 946, 0.62), (510, 946, 0.55)), "#B9865C")
    hills(p, "#9CC77C", (984, 976, 990, 980, 984), 1010)
    hills(p, "#6CC8DC", (996, 988, 1002, 992, 996))
    strew(p, ripple, 8, 1004, 1030, "#D6F6FA", scale=0.6)
    p.put(props.far_sailboat, 840, 1024, 0.6, "#F0C068")
    p.line(curve(1080, (1046, 1036, 1050, 1040, 1046)), "#9CC77C", 20)
    ground(p, "#F3D898", (1054, 1046, 1058, 1050, 1054))
    place(
        p,
        props.far_palm,
        ((600, 1076, 0.9), (660, 1068, -0.62), (1040, 1084, -1.1), (980, 1072, 0.7), (16, 1070, 1)),
        "#6BAE6C",
    )
    dirt_road(p, "#FAE8BC")
    strew(p, ripple, 8, 1100, 1180, "#E6C47E")
    strew(p, ripple, 5, 1550, 1610, "#E6C47E", scale=1.2)
    foreground(p, "#E8BC72")
    strew(p, ripple, 16, 1700, 2500, "#CF9A50", scale=1.4)
    p.ink = "#6B4A28"
    banks = (1850, 1800, 1900, 1930, 1850, 1870)
    p.line(curve(1080, [y + 90 for y in banks]), "#8FC064", 240)
    p.line(curve(1080, [y + 90 for y in banks]), "#4FBAD8", 180)
    p.line(curve(1080, [y + 100 for y in banks]), "#6CCBE2", 110)
    strew(p, ripple, 9, 1935, 2000, "#D6F6FA")
    place(p, props.lily, ((330, 1960, 1.1), (800, 2000, -1)))
    place(p, props.palm, ((70, 1830, 1), (980, 2400, -1.4)))
    place(
        p,
        props.reeds,
        ((250, 1842, 0.9), (700, 1896, 1), (1030, 1858, 1.2), (150, 2060, 1.2), (560, 2120, 1.1)),
        "#6BB356",
    )
    place(p, props.amphora, ((840, 1790, 1.05), (916, 1800, 0.75), (330, 2380, 1.3)), "#C9814A")
    place(p, props.rock, ((480, 1790, 0.8), (150, 2400, 1.3), (700, 2470, -0.9)), "#D9A878")


def samurai_age(p):
    sky(p, "#8FC0F0", "#DCD6F2", "#FFE0D8")
    sun(p, 420, 720, 84, "#FFA89A")
    p.put(landmarks.snowy_cone, 720, 1000, 1.08)
    clouds(p, *HIGH_CLOUDS, (130, 680, 0.7), (980, 830, 0.8), (450, 850, 0.7), color="#FFF8FA", underside="#F6E0EC")
    birds(p, 900, 640, WHITE)
    hills(p, "#A9CDBA", (940, 890, 990, 990, 940, 950))
    treeline(p, "#F6CBDD", 1020, 30)
    ground(p, "#BADB8E")
    p.put(landmarks.shrine_gate, 720, 1072, 1.05)
    place(
        p,
        props.far_tree,
        ((430, 1074, 1.15), (550, 1062, 0.8), (890, 1066, 0.9), (1020, 1084, 1.45), (20, 1066, 1.3)),
        "#F7ADCB",
        "#8F6C6C",
    )
    road(p, "#EEE3CC", "#D6C8AA")
    strew(p, paving, 6, 1270, 1430, "#E0D3B8")
    verge_tufts(p, "#9AC470")
    strew(p, props.petal, 34, 600, 1620, "#F9B6D0")
    meadow(p, "#86BC6C")
    p.ink = "#4B4044"
    brook = path(
        "M470 1716L630 1706C600 1800 640 1860 800 1890Q960 1916 1120 1880V2090C900 2130 760 2080 600 2100"
        "C400 2120 260 2040 310 1950C350 1880 470 1850 470 1716Z"
    )
    p.line(brook, "#C9C6B8", 34)
    p.fill(brook, "#6CC2DA")
    p.fill(brook - brook.moved(0, 18), "#58A8CC")
    place(p, ripple, ((540, 1860, 1), (520, 2050, 1), (820, 2030, 1.1), (990, 1960, 1)), "#D6F6FA")
    place(p, props.koi, ((470, 1930, 1), (640, 1990, -0.9)), "#FF8434")
    place(p, props.lily, ((390, 1990, 1), (710, 1936, -0.9)))
    place(p, props.rock, ((520, 1716, 1.15), (616, 1726, -0.6), (450, 1732, 0.45)), "#B7B6B4")
    place(p, props.footbridge, ((536, 1846, 1.1),))
    place(p, props.tree, ((80, 1850, 1.1), (950, 2470, -1.5)), "#F9A9C6", "#FFE6F0", "#7A5650")
    place(p, props.stone_lantern, ((880, 1800, 1), (240, 2280, 1.3)))
    place(p, props.bamboo, ((1020, 1860, 1), (70, 2400, 1.4)), "#7CC05A")
    place(p, props.rock, ((190, 2020, 0.7), (500, 2420, 1.1)), "#B7B6B4")
    strew(p, props.petal, 30, 1680, 2500, "#FCC9DD", scale=1.2)


def courses(p, tops, length, color):
    """The joints between rows of slabs, each row set half a slab along."""
    joints = (
        f"M0 {y}H1080" + "".join(f"M{x} {y}v{tops.step}" for x in range(row % 2 * length // 2, 1080, length))
        for row, y in enumerate(tops)
    )
    p.line("".join(joints), color, 3)


def cobbles(p, top, bottom, colors):
    """Each stone is one short, thick stroke."""
    stones = [
        (x + row % 2 * 36, y + 16) for row, y in enumerate(range(top, bottom, 32)) for x in range(-30, 1080, 72)
    ]
    for index, color in enumerate(colors):
        p.line("".join(f"M{x} {y}h39" for x, y in stones if (x * y) % 7 % len(colors) == index), color, 25)


def street_lamp(p, x, base):
    iron = "#6E7890"
    p.oval(x, base, 26, 7, "#B3A48F")
    p.line(f"M{x} {base - 4}v-124", iron, 8)
    p.line(f"M{x} {base - 6}v-20", iron, 17)
    top = base - 168
    p.fill(poly(x - 19, top, x + 19, top, x + 12, top + 40, x - 12, top + 40, r=3), iron)
    p.fill(poly(x - 13, top + 5, x + 13, top + 5, x + 8, top + 34, x - 8, top + 34), "#FFEDB0")
    p.fill(poly(x - 25, top + 2, x, top - 20, x + 25, top + 2, r=3), iron)


def bunting(p, left, right, y):
    sag = 44
    p.line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", "#8A8494", 3)
    for index in range(1, 8):
        along = index / 8
        x, top = left + (right - left) * along, y + 4 * sag * along * (1 - along)
        p.fill(poly(x - 13, top, x + 13, top, x, top + 30, r=2), ("#EE9484", WHITE, "#7FAEE6")[index % 3])


def british_age(p):
    sky(p, "#66A5DC", "#9CC8EA", "#CFE6EE", bottom=940)
    clouds(p, *HIGH_CLOUDS, (180, 700, 1.1), (640, 620, 0.7), underside="#D5E0EE")
    hills(p, "#B2CBC4", (850, 820, 900, 930, 930, 930), 940)
    place(
        p, props.far_house, ((40, 912, 0.7), (120, 916, 0.9), (210, 916, 0.7), (290, 920, 0.55)), "#DDB4A4", "#8C98B0"
    )
    p.fill(rect(0, 916, 1080, 170), p.vertical(916, 1060, "#69A9CF", "#86C8D6"))
    strew(p, ripple, 14, 935, 1040, "#D6F0F6", scale=0.7)
    p.put(landmarks.lighthouse, 985, 950, 1.05)
    place(p, props.far_ship, ((800, 934, -0.4), (540, 1016, 1.25)), "#86665A")
    birds(p, 370, 690, WHITE)
    p.fill(rect(0, 1060, 1080, 640), "#D5C3A8")
    courses(p, range(1082, 1660, 44), 124, "#C4B093")
    p.fill(rect(0, 1056, 1080, 26), "#B5AEA4")
    p.line("".join(f"M{x} 1058V1080" for x in range(30, 1080, 76)), "#9B968F", 3)
    p.line("".join(f"M{x} 1030Q{x + 70} 1062 {x + 140} 1030" for x in range(380, 1080, 140)), "#CDB588", 5)
    p.line("".join(f"M{x} 1062V1026" for x in range(380, 1100, 140)), "#737C90", 15)
    p.fill(rect(0, 1190, 1080, 360), "#B3A48F")
    p.fill(rect(0, 1206, 1080, 330), "#DDD6CB")
    cobbles(p, 1210, 1530, ("#E9E3D8", "#E5DFD6", "#EBE1D0"))
    for x in (470, 760, 1040):
        street_lamp(p, x, 1150)
    for left, right in ((470, 760), (760, 1040)):
        bunting(p, left, right, 1046)
    p.fill(rect(0, 1650, 1080, 200), "#BE925E")
    p.line(
        "".join(f"M0 {y}H1080M{y * 37 % 400} {y}v40M{y * 37 % 400 + 520} {y}v40" for y in range(1690, 1850, 40)),
        "#A0744A",
        4,
    )
    p.fill(rect(0, 1640, 1080, 16), "#A9A196")
    p.fill(rect(0, 1850, 1080, 670), "#4A9CC4")
    p.fill(rect(0, 1850, 1080, 80), "#397FAE")
    hills(p, "#418FBC", (2260, 2220, 2290, 2230, 2270), p.height)
    strew(p, ripple, 24, 1960, 2500, "#A6DCEE", scale=1.3)
    p.ink = "#43352E"
    p.flat(rect(-10, 1842, 1100, 28), "#8F6640")
    for x in range(70, 1080, 235):
        p.oval(x, 1944, 40, 10, WHITE, 0.5)
        p.solid(rect(x - 20, 1820, 40, 126, 12), "#8F6640", 7)
        p.line(f"M{x - 18} 1882H{x + 18}M{x - 18} 1893H{x + 18}", "#E2C58A", 7)
    place(p, props.crate, ((70, 1780, 1.1), (166, 1786, 0.95), (110, 1700, 0.85)))
    place(p, props.barrel, ((270, 1780, 0.95), (930, 1760, 1), (1010, 1784, 1.05)))
    place(p, props.anchor, ((790, 1780, 1),))
    place(p, props.bollard, ((450, 1790, 1), (630, 1790, 1)))
    place(p, props.rowboat, ((380, 2090, 1.2), (820, 2400, -1.4)))


def worldwar_age(p):
    sky(p, "#7096B8", "#C6C6C0", "#FDD394")
    sun(p, 560, 900, 64, "#FFEFC4")
    clouds(p, *HIGH_CLOUDS, (130, 760, 0.9), (1000, 800, 0.8), color="#DEDAD4", underside="#C2BFC2")
    beam(p, 440, 1000, 640, -108, "#FFFBE6")
    beam(p, 1000, 1000, 640, -118, "#FFFBE6")
    p.put(landmarks.airship, 760, 670, 1.05)
    place(p, landmarks.biplane, ((300, 640, 1), (420, 700, 0.7)), "#77788A")
    puffs(p, "#B9AEA8", (690, 950, 22), (702, 912, 30), (730, 872, 38), (778, 846, 34))
    hills(p, "#B5AE9E", (950, 910, 980, 970, 930, 950))
    place(p, landmarks.ruin, ((900, 1000, 1), (450, 1004, -0.5)), "#9C9290")
    hills(p, "#A5A07E", (1010, 990, 1020, 990, 1010, 1000))
    place(p, props.dead_tree, ((620, 1030, 0.75), (1050, 1040, -0.95), (740, 1020, -0.45), (20, 1030, 1)), "#80746C")
    ground(p, "#BDB788")
    p.put(props.wire, 380, 1090, 0.7, 1020, "#837E78", "#8F7C66")
    dirt_road(p, "#D9C7A2")
    p.line(
        "".join(f"M{x} {y + x * lean}v14" for x in range(330, 1080, 24) for y, lean in ((1320, -0.03), (1390, 0.03))),
        "#CBB790",
        8,
    )
    place(p, props.crater, ((560, 1150, 0.7), (900, 1134, 0.55), (150, 1530, 0.9), (700, 1580, 0.6)), "#BDB788")
    verge_tufts(p, "#9FA06A")
    foreground(p, "#93905E")
    strew(p, tuft, 20, 1700, 2500, "#6F7444", scale=1.2)
    p.ink = "#43392A"
    p.fill(rect(0, 1850, 1080, 130), "#8A6844")
    p.line("M0 1886H1080M0 1918H1080M0 1950H1080", "#6B4E34", 4)
    p.fill(rect(0, 1974, 1080, 90), "#54422F")
    for x in range(60, 1080, 240):
        p.flat(rect(x, 1850, 24, 134, 3), "#A57E52")
    p.rod("M700 1850L688 2000M760 1850L748 2000M698 1886H756M695 1922H753M692 1958H750", "#C29A62", 7)
    hills(p, "#858455", (2040, 2020, 2050, 2030, 2040), 2090, rim="#A09C68")
    p.put(props.wire, 250, 1750, 1.05, 550, "#4F4A48", "#6B5238")
    place(p, props.tank_trap, ((110, 1760, 1.15), (970, 1750, 1.1), (880, 2300, 1.5)))
    for x, rows in ((-20, (5, 4)), (400, (4,)), (820, (5, 3))):
        p.put(castles.sandbags, x, 1862, 1.3, 0, 0, rows, "#C7B280")
    place(p, props.crate, ((640, 2460, 1.2),), "#7F8C54")
    pond(p, 320, 2300, 150, 50, "#9DB2B0", "#6F6A48")
    place(
        p,
        props.poppy,
        (
            (210, 1780, 1),
            (860, 1776, 0.9),
            (40, 1700, 0.8),
            (90, 2170, 1.1),
            (136, 2190, 0.9),
            (600, 2160, 1.1),
            (700, 2240, 1.2),
            (1010, 2150, 1),
            (200, 2470, 1.4),
            (260, 2490, 1.1),
            (980, 2460, 1.4),
        ),
    )


def robot_age(p):
    sky(p, "#1E1850", "#5A2F8E", "#F07AB4")
    stars(p, 36, 700)
    moon = oval(560, 740, 160)
    p.fill(moon, p.vertical(580, 880, "#FFE9B8", "#FF8FC0"))
    skyline(p, "#8A55B0", (), 150, 300)
    skyline(p, "#4B3D8F", (CYAN, "#FFD98A", "#FF9FDC"), 90, 250)
    for x, top, color in ((850, 660, CYAN), (990, 600, MAGENTA), (90, 680, MAGENTA)):
        p.fill(poly(x - 52, HORIZON, x - 52, top + 50, x - 20, top, x + 52, top, x + 52, HORIZON), "#3A3178")
        p.line(f"M{x - 40} 1040V{top + 54}L{x - 14} {top + 12}H{x + 40}M{x + 24} {top}V{top - 44}", color, 4)
        p.line("".join(f"M{x - 18} {y}H{x + 34}" for y in range(top + 50, 1030, 30)), "#6A5CB8", 9)
    p.put(landmarks.neon_sign, 860, 800, 1, MAGENTA, "M8 -28L-12 2H12L-8 28")
    p.put(landmarks.neon_sign, 1000, 870, 0.85, CYAN, "M-16 -22H16V10H-16ZM-5 -8V-6M5 -8V-6M-12 26H12")
    p.put(landmarks.hover_car, 340, 640, 1, CYAN)
    p.put(landmarks.hover_car, 730, 800, 0.7, "#FFD98A", flip=True)
    p.line("M0 984H1080", "#7F78C8", 14)
    p.line("".join(f"M{x} 990V1050" for x in range(110, 1080, 210)), "#6A62B4", 16)
    p.fill(path("M470 976V940H700Q750 944 764 976Z"), "#DCDCF6")
    p.line("M490 956H700", "#45B8E8", 10)
    p.fill(rect(0, 1046, 1080, 600), "#9C9CD2")
    p.line(
        "".join(f"M{540 + step * 110} 1050L{540 + step * 230} 1640" for step in range(-5, 6))
        + "M0 1090H1080M0 1145H1080M0 1580H1080",
        "#8B8AC6",
        4,
    )
    p.line("M0 1048H1080", MAGENTA, 7)
    p.fill(rect(0, 1204, 1080, 320), p.vertical(1204, 1524, "#D3BCE8", "#B4C0EA"))
    courses(p, range(1204, 1524, 80), 216, "#B0ACDE")
    for y, half in ((1226, 130), (1256, 104), (1290, 76), (1326, 44)):
        p.line(f"M{560 - half} {y}H{560 + half}", "#FFDDE4", 12, 0.5)
    for x in range(450, 1080, 216):
        for y, color in ((1150, MAGENTA), (1580, CYAN)):
            p.oval(x, y, 46, 14, color, 0.25)
            p.oval(x, y, 22, 7, light(color, 0.6))
    for y in (1204, 1524):
        p.line(f"M0 {y}H1080", CYAN, 20, 0.3)
        p.line(f"M0 {y}H1080", "#C6FBFF", 6)
    p.fill(rect(0, 1636, 1080, 884), "#3E3E7E")
    p.fill(rect(0, 1636, 1080, 26), "#5A5CA0")
    p.line("".join(f"M{x} 1649h50" for x in range(30, 1080, 120)), MAGENTA, 7)
    p.line(
        "".join(f"M0 {y}H1080" for y in (1830, 2030, 2260))
        + "".join(f"M{540 + step * 240} 1664L{540 + step * 400} 2520" for step in range(-2, 3)),
        "#32326A",
        6,
    )
    for color, data, end in (
        (CYAN, "M0 1900H240L310 1970H520", (534, 1970)),
        (MAGENTA, "M1080 2090H820L740 2170H470", (456, 2170)),
        (CYAN, "M0 2420H380L440 2360H700", (714, 2360)),
        (MAGENTA, "M400 1664V1700L440 1740H560", (574, 1740)),
    ):
        p.line(data, color, 20, 0.18)
        p.line(data, color, 5)
        p.line(oval(*end, 13), color, 5)
    p.ink = "#1C1A40"
    place(p, props.power_cell, ((80, 1790, 1.1), (180, 1770, 0.85), (940, 2420, 1.4)), CYAN)
    place(p, props.terminal, ((960, 1800, 1.05), (170, 2260, 1.3)), MAGENTA)
    place(p, props.sweeper, ((720, 1790, 1), (800, 2020, -1.1)), CYAN)


FIELDS = (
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


def pictures():
    for draw in FIELDS:
        yield draw.__name__, drawn(draw, 1080, 2520, outline=4)
