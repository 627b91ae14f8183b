#!/usr/bin/env python3
"""Checks the includes under src/: the order of the layers, no circles among folders, and who may use the platform."""

import graphlib
import re
import sys
from pathlib import Path

# Lowest first. A layer includes only itself and those before it.
LAYERS = ["engine", "core", "ui", "shell", "battle", "meta", "hud", "battle/battlefield", "shell/startup"]
BACKEND = "engine/backend"
PLATFORM_HEADER = re.compile(r"SDL|AL/|alc?\.h|alext\.h|curl/|X11/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def layer_of(path):
    """The index of the layer that holds a file. The files at the top of src/ stand above them all."""
    holders = [index for index, layer in enumerate(LAYERS) if path.is_relative_to(layer)]
    return max(holders, default=len(LAYERS))


def folder_of(path):
    """The folder that holds a file, at any depth: a subfolder and its parent are two folders."""
    return path.parent.as_posix()


def includes_in(root):
    """Yields (file, line number, header, whether the header is ours) for every include."""
    for file in sorted(root.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                if match := INCLUDE.match(line):
                    yield file.relative_to(root), number, Path(match[2]), match[1] == '"'


def find_circles(uses):
    """Describes the circles in {folder: {used folder: the first include that uses it}}, each with its includes."""
    while True:
        try:
            graphlib.TopologicalSorter(uses).prepare()
            return
        except graphlib.CycleError as error:
            circle = error.args[1][::-1]
        steps = [f"\n    {uses[user][used]}" for user, used in zip(circle, circle[1:])]
        yield f"folders include each other: {' -> '.join(circle)}{''.join(steps)}"
        # Cutting one step of the circle lets the next search find another.
        del uses[circle[0]][circle[1]]


def find_faults(root):
    uses = {}
    for file, number, header, is_ours in includes_in(root):
        include = f"src/{file}:{number} includes {header}"
        if PLATFORM_HEADER.match(str(header)):
            if not file.is_relative_to(BACKEND):
                yield f"{include}, which only {BACKEND} may"
        elif not is_ours:
            continue
        elif ".." in header.parts or not (root / header).is_file():
            yield f"{include}, which is not a path from src/"
        elif layer_of(header) > layer_of(file):
            yield f"{include}, which lies in a later layer"
        elif folder_of(header) != folder_of(file):
            uses.setdefault(folder_of(file), {}).setdefault(folder_of(header), include)
    yield from find_circles(uses)


if __name__ == "__main__":
    faults = list(find_faults(Path(__file__).resolve().parents[2] / "src"))
    sys.exit("\n".join(faults) or 0)
