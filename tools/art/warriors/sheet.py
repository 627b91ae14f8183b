"""Draws a contact sheet (SVG) from the skeletons and pictures in assets/, posed as the game poses them."""
import argparse
import json
import re
from pathlib import Path

from .catalog import ASSETS, KINDS, SKINS
from .clip import evaluate
from .palette import ENEMY_COLOURS
from .piece import document
from .rig import matrix, multiply, svg_transform

GRASS = "#B9D68A"
ROW = 250


def picture(name):
    text = (ASSETS / "art" / f"{name}.svg").read_text()
    width, height, body = re.match(r'<svg[^>]* width="(\d+)" height="(\d+)"[^>]*>(.*)</svg>', text, re.S).groups()
    return f'<g transform="translate({-int(width) / 2} {-int(height) / 2})">{body}</g>'


def frame(skin, kind, action, progress, x, y, enemy=False):
    """One warrior standing at (x, y) of the sheet, part of the way through "idle", "walk" or "hit"."""
    rig = json.loads((ASSETS / "skeletons" / skin / f"{kind}.json").read_text())
    clip = next(clip for name, clip in rig["animations"].items() if name.startswith(action))

    def value(group, name, channel, *neutral):
        keys = clip[group].get(name, {}).get(channel)
        return evaluate(keys, progress * clip["duration"]) if keys else neutral

    world = {None: matrix(x, -y, 0, -1 if enemy else 1)}
    for bone in rig["bones"]:
        name = bone["name"]
        dx, dy = value("bones", name, "translate", 0, 0)
        angle = bone.get("rotation", 0) + value("bones", name, "rotate", 0)[0]
        local = matrix(bone.get("x", 0) + dx, bone.get("y", 0) + dy, angle, *value("bones", name, "scale", 1, 1))
        world[name] = multiply(world[bone.get("parent")], local)
    text = ""
    for slot in rig["slots"]:
        alpha = value("slots", slot["name"], "alpha", slot.get("alpha", 1))[0]
        if alpha > 0:
            place = multiply(world[slot["bone"]], matrix(slot.get("x", 0), slot.get("y", 0)))
            text += f'<g {svg_transform(place)} opacity="{alpha:.2f}">{picture(slot["picture"])}</g>'
    return re.sub("#[0-9A-F]{6}", lambda found: ENEMY_COLOURS.get(found[0], found[0]), text) if enemy else text


def lineup(skins, enemy=False):
    """Everyone at rest, two eras to a row."""
    body = "".join(
        frame(skin, kind, "idle", 0, i % 2 * 680 + (x if not enemy else 680 - x), i // 2 * ROW + 228, enemy)
        for i, skin in enumerate(skins)
        for kind, x in zip(KINDS, (80, 270, 510))
    )
    return 1360, (len(skins) + 1) // 2 * ROW, body


def enemies(skins):
    return lineup(skins, enemy=True)


def poses(skins):
    """A row for each warrior: two steps, then the attack up to the blow landing on an enemy."""
    moments = [("walk", 0.25), ("walk", 0.6), ("hit", 0.15), ("hit", 0.45), ("hit", 0.68), ("hit", 0.86)]
    body = ""
    warriors = [(skin, kind) for skin in skins for kind in KINDS]
    for i, (skin, kind) in enumerate(warriors):
        y = i * ROW + 228
        body += "".join(frame(skin, kind, *moment, 120 + j * 250, y) for j, moment in enumerate(moments))
        shoots = '"shot"' in (ASSETS / "skeletons" / skin / f"{kind}.json").read_text()
        reach = {"swordsman": 96, "archer": 300, "guardian": 240 if shoots else 120}[kind]
        body += frame(skin, "archer", "idle", 0, 1720 + reach, y, True) + frame(skin, kind, "hit", 0.97, 1720, y)
    return 2100, len(warriors) * ROW, body


def cards(skins):
    names = [f"warriors/{skin}/{kind}/card" for skin in skins for kind in KINDS]
    body = "".join(
        f'<g transform="translate({i % 6 * 220 + 110} {i // 6 * 220 + 110})">'
        f'<rect x="-100" y="-100" width="200" height="200" fill="#FFF3D6"/>{picture(name)}</g>'
        for i, name in enumerate(names)
    )
    return 1320, (len(names) + 5) // 6 * 220, body


def main():
    sheets = {sheet.__name__: sheet for sheet in (lineup, enemies, poses, cards)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", choices=sheets)
    parser.add_argument("output", type=Path)
    parser.add_argument("skins", nargs="*", help="all of them by default")
    arguments = parser.parse_args()
    width, height, body = sheets[arguments.sheet](arguments.skins or SKINS)
    arguments.output.write_text(
        document(width, height, f'<rect width="{width}" height="{height}" fill="{GRASS}"/>{body}')
    )


if __name__ == "__main__":
    main()
