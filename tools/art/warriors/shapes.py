"""Outlines as Shapely geometry, so that they combine with | (union), & (overlap) and - (cut).

Points are written as text, "x,y x,y ...". In a curve, a point that ends with "!" is a sharp corner.
"""
import math

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

STEPS = 8
EMPTY = Polygon()


def _parse(points):
    words = points.split()
    return [tuple(map(float, word.rstrip("!").split(","))) for word in words], [word.endswith("!") for word in words]


def spline(points, closed=False):
    """The points of a smooth curve through the given ones."""
    knots, sharp = _parse(points)
    count = len(knots)

    def tangent(i, chord):
        if sharp[i] or (not closed and i in (0, count - 1)):
            return chord
        before, after = knots[i - 1], knots[(i + 1) % count]
        span = math.dist(before, knots[i]) + math.dist(knots[i], after)
        return [(b - a) / span * math.hypot(*chord) * 1.15 for a, b in zip(before, after)]

    result = []
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        chord = [b - a for a, b in zip(knots[i], knots[j])]
        ends = list(zip(knots[i], knots[j], tangent(i, chord), tangent(j, chord)))
        for step in range(STEPS):
            t = step / STEPS
            blend = t * t * (3 - 2 * t)
            result.append(tuple(a + (b - a) * blend + t * (1 - t) * (ta * (1 - t) - tb * t) for a, b, ta, tb in ends))
    return result if closed else result + [knots[-1]]


def soften(shape, radius):
    """Rounds the outward corners."""
    return shape.buffer(-radius).buffer(radius) if radius else shape


def blob(points):
    return Polygon(spline(points, closed=True)).buffer(0)


def poly(points, radius=0):
    return soften(Polygon(_parse(points)[0]).buffer(0), radius)


def box(left, bottom, right, top, radius=0):
    radius = min(radius, (right - left) / 2 - 0.05, (top - bottom) / 2 - 0.05)
    return soften(Polygon([(left, bottom), (right, bottom), (right, top), (left, top)]), radius)


def oval(x, y, rx, ry=None, angle=0):
    return turned(affinity.scale(Point(x, y).buffer(1, 12), rx, ry or rx), angle, x, y)


def dots(radius, points):
    return union(oval(x, y, radius) for x, y in _parse(points)[0])


def bar(width, points, end_width=None):
    """A round-ended stroke along a curve, tapering if it has an end width."""
    path = spline(points)
    if end_width is None:
        return LineString(path).buffer(width / 2, 6)
    discs = [Point(p).buffer((width + (end_width - width) * i / (len(path) - 1)) / 2, 6) for i, p in enumerate(path)]
    return union((a | b).convex_hull for a, b in zip(discs, discs[1:]))


def bars(width, strokes):
    """Several strokes, separated by semicolons."""
    return union(bar(width, stroke) for stroke in strokes.split(";"))


def ring(x, y, radius, width):
    return oval(x, y, radius + width / 2) - oval(x, y, radius - width / 2)


def star(x, y, outer, inner, count, angle=0):
    corners = [polar(inner if i % 2 else outer, angle + 180 * i / count) for i in range(2 * count)]
    return moved(Polygon(corners), x, y)


def above(y):
    return box(-500, y, 500, 500)


def below(y):
    return box(-500, -500, 500, y)


def upright(left, right):
    return box(left, -500, right, 500)


def moved(shape, x, y=0):
    return affinity.translate(shape, x, y)


def turned(shape, angle, x=0, y=0):
    return affinity.rotate(shape, angle, origin=(x, y))


def scaled(shape, sx, sy=None):
    return affinity.scale(shape, sx, sy or sx, origin=(0, 0))


def mirrored(shape):
    """The shape together with its reflection in the x axis."""
    return shape | scaled(shape, 1, -1)


def row(shape, count, dx, dy=0):
    return union(moved(shape, dx * i, dy * i) for i in range(count))


def around(shape, count, x=0, y=0):
    return union(turned(shape, 360 * i / count, x, y) for i in range(count))


def rim(shape, width):
    return shape - shape.buffer(-width)


def union(shapes):
    return unary_union(list(shapes))


def polar(radius, angle):
    return radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))
