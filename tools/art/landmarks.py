"""What marks each era's skyline: flat drawings without outlines, each made about its base or its centre."""
import props
from kit import CREAM, WHITE, light, mix, shade
from landscape import beam, place, puffs
from shapes import arch, oval, path, poly, rect


def volcano(p):
    puffs(
        p, "#EBD9CF", (0, -330, 34), (30, -372, 46), (92, -408, 56), (172, -424, 50), (232, -414, 34), (130, -384, 40)
    )
    puffs(p, "#FBF0E4", (22, -382, 30), (84, -420, 40), (160, -436, 32))
    cone = path("M-340 0Q-130 -110 -66 -300Q0 -286 66 -300Q130 -110 350 0Z")
    p.fill(cone, "#B48F96")
    p.fill(cone & poly(24, -320, 44, -190, 20, -140, 110, 10, 400, 10, 200, -320), "#9A7B8E")
    p.line("M-110 -130L-170 -50M-50 -90L-74 -30M130 -100L180 -44", "#8E6F84", 7, 0.5)
    p.fill(
        path(
            "M-66 -300H66L86 -246Q74 -226 60 -250Q46 -262 48 -214Q54 -160 34 -160Q16 -162 18 -226Q10 -262 -6 -236"
            "Q-12 -196 -22 -130Q-38 -108 -46 -134Q-36 -200 -44 -250Q-62 -262 -72 -236Q-90 -226 -84 -252Z"
        ),
        "#FF7F45",
    )
    p.oval(0, -300, 66, 13, "#FFC94F")
    p.line("M-24 -266Q-26 -210 -32 -150M32 -262V-200", "#FFC94F", 7)


def long_neck(p, color):
    p.fill(
        path(
            "M-150 -24Q-90 -34 -66 -70Q-20 -112 34 -84Q52 -110 54 -176Q56 -206 86 -202Q116 -198 112 -182"
            "Q104 -172 82 -176Q90 -80 56 -38V0H32L28 -26H-16L-22 0H-46L-50 -32Q-100 -14 -150 -24Z"
        ),
        color,
    )
    for x, y in ((-34, -68), (-6, -78), (16, -64)):
        p.dot(x, y, 7, light(color, 0.25))
    p.dot(86, -191, 3, "#3F5F58")


def windmill(p):
    p.fill(poly(-30, 0, -18, -96, 18, -96, 30, 0), "#FBF1DA")
    p.fill(poly(-24, -92, 0, -124, 24, -92, r=4), "#D98A6A")
    p.fill(arch(0, 0, 16, 26), "#B08D72")
    for turn in range(40, 400, 90):
        with p.at(0, -96, turn=turn):
            p.fill(rect(18, 0, 58, 20), WHITE)
            p.line("M0 0H76", "#B08D72", 5)


def haystack(p):
    p.fill(path("M-44 0C-44 -84 44 -84 44 0Z"), "#E6B04A")
    p.line("M-26 -14L-22 -30M-6 -34L-4 -48M0 -8V-20", "#C9923A", 4)
    p.fill(path("M18 0Q26 -40 8 -62Q44 -54 44 0Z"), "#CF963C")


def domed_town(p):
    wall, tile = "#FBEBCB", "#E08E68"
    p.fill(rect(96, -230, 40, 230), wall)
    p.fill(rect(122, -230, 14, 230), shade(wall, 0.1))
    p.fill(poly(88, -226, 116, -272, 144, -226), tile)
    p.fill(rect(-70, -130, 140, 130), wall)
    p.fill(rect(36, -130, 34, 130), shade(wall, 0.1))
    p.fill(rect(-10, -254, 20, 36, 4), wall)
    p.fill(poly(-14, -252, 0, -276, 14, -252), tile)
    p.fill(path("M-72 -130C-72 -190 -30 -222 0 -228C30 -222 72 -190 72 -130Z"), tile)
    p.line("M0 -224V-132M-4 -224Q-44 -190 -42 -132M4 -224Q44 -190 42 -132M-74 -130H74", wall, 5)
    for x, y in ((-42, -104), (0, -104), (42, -104), (112, -200), (112, -160)):
        p.fill(arch(x, y + 14, 14, 26), "#A98C8C")
    place(
        p,
        props.far_house,
        ((-140, -4, 0.9), (176, 0, -0.85), (-60, 14, 0.85), (50, 18, -0.95), (-210, 22, 0.65)),
        wall,
        tile,
    )


