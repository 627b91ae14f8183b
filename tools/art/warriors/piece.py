"""One picture of a rig. Outline, shade and highlight are worked out here, which keeps all eras in one hand."""
import math

from .palette import INK, WHITE, light, shade
from .shapes import EMPTY, above, bars, moved, scaled, soften, union

OUTLINE = 4.0
INNER_LINE = 2.4


def _loop_data(loop):
    """Path data in steps from point to point, which are shorter to write than positions."""
    tenths = [(round(x * 10), round(-y * 10)) for x, y in loop.coords[:-1]]
    steps = [(x - last_x, y - last_y) for (last_x, last_y), (x, y) in zip(tenths, tenths[1:])]
    start, *rest = (f"{x / 10:g} {y / 10:g}" for x, y in tenths[:1] + steps)
    return f"M{start}l{' '.join(rest)}Z".replace(" -", "-")


def _path(shape, attributes):
    loops = []
    for part in getattr(shape, "geoms", [shape]):
        if part.geom_type == "Polygon" and part.area > 0.8:
            part = part.simplify(0.09)
            loops += [part.exterior, *part.interiors]
    data = "".join(map(_loop_data, loops))
    return f'<path d="{data}" {attributes}/>\n' if data else ""


def _fill(shape, colour, opacity=1):
    return _path(shape, f'fill="{colour}"' + (f' opacity="{opacity:g}"' if opacity < 1 else ""))


def _thickness(shape):
    return 2 * shape.area / shape.length


def _shaded_part(shape):
    depth = min(7.0, max(1.8, _thickness(shape) * 0.36))
    return shape - moved(shape, depth * 0.55, depth)


def _highlight(shape):
    thickness = _thickness(shape)
    if thickness < 5:
        return EMPTY
    inner = shape.buffer(-min(3.0, thickness * 0.17))
    if inner.is_empty:
        return inner
    depth = min(4.2, thickness * 0.24)
    _, bottom, _, top = shape.bounds
    return soften((inner - moved(inner, -depth * 0.35, -depth)) & above(bottom + (top - bottom) * 0.6), depth * 0.3)


class Piece:
    """A drawing around its own origin, built back to front. Every drawing method returns the piece."""

    def __init__(self):
        self._layers = []

    def solid(self, shape, colour, shine=True, shaded=True):
        """An outlined form."""
        self._layers.append(
            {"shape": shape, "colour": colour, "marks": [], "shine": shine and shaded, "shaded": shaded}
        )
        return self

    def paint(self, shape, colour):
        """A marking on the latest solid, cut to its edge and lit with it."""
        next(layer for layer in reversed(self._layers) if "marks" in layer)["marks"].append((shape, colour))
        return self

    def band(self, shape, colour):
        """A marking with a fine line around it."""
        return self.paint(shape.buffer(1.7), INK).paint(shape, colour)

    def flat(self, shape, colour, opacity=1):
        """Plain colour with no outline."""
        self._layers.append({"shape": shape, "colour": colour, "opacity": opacity})
        return self

    def line(self, strokes, width=2.0, colour=INK):
        return self.flat(bars(width, strokes), colour)

    def glow(self, shape, colour, spread=4):
        """Something that gives light: a halo, the colour and a white core."""
        self.flat(shape.buffer(spread), colour, 0.35).flat(shape, colour)
        return self.flat(shape.buffer(-_thickness(shape) * 0.3), WHITE)

    def include(self, other, transform=lambda shape: shape):
        """Draws another piece over this one."""
        for layer in other._layers:
            copy = dict(layer, shape=transform(layer["shape"]))
            if "marks" in layer:
                copy["marks"] = [(transform(shape), colour) for shape, colour in layer["marks"]]
            self._layers.append(copy)
        return self

    def render(self, scale):
        """The picture at a scale; the lines keep their weight."""
        layers = Piece().include(self, lambda shape: scaled(shape, scale))._layers
        silhouette = union(layer["shape"] for layer in layers if "marks" in layer).buffer(OUTLINE - 0.3, 6)
        body = _fill(silhouette, INK)
        for index, layer in enumerate(layers):
            if "marks" in layer:
                body += self._render_solid(layer, inked=index > 0)
            else:
                body += _fill(layer["shape"], layer["colour"], layer["opacity"])
        return Picture(body, union([silhouette] + [layer["shape"] for layer in layers]))

    @staticmethod
    def _render_solid(layer, inked):
        shape = layer["shape"]
        text = _fill(shape.buffer(INNER_LINE, 6), INK) if inked else ""
        dark = _shaded_part(shape) if layer["shaded"] else None
        bright = _highlight(shape) if layer["shine"] else None
        for area, colour in [(shape, layer["colour"])] + [(mark & shape, colour) for mark, colour in layer["marks"]]:
            area = area.buffer(0)
            text += _fill(area, colour)
            if colour != INK:
                for part, tone in ((dark, shade), (bright, light)):
                    if part is not None and not part.is_empty:
                        text += _fill(area & part, tone(colour))
        return text


class Picture:
    """A rendered piece: SVG elements around the piece's origin, and the tight box that they fill."""

    def __init__(self, body, extent):
        self.body = body
        self.extent = extent
        left, bottom, right, top = extent.bounds
        self._left, self._top = math.floor(left - 0.6), math.ceil(top + 0.6)
        self.width, self.height = math.ceil(right + 0.6) - self._left, self._top - math.floor(bottom - 0.6)
        self.centre = (self._left + self.width / 2, self._top - self.height / 2)

    def svg(self):
        return document(
            self.width, self.height, f'<g transform="translate({-self._left} {self._top})">\n{self.body}</g>\n'
        )


def document(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )
