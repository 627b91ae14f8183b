"""Writes the warriors of the named skins (all of them by default) and the skin lists."""
import importlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor

from . import card
from .catalog import ASSETS, KINDS, SKINS, UNIVERSES
from .palette import ENEMY_COLOURS


def to_json(value, indent=""):
    """JSON with one bone, slot or timeline to a line."""
    inner = indent + "  "
    if isinstance(value, dict) and any(isinstance(item, (dict, list)) for item in value.values()):
        return (
            "{\n"
            + ",\n".join(f'{inner}"{key}": {to_json(item, inner)}' for key, item in value.items())
            + f"\n{indent}}}"
        )
    if isinstance(value, list) and isinstance(value[0], dict):
        return "[\n" + ",\n".join(inner + json.dumps(item) for item in value) + f"\n{indent}]"
    return json.dumps(value)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_warrior(skin, kind):
    rig = getattr(importlib.import_module(f".eras.{skin}", __package__), kind)()
    pictures = rig.render()
    folder = ASSETS / "art" / "warriors" / skin / kind
    for stale in folder.glob("*.svg"):
        stale.unlink()
    for name, picture in pictures.items():
        write(folder / f"{name}.svg", picture.svg())
    write(folder / "card.svg", card.compose(rig, pictures))
    write(ASSETS / "skeletons" / skin / f"{kind}.json", to_json(rig.export(skin, pictures)) + "\n")


def write_skin_lists():
    for universe, names in UNIVERSES.items():
        skins = {}
        for name in names:
            rigs = [f"{name}/{kind}" for kind in KINDS]
            skins[name] = {"rigs": rigs}
            skins[f"{name}-enemy"] = {"rigs": rigs, "recolor": ENEMY_COLOURS}
        write(ASSETS / "skeletons" / f"{universe}.json", to_json({"skins": skins}) + "\n")


def main(skins):
    unknown = [skin for skin in skins if skin not in SKINS]
    if unknown:
        sys.exit(f"unknown skin {unknown[0]}; expected one of: {' '.join(SKINS)}")
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(write_warrior, skin, kind) for skin in skins for kind in KINDS]:
            job.result()
    write_skin_lists()


if __name__ == "__main__":
    main(sys.argv[1:] or SKINS)