def balloon(p):
    bag = path("M-16 60C-90 0 -60 -66 0 -66C60 -66 90 0 16 60Z")
    p.line("M-14 58L-9 82M14 58L9 82", "#A07E66", 3)
    p.fill(bag, "#EE8C74")
    p.fill(path("M-9 60C-52 0 -34 -66 0 -66C34 -66 52 0 9 60Z"), CREAM)
    p.fill(path("M-3 60C-18 0 -12 -66 0 -66C12 -66 18 0 3 60Z"), "#EE8C74")
    p.fill(rect(-13, 78, 26, 18, 4), "#A07E66")


def pylon(p, color):
    p.line(
        "M-30 0L-6 -200H6L30 0M-26 -30L20 -76L-15 -120L11 -160M26 -30L-20 -76L15 -120L-11 -160M-44 -160H44M-34 -188H34",
        color,
        5,
    )


def water_tower(p):
    p.line("M-30 0L-22 -100M30 0L22 -100M-28 -14L24 -70M28 -14L-24 -70", "#8C9CB0", 6)
    p.fill(rect(-38, -160, 76, 64, 8), "#E8A08A")
    p.fill(rect(-38, -138, 76, 18), CREAM)
    p.fill(poly(-46, -156, 0, -184, 46, -156, r=4), "#8C9CB0")


def ringed_planet(p):
    with p.at(0, 0, turn=-16):
        rings = [
            (oval(0, 0, 290, 70) - oval(0, -3, 246, 54), "#C9B2F0"),
            (oval(0, 0, 236, 53) - oval(0, -3, 186, 36), "#FBE3C0"),
        ]
        for ring, color in rings:
            p.fill(ring, color)
        globe = oval(0, 0, 146)
        p.fill(globe, "#F7B277")
        for y, height, color in ((-112, 24, "#FBD39A"), (-62, 34, "#EE9268"), (-8, 16, "#FBD39A"), (78, 28, "#EE9268")):
            p.fill(
                globe & path(f"M-160 {y}Q0 {y + 40} 160 {y}V{y + height}Q0 {y + height + 40} -160 {y + height}Z"), color
            )
        p.fill(globe - oval(-30, -34, 156), "#6A3C8C", 0.35)
        for ring, color in rings:
            p.fill(ring & rect(-160, 0, 320, 90), color)


def rocket(p):
    p.fill(poly(-46, 0, -40, -46, 0, -80, 40, -46, 46, 0, 20, -22, -20, -22, r=4), "#E58A86")
    hull = path("M-20 -16C-38 -80 -28 -140 0 -178C28 -140 38 -80 20 -16Z")
    p.fill(hull, "#F1F0FA")
    p.fill(hull & rect(-40, -190, 80, 56), "#E58A86")
    p.dot(0, -100, 12, "#6FB9E8")


def mammoth(p, color):
    p.fill(
        path(
            "M-70 0C-90 -70 -50 -104 0 -104C20 -130 66 -122 72 -80Q88 -40 80 -14Q72 -6 68 -16Q70 -40 56 -54L40 -44V0H16"
            "L12 -26H-34L-42 0Z"
        ),
        color,
    )
    p.line("M58 -60Q84 -40 106 -68", WHITE, 6)
    p.oval(30, -80, 11, 17, shade(color, 0.14))


def pyramid(p, color):
    p.fill(poly(-190, 0, 0, -200, 190, 0), color)
    p.fill(poly(60, 0, 0, -200, 190, 0), mix(color, "#B0705C", 0.35))
    p.line("".join(f"M{y * 0.95 - 182} {-y}H{56 - y * 0.3}" for y in range(30, 170, 30)), shade(color, 0.07), 4)
    p.fill(poly(-32, -166, 0, -200, 32, -166), "#FFEFB0")


