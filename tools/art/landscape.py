"""The layers of a landscape, from the sky to the ground. Nothing here has an outline.

A picture costs as much to draw as the area it paints, so each layer stops where the next one covers it.
"""
import random

from kit import WHITE, light, mix, shade
from shapes import blob, oval, path, polar, poly, rect, union

HORIZON = 1050


def curve(width, heights):
    """Path data for a smooth line across the picture, steered by evenly spaced heights."""
    step = width / (len(heights) - 1)
    data = f"M0 {heights[0]}"
    for index in range(1, len(heights) - 1):
        x, y = index * step, heights[index]
        is_last = index == len(heights) - 2
        end = (width, heights[-1]) if is_last else (x + step / 2, (y + heights[index + 1]) / 2)
        data += f"Q{x} {y} {end[0]} {end[1]}"
    return data


def below(p, heights, bottom):
    return path(f"{curve(p.width, heights)}V{bottom}H0Z")


def hills(p, color, heights, bottom=HORIZON + 30, rim=None):
    p.fill(below(p, heights, bottom), color)
    if rim:
        p.line(curve(p.width, heights), rim, 9)


def sky(p, *colors, top=400, bottom=HORIZON + 20):
    """Plain above `top`, where a gradient would cost more than it shows."""
    p.fill(rect(0, 0, p.width, top + 4), colors[0])
    eased = [colors[0], mix(colors[0], colors[1], 0.3)]
    for near, far in zip(colors[1:], colors[2:]):
        eased += [near, mix(near, far, 0.5)]
    p.fill(rect(0, top, p.width, bottom - top), p.vertical(top, bottom - 90, *eased, colors[-1]))


def sun(p, x, y, radius, color="#FFF7C9"):
    p.dot(x, y, radius * 1.7, color, 0.16)
    p.dot(x, y, radius * 1.3, color, 0.28)
    p.dot(x, y, radius, color)


def cloud(p, color=WHITE, underside="#DCEFFA"):
    p.fill(
        path(
            "M-118 0C-146 0 -142 -40 -108 -38C-108 -68 -70 -76 -54 -58C-42 -112 42 -112 50 -56"
            "C72 -72 104 -58 102 -34C140 -38 142 0 116 0Z"
        ),
        color,
    )
    p.fill(path("M-118 0Q-130 0 -134 -12Q-90 -4 -66 -22Q-20 0 30 -22Q70 -4 131 -12Q128 0 116 0Z"), underside)


def clouds(p, *places, color=WHITE, underside="#DCEFFA"):
    for index, (x, y, scale) in enumerate(places):
        p.put(cloud, x, y, scale, color, underside, flip=index % 2 == 1)


def stars(p, count, bottom):
    for index, (x, y) in enumerate(spots(p, count, 10, bottom)):
        if index % 6:
            p.dot(x, y, 2 + index % 3, WHITE, 0.75)
        else:
            p.sparkle(x, y, 10 + index % 9, "#FFF3C4")


def birds(p, x, y, color):
    for dx, dy, scale in ((0, 0, 1), (58, -26, 0.8), (84, 20, 0.65)):
        with p.at(x + dx, y + dy, scale):
            p.line("M-22 -6Q-10 -14 0 2Q10 -14 22 -6", color, 5)


def mountain(p, x, top, half, color, snow=None, base=HORIZON):
    h = base - top
    body = poly(
        x - half,
        base,
        x - half * 0.52,
        top + h * 0.46,
        x - half * 0.38,
        top + h * 0.42,
        x,
        top,
        x + half * 0.3,
        top + h * 0.28,
        x + half * 0.46,
        top + h * 0.36,
        x + half,
        base,
        r=16,
    )
    lee = poly(
        x,
        top - 9,
        x + half * 0.08,
        top + h * 0.3,
        x - half * 0.06,
        top + h * 0.48,
        x + half * 0.24,
        base + 9,
        x + half * 1.2,
        base + 9,
        x + half,
        top,
    )
    p.fill(body, color)
    p.fill(body & lee, mix(color, "#4A4F96", 0.16))
    if snow:
        teeth = [
            value for step in range(-6, 7) for value in (x + step * half * 0.11, top + h * (0.3 + step % 2 * 0.08))
        ]
        cap = body & poly(x - half, top - 9, *teeth, x + half, top - 9, r=6)
        p.fill(cap, snow)
        p.fill(cap & lee, mix(snow, color, 0.4))


def treeline(p, color, y, radius, bottom=HORIZON + 30):
    """A row of round crowns."""
    rng = random.Random(y)
    x, data = -radius, f"M{-radius} {bottom}V{y}"
    while x < p.width:
        span, level = radius * rng.uniform(1.2, 2.4), y + rng.uniform(-0.45, 0.45) * radius
        data += f"C{x} {level - span * 0.6} {x + span} {level - span * 0.6} {x + span} {level}"
        x += span
    p.fill(path(f"{data}V{bottom}Z"), color)


def skyline(p, color, windows, lowest, highest, left=0, base=HORIZON):
    """A row of towers, some of whose windows take the given colours."""
    rng = random.Random(highest)
    x = left - 20
    while x < p.width:
        width, top = rng.randint(62, 112), base - rng.randint(lowest, highest)
        p.fill(rect(x, top, width, base - top), color)
        p.fill(rect(x + width - 16, top, 16, base - top), shade(color, 0.09))
        crown = rng.randrange(3)
        if crown == 0:
            p.fill(rect(x + 14, top - 22, width - 34, 24), color)
            p.line(f"M{x + width / 2} {top - 20}V{top - 58}", color, 5)
        elif crown == 1:
            p.fill(poly(x, top + 1, x + width, top + 1, x + width, top - 30), color)
        if windows:
            panes = "".join(
                f"M{column} {row}h11v14h-11z"
                for row in range(top + 18, base - 20, 28)
                for column in range(x + 11, x + width - 28, 20)
                if rng.random() < 0.68
            )
            p.fill(path(panes), rng.choice(windows))
        x += width + rng.randint(-4, 22)


