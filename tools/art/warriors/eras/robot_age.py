from .stone_age import archer, guardian, swordsman