def camel(p, color):
    p.fill(
        path("M-40 -40Q-44 -64 -24 -68Q-10 -96 8 -68Q24 -56 32 -66L36 -92Q50 -100 64 -88L48 -82Q48 -44 22 -38Z"), color
    )
    p.line("M-34 -44L-38 0M-22 -44L-18 0M10 -44L6 0M18 -44L26 0", color, 6)


def snowy_cone(p):
    cone = path("M-420 0Q-170 -110 -54 -330Q0 -342 54 -330Q170 -110 420 0Z")
    p.fill(cone, "#A3AEDC")
    p.fill(
        cone
        & poly(
            -200,
            -400,
            200,
            -400,
            150,
            -190,
            92,
            -228,
            66,
            -180,
            30,
            -232,
            -6,
            -172,
            -40,
            -232,
            -84,
            -186,
            -96,
            -230,
            -160,
            -190,
            r=10,
        ),
        "#FDFBFF",
    )
    p.fill(cone & path("M24 -360Q60 -140 170 10H460V-360Z"), "#6A68B4", 0.18)


def shrine_gate(p):
    p.line("M-46 0L-40 -110M46 0L40 -110M-62 -80H62M0 -80V-108", "#E5705A", 12)
    p.fill(path("M-80 -128Q0 -112 80 -128L72 -106Q0 -98 -72 -106Z"), "#E5705A")
    p.line("M-80 -129Q0 -114 80 -129", "#6E6484", 8)


def lighthouse(p):
    p.fill(poly(-110, 10, -70, -34, 50, -40, 120, 10, r=16), "#98A3B2")
    tower = poly(-36, -30, -22, -220, 22, -220, 36, -30)
    p.fill(tower, "#FDFAF2")
    for y in (-190, -110):
        p.fill(tower & rect(-50, y, 100, 40), "#E57A68")
    beam(p, 0, -240, 380, 182, "#FFF6B0")
    p.fill(rect(-17, -256, 34, 34), "#FFE98F")
    p.fill(poly(-28, -254, 0, -284, 28, -254, r=3), "#6E7C98")
    p.fill(rect(-32, -226, 64, 10, 3), "#6E7C98")


def airship(p):
    p.fill(poly(70, 0, 132, -46, 140, -40, 128, 0, 140, 40, 132, 46), "#8F8C96")
    hull = oval(0, 0, 130, 42)
    p.fill(hull, "#BDB8B8")
    p.fill(hull - oval(-6, -14, 134, 42), "#A39EA6")
    p.line("M-122 -4Q0 -22 122 -4", "#D6D0CA", 4)
    p.fill(rect(-40, 40, 60, 16, 6), "#7E7A86")


def biplane(p, color):
    p.fill(path("M-44 -4L-50 -22H-38L-28 -6H30Q40 0 30 9H0Z"), color)
    p.line("M-4 -20H30M-4 12H28M4 -20V12M22 -20V12M42 -14V14", color, 4)


def ruin(p, color):
    wall = poly(
        -110,
        0,
        -110,
        -120,
        -84,
        -150,
        -70,
        -116,
        -44,
        -124,
        -30,
        -84,
        10,
        -92,
        20,
        -200,
        50,
        -250,
        60,
        -214,
        84,
        -204,
        88,
        -70,
        120,
        -50,
        124,
        0,
    )
    p.fill(wall - arch(-72, -40, 28, 52) - arch(52, -130, 26, 50) - arch(14, -8, 38, 58), color)


def neon_sign(p, color, glyph):
    frame = rect(-34, -46, 68, 92, 12)
    p.fill(frame, "#2E2A66")
    p.line(frame, color, 16, 0.25)
    p.line(frame, color, 5)
    p.line(glyph, light(color, 0.6), 6)


def hover_car(p, color):
    p.line("M-150 2H-40", color, 6, 0.4)
    p.fill(arch(4, -4, 40, 21), "#DDF8FF")
    p.fill(rect(-38, -8, 80, 18, 9), color)
