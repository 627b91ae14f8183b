"""The palette and the drawing surface shared by the interface and scenery pictures."""
import contextlib

from shapes import Shape, number, star

INK = "#2B1D16"
WHITE = "#FFFFFF"
CREAM = "#FFF3D6"
SLATE = "#3863A0"
NAVY = "#1F3459"
BLUE = "#2F7FE0"
SKY = "#55C2F5"
RED = "#E0452F"
GREEN = "#5DBB46"
AMBER = "#FFB52E"
GOLD = "#FFC933"
VIOLET = "#9B55E0"
GREY = "#A3A7AE"
STEEL = "#CFDCE8"
IRON = "#66738A"
WOOD = "#B0733C"
SKIN = "#FFCB9E"


def channels(color):
    return [int(color[start : start + 2], 16) for start in (1, 3, 5)]


def to_color(values):
    return "#" + "".join(f"{round(value):02X}" for value in values)


def mix(color, other, amount):
    return to_color(a + (b - a) * amount for a, b in zip(channels(color), channels(other)))


def shade(color, amount=0.2):
    """A darker tone that keeps its colour: the weaker channels fall further than the strongest."""
    values = channels(color)
    top = max(values) or 1
    return to_color(
        max(0, value * (1 - amount * (0.75 + (1 - value / top) * 1.2) * bias))
        for value, bias in zip(values, (1, 1.1, 0.85))
    )


def light(color, amount=0.38):
    return mix(color, "#FFFDF0", amount)