def spots(p, count, top, bottom):
    """Places spread over a band without clumps, sorted from far to near."""
    rng = random.Random(count * 7 + top)
    return sorted(
        (
            (
                round((index * 0.618 + top * 0.37) % 1 * p.width + rng.uniform(-36, 36)),
                round(top + (bottom - top) * (index + rng.random()) / count),
            )
            for index in range(count)
        ),
        key=lambda place: place[1],
    )


def strew(p, draw, count, top, bottom, *arguments, scale=1):
    for index, (x, y) in enumerate(spots(p, count, top, bottom)):
        p.put(draw, x, y, scale * (0.75 + index * 7 % 5 * 0.11), *arguments, flip=index % 2 == 1)


def patch(p, color):
    p.fill(blob(-110, 0, -50, -20, 10, -12, 70, -22, 120, 2, 50, 10, 20, 22, -60, 16), color)


def tuft(p, color):
    p.fill(path("M-14 0L-21 -18L-7 -9L0 -28L7 -9L20 -20L14 0Z"), color)


def pebbles(p, color):
    p.oval(0, 0, 12, 6, color)
    p.oval(21, 6, 6, 3.5, color)


def ripple(p, color):
    p.line("M-30 0Q-15 8 0 0Q15 8 30 0", color, 5)


def gleam(p, color):
    p.line("M-22 12L10 -12M8 12L28 -3", color, 7)


def beam(p, x, y, length, degrees, color):
    """A shaft of light that fades along its length."""
    p.fill(
        poly(x, y, *polar(x, y, length, degrees - 8), *polar(x, y, length, degrees + 8)),
        p.fading(x, y, length, color, 0.8),
    )


def ground(p, color, heights=(1046, 1036, 1050, 1040, 1046), bottom=1700):
    hills(p, color, heights, bottom, rim=light(color, 0.25))
    strew(p, patch, 6, 1085, 1180, light(color, 0.16))
    strew(p, patch, 4, 1540, 1610, shade(color, 0.05))


def road(p, color, verge):
    """The way from the castle's gate to the enemy, widening to the right."""
    upper = (
        "M0 1262Q120 1250 260 1256Q350 1256 420 1230Q500 1204 600 1210Q700 1214 770 1192Q860 1168 940 1178"
        "Q1020 1186 1080 1168"
    )
    lower = (
        "Q1000 1544 900 1526Q820 1510 740 1518Q640 1526 550 1496Q470 1472 370 1476Q270 1480 190 1448Q110 1420 0 1426"
    )
    p.fill(path(f"{upper}V1534{lower}Z"), color)
    p.line(upper, verge, 8)
    p.line(f"M1080 1534{lower}", light(color, 0.25), 6)
    strew(p, patch, 7, 1270, 1450, light(color, 0.18), scale=0.85)


def dirt_road(p, color):
    road(p, color, shade(color, 0.1))
    strew(p, pebbles, 13, 1260, 1460, shade(color, 0.11))


def paving(p, color):
    for x, y, width in ((-50, 0, 52), (8, 0, 40), (-24, 21, 54), (36, 21, 30)):
        p.fill(rect(x, y, width, 16, 7), color)


def foreground(p, color, heights=(1640, 1610, 1668, 1676, 1616, 1640), deep=None):
    """The near bank, in two tones that darken towards the viewer."""
    deep = deep or shade(color, 0.1)
    hills(p, color, heights, 2200, rim=light(color, 0.2))
    hills(p, deep, (2130, 2080, 2170, 2180, 2090, 2120), p.height)
    strew(p, patch, 7, 1720, 2060, light(color, 0.1), scale=1.3)
    strew(p, patch, 5, 2220, 2500, color, scale=1.5)


def pond(p, x, y, rx, ry, water, bank, glint=ripple):
    def outline(w, h, dy):
        return blob(
            x - w * 1.1,
            y + dy - h * 0.2,
            x - w * 0.6,
            y + dy - h * 1.15,
            x + w * 0.1,
            y + dy - h * 0.8,
            x + w * 0.8,
            y + dy - h * 1.1,
            x + w * 1.15,
            y + dy + h * 0.3,
            x + w * 0.4,
            y + dy + h * 1.15,
            x - w * 0.7,
            y + dy + h,
        )

    p.fill(outline(rx + 22, ry + 16, 0), bank)
    surface = outline(rx, ry, 0)
    p.fill(surface, water)
    p.fill(surface - outline(rx, ry, 18), shade(water, 0.15))
    for dx, dy in ((-0.55, -0.1), (0.1, 0.55), (0.55, -0.2)):
        p.put(glint, x + dx * rx, y + dy * ry, 1, light(water, 0.6))


def puffs(p, color, *circles):
    p.fill(union(*(oval(*circle) for circle in circles)), color)


def place(p, draw, places, *arguments):
    """Puts one prop at several (x, y, scale); a negative scale mirrors it."""
    for x, y, scale in places:
        p.put(draw, x, y, abs(scale), *arguments, flip=scale < 0)
