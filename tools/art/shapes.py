"""Flat geometry for the drawings.

The game's SVG reader has no clip paths, so shading and trimming are done here instead: shapes combine with
`&` (common part), `|` (union) and `-` (difference).
"""
import math
import re

ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "Z": 0}
KAPPA = 0.5523  # Handle length that makes a cubic curve a quarter circle.


def number(value):
    return f"{round(value, 1):g}"


def pairs(coordinates):
    return list(zip(coordinates[::2], coordinates[1::2]))


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y); 0 degrees is right and 90 is down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


class Shape:
    """An area, kept both as SVG path data and, once needed, as rings of points."""

    def __init__(self, data, rings=None):
        self.data = re.sub(r"-?\d+\.\d+(e-\d+)?", lambda match: number(float(match[0])), data)
        self._rings = rings

    @staticmethod
    def of_rings(rings):
        data = "".join("M" + " ".join(f"{number(x)} {number(y)}" for x, y in ring) + "Z" for ring in rings)
        return Shape(data, rings)

    @property
    def rings(self):
        if self._rings is None:
            self._rings = [_clockwise(ring) for ring in _flatten(self.data)]
        return self._rings

    @property
    def size(self):
        xs, ys = zip(*(point for ring in self.rings for point in ring))
        return max(xs) - min(xs), max(ys) - min(ys)

    def moved(self, dx, dy):
        return Shape.of_rings([[(x + dx, y + dy) for x, y in ring] for ring in self.rings])

    def __and__(self, other):
        return _combine(self, other, keep_own_inside=True, keep_other_inside=True)

    def __or__(self, other):
        return _combine(self, other, keep_own_inside=False, keep_other_inside=False)

    def __sub__(self, other):
        return _combine(self, other, keep_own_inside=False, keep_other_inside=True)


def path(data):
    """A shape from path data that uses the absolute commands M, L, H, V, Q, C and Z."""
    return Shape(data)


def poly(*coordinates, r=0):
    """A polygon whose corners are rounded over a distance r."""
    points = pairs(coordinates)
    if not r:
        return Shape("M" + " L".join(f"{x} {y}" for x, y in points) + "Z")
    data = ""
    for index, corner in enumerate(points):
        start, end = (
            between(corner, neighbour, min(0.5, r / math.dist(corner, neighbour)))
            for neighbour in (points[index - 1], points[(index + 1) % len(points)])
        )
        data += f"{'L' if data else 'M'}{start[0]} {start[1]}Q{corner[0]} {corner[1]} {end[0]} {end[1]}"
    return Shape(data + "Z")


def rect(x, y, width, height, r=0):
    right, bottom = x + width, y + height
    if not r:
        return Shape(f"M{x} {y}H{right}V{bottom}H{x}Z")
    r = min(r, width / 2, height / 2)
    k = r * (1 - KAPPA)
    return Shape(
        f"M{x + r} {y}H{right - r}C{right - k} {y} {right} {y + k} {right} {y + r}"
        f"V{bottom - r}C{right} {bottom - k} {right - k} {bottom} {right - r} {bottom}"
        f"H{x + r}C{x + k} {bottom} {x} {bottom - k} {x} {bottom - r}"
        f"V{y + r}C{x} {y + k} {x + k} {y} {x + r} {y}Z"
    )


def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = rx * KAPPA, ry * KAPPA
    return Shape(
        f"M{x - rx} {y}C{x - rx} {y - ky} {x - kx} {y - ry} {x} {y - ry}"
        f"C{x + kx} {y - ry} {x + rx} {y - ky} {x + rx} {y}C{x + rx} {y + ky} {x + kx} {y + ry} {x} {y + ry}"
        f"C{x - kx} {y + ry} {x - rx} {y + ky} {x - rx} {y}Z"
    )


def blob(*coordinates):
    """A smooth closed curve inside the given polygon."""
    return poly(*coordinates, r=math.inf)


def arch(x, base, width, height):
    """A doorway with a round top, centred on x and standing on the line `base`."""
    r = width / 2
    top = base - height
    k = r * KAPPA
    return Shape(
        f"M{x - r} {base}V{top + r}C{x - r} {top + r - k} {x - k} {top} {x} {top}"
        f"C{x + k} {top} {x + r} {top + r - k} {x + r} {top + r}V{base}Z"
    )


