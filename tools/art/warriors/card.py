"""The card portrait: a rig's own pieces in its portrait pose, fitted to the frame."""
from shapely import affinity

from .clip import evaluate
from .piece import document
from .rig import matrix, multiply, svg_transform
from .shapes import union

SIZE = 200
MARGIN = 2


def compose(rig, pictures):
    placed = []
    for slot in rig.slots:
        keys = rig.portrait.alphas.get(slot.name)
        if slot.name != "shadow" and (evaluate(keys, 0)[0] if keys else slot.alpha):
            *linear, x, y = rig.world(rig.portrait, slot.bone, 0)
            placed.append((pictures[slot.picture], (*linear, x * rig.scale, y * rig.scale)))
    left, bottom, right, top = union(
        affinity.affine_transform(picture.extent, (m[0], m[2], m[1], m[3], m[4], m[5])) for picture, m in placed
    ).bounds
    zoom = (SIZE - 2 * MARGIN) / max(right - left, top - bottom)
    fit = matrix(SIZE / 2 - zoom * (left + right) / 2, -SIZE / 2 - zoom * (bottom + top) / 2, 0, zoom, zoom)
    return document(
        SIZE, SIZE, "".join(f"<g {svg_transform(multiply(fit, m))}>\n{picture.body}</g>\n" for picture, m in placed)
    )
