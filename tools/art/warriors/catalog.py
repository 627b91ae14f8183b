"""Which warriors there are and where their files go."""
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"
KINDS = ("swordsman", "archer", "guardian")
UNIVERSES = {
    "universe_1": ("stone_age", "farm_age", "spartan_age", "renaissance_age", "modern_age", "space_age"),
    "universe_2": ("neolithic_age", "bronze_age", "samurai_age", "british_age", "worldwar_age", "robot_age"),
}
SKINS = [skin for skins in UNIVERSES.values() for skin in skins]