class Picture:
    """An SVG picture, painted back to front. Light comes from the upper left."""

    def __init__(self, width, height, slices=None, outline=5):
        self.width, self.height = width, height
        self.ink = INK
        self.outline = outline
        self._slices = slices
        self._gradients = []
        self._elements = []

    def fill(self, shape, color, opacity=1):
        """A flat area without an outline."""
        if shape.data:
            self._add(shape.data, f'fill="{color}"', opacity)

    def line(self, data, color=None, width=None, opacity=1):
        """A stroke along path data or around a shape, in ink unless a colour is given."""
        data = (data if isinstance(data, Shape) else Shape(data)).data
        self._add(data, f'fill="none" {self._stroke(color, width)}', opacity)

    def flat(self, shape, color, outline=None):
        """An outlined area of one colour."""
        self._add(shape.data, f'fill="{color}" {self._stroke(None, outline)}')

    def shaded(self, shape, color, depth=None):
        """An area with a highlight on its upper left and a shade on its lower right."""
        depth = depth or min(shape.size) * 0.15
        self.fill(shape, color)
        self.fill(shape - shape.moved(depth * 0.3 + self.outline * 0.3, depth * 0.4 + self.outline * 0.5), light(color))
        self.fill(shape - shape.moved(-depth * 0.7 - self.outline * 0.3, -depth - self.outline * 0.3), shade(color))

    def solid(self, shape, color, depth=None):
        """A shaded area with an outline: the usual look of a thing."""
        self.shaded(shape, color, depth)
        self.line(shape)

    @contextlib.contextmanager
    def patterned(self, shape, color, depth=None):
        """A solid whose outline goes on after whatever is drawn in the block."""
        self.shaded(shape, color, depth)
        yield shape
        self.line(shape)

    def rod(self, data, color, width):
        """A thick stroke with an outline."""
        self.line(data, width=width + self.outline * 2)
        self.line(data, color, width)

    def dot(self, x, y, radius, color, opacity=1):
        self.oval(x, y, radius, radius, color, opacity)

    def oval(self, x, y, rx, ry, color, opacity=1):
        alpha = f' opacity="{opacity:g}"' if opacity < 1 else ""
        self._elements.append(
            f'<ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}" '
            f'fill="{color}"{alpha}/>'
        )

    def shadow(self, x, y, rx, ry=None):
        self.oval(x, y, rx, ry or rx * 0.22, INK, 0.18)

    def sparkle(self, x, y, radius, color=WHITE):
        self.fill(star(x, y, radius, radius * 0.28, 4, r=radius * 0.15), color)

    def glow(self, x, y, radius, color, opacity=1):
        self.dot(x, y, radius, self.fading(x, y, radius, color, opacity))

    def fading(self, x, y, radius, color, opacity=1):
        """A paint that fades out away from a point."""
        stops = [(0, color, opacity), (0.35, color, opacity * 0.75), (0.7, color, opacity * 0.25), (1, color, 0)]
        return self._gradient("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', stops)

    def vertical_stops(self, top, bottom, stops):
        """A paint of (offset, colour, opacity) stops from one height to another."""
        return self._gradient("linearGradient", f'x1="0" y1="{top}" x2="0" y2="{bottom}"', stops)

    def vertical(self, top, bottom, *colors):
        """A paint that runs through the colours from one height to another."""
        stops = [(index / (len(colors) - 1), color, 1) for index, color in enumerate(colors)]
        return self.vertical_stops(top, bottom, stops)

    @contextlib.contextmanager
    def at(self, x, y, scale=1, turn=0, flip=False, pivot=(0, 0)):
        """Draws the block with its pivot at (x, y), turned clockwise. Outlines keep their weight."""
        steps = [f"translate({number(x)} {number(y)})"]
        if turn:
            steps.append(f"rotate({number(turn)})")
        if scale != 1 or flip:
            steps.append(f"scale({-scale if flip else scale:.3g} {scale:.3g})")
        if pivot != (0, 0):
            steps.append(f"translate({-pivot[0]} {-pivot[1]})")
        self._elements.append(f'<g transform="{" ".join(steps)}">')
        with self.pen(self.outline / scale):
            yield
        self._elements.append("</g>")

    @contextlib.contextmanager
    def pen(self, outline, ink=None):
        """Draws the block with another weight or colour of outline."""
        previous = self.outline, self.ink
        self.outline, self.ink = outline, ink or self.ink
        yield
        self.outline, self.ink = previous

    def put(self, draw, x, y, scale=1, *arguments, turn=0, flip=False):
        """Places a drawing by its origin."""
        with self.at(x, y, scale, turn, flip):
            draw(self, *arguments)

    def put_icon(self, draw, x, y, size, *arguments, turn=0, flip=False):
        """Places a drawing made in a 128 square by its centre."""
        with self.at(x, y, size / 128, turn, flip, pivot=(64, 64)):
            draw(self, *arguments)

    def include(self, svg):
        """Draws the contents of another SVG file."""
        self._elements.append(svg[svg.index(">", svg.index("<svg")) + 1 : svg.rindex("</svg>")].strip())

    def svg(self):
        slices = f' data-slice="{" ".join(map(str, self._slices))}"' if self._slices else ""
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}"{slices}>'
        ]
        if self._gradients:
            lines += ["<defs>", *self._gradients, "</defs>"]
        lines += ['<g stroke-linejoin="round" stroke-linecap="round">', *self._elements, "</g>", "</svg>", ""]
        return "\n".join(lines)

    def _stroke(self, color, width):
        return f'stroke="{color or self.ink}" stroke-width="{number(width or self.outline)}"'

    def _add(self, data, paint, opacity=1):
        alpha = f' opacity="{opacity:.3g}"' if opacity < 1 else ""
        self._elements.append(f'<path d="{data}" {paint}{alpha}/>')

    def _gradient(self, tag, geometry, stops):
        name = f"g{len(self._gradients)}"
        body = "".join(
            f'<stop offset="{offset:.3g}" stop-color="{color}" stop-opacity="{opacity:.3g}"/>'
            for offset, color, opacity in stops
        )
        self._gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{body}</{tag}>')
        return f"url(#{name})"


def drawn(draw, width, height, *arguments, **options):
    """A new picture with one drawing on it."""
    picture = Picture(width, height, **options)
    draw(picture, *arguments)
    return picture