def star(x, y, outer, inner, points=5, r=0):
    corners = (polar(x, y, inner if i % 2 else outer, i * 180 / points - 90) for i in range(points * 2))
    return poly(*(value for corner in corners for value in corner), r=r)


def union(first, *others):
    for other in others:
        first |= other
    return first


def _flatten(data):
    rings = []
    for command, text in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", data):
        values = [float(value) for value in text.split()]
        count = ARGUMENT_COUNTS[command]
        for start in range(0, len(values), count or 1):
            arguments = values[start : start + count]
            if command == "M" and start == 0:
                rings.append([tuple(arguments)])
                continue
            ring = rings[-1]
            if command == "H":
                ring.append((arguments[0], ring[-1][1]))
            elif command == "V":
                ring.append((ring[-1][0], arguments[0]))
            elif command in "ML":
                ring.append(tuple(arguments))
            else:
                ring += _sample([ring[-1]] + pairs(arguments))
    return [[point for index, point in enumerate(ring) if point != ring[index - 1]] for ring in rings]


def _sample(controls):
    length = sum(math.dist(a, b) for a, b in zip(controls, controls[1:]))
    steps = max(2, round(math.sqrt(length) * 0.9))
    points = []
    for step in range(1, steps):
        level = controls
        while len(level) > 1:
            level = [between(a, b, step / steps) for a, b in zip(level, level[1:])]
        points.append(level[0])
    return points + [controls[-1]]


def _edges(rings):
    return [(ring[index - 1], point) for ring in rings for index, point in enumerate(ring)]


def _clockwise(ring):
    return ring if sum(a[0] * b[1] - b[0] * a[1] for a, b in _edges([ring])) > 0 else ring[::-1]


def _contains(edges, point):
    x, y = point
    return (
        sum((a[1] > y) != (b[1] > y) and x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) for a, b in edges) % 2
        == 1
    )


def _combine(shape, other, keep_own_inside, keep_other_inside):
    """Cuts both outlines where they cross, keeps the wanted pieces and joins them into rings."""
    own = _edges(shape.rings)
    # A nudge too small to see keeps edges from lying exactly on each other.
    nudge = 0.001 * math.sin(len(own) + 0.5)
    theirs = _edges([[(x + 0.0137 + nudge, y + 0.0071 - nudge) for x, y in ring] for ring in other.rings])
    own_cuts, their_cuts = [[] for _ in own], [[] for _ in theirs]
    for i, (a, b) in enumerate(own):
        for j, (p, q) in enumerate(theirs):
            cross = (b[0] - a[0]) * (q[1] - p[1]) - (b[1] - a[1]) * (q[0] - p[0])
            if cross:
                t = ((p[0] - a[0]) * (q[1] - p[1]) - (p[1] - a[1]) * (q[0] - p[0])) / cross
                u = ((p[0] - a[0]) * (b[1] - a[1]) - (p[1] - a[1]) * (b[0] - a[0])) / cross
                if 0 < t < 1 and 0 < u < 1:
                    crossing = between(a, b, t)
                    own_cuts[i].append((t, crossing))
                    their_cuts[j].append((u, crossing))

    def pieces(edges, cuts, against, inside):
        for (a, b), crossings in zip(edges, cuts):
            points = [a] + [point for _, point in sorted(crossings)] + [b]
            yield from (
                piece for piece in zip(points, points[1:]) if _contains(against, between(*piece, 0.5)) == inside
            )

    following = dict(pieces(own, own_cuts, theirs, keep_own_inside))
    is_difference = keep_own_inside != keep_other_inside
    following.update(
        piece[::-1] if is_difference else piece for piece in pieces(theirs, their_cuts, own, keep_other_inside)
    )
    rings = []
    while following:
        point, ring = next(iter(following)), []
        while point in following:
            ring.append(point)
            point = following.pop(point)
        if len(ring) > 2:
            rings.append(ring)
    return Shape.of_rings(rings)
