#!/usr/bin/env python3
"""Remakes every picture under assets/art except the warriors.

    tools/art/make_scenery.py              all folders
    tools/art/make_scenery.py ui icons     only these
"""
import importlib
import pathlib
import sys

ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"

# Each folder is drawn by the module of the same name, whose pictures() yields (name, picture).
FOLDERS = ("ui", "icons", "rewards", "boosters", "title", "castles", "fields")


def main(folders):
    for folder in folders:
        if folder not in FOLDERS:
            sys.exit(f"Unknown folder '{folder}'. Choose from: {' '.join(FOLDERS)}")
        (ART / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in importlib.import_module(folder).pictures():
            (ART / folder / f"{name}.svg").write_text(picture.svg())


if __name__ == "__main__":
    main(sys.argv[1:] or FOLDERS)
