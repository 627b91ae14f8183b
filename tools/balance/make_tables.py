#!/usr/bin/env python3
"""Writes warriors.json, cultures.json and waves.json in assets/data from the figures below.

The three tables lean on each other: a warrior's upgrade is priced by the next era's row, and a wave is only as hard as
the energy of its era allows. docs/balance.md says what the figures aim at and how to measure a change.
"""

import argparse
import itertools
import json
import pathlib
import sys
from dataclasses import dataclass, replace

DATA = pathlib.Path(__file__).resolve().parents[2] / "assets" / "data"


@dataclass(frozen=True)
class Role:
    """A type of warrior as it is in the first era."""

    name: str
    energy: int
    health: int
    defence: int
    damage: int
    speed: float
    reach: float
    splash: float  # the square of its radius
    stage_kills: int  # the price of one upgrade


# Swordsmen swamp archers, whose arrows are wasted on them; archers bring down guardians; guardians scatter swordsmen.
ROLES = {
    "S": Role("Swordsman", energy=1, health=8, defence=0, damage=2, speed=2.3, reach=1.6, splash=0, stage_kills=6),
    "A": Role("Archer", energy=2, health=8, defence=0, damage=10, speed=2.0, reach=5, splash=0, stage_kills=10),
    "G": Role("Guardian", energy=4, health=60, defence=28, damage=6, speed=2.3, reach=2, splash=2.25, stage_kills=15),
}
# A guardian who shoots gives up armour for reach.
SHOOTING_GUARDIAN = replace(ROLES["G"], defence=16, reach=4)


@dataclass(frozen=True)
class Era:
    culture: str
    skin: str
    power: int  # multiplies health, defence and damage
    coins: int  # for a kill; every price is a number of kills
    xp: int  # for a kill
    energy_step: float  # the era starts at ten steps a second
    evolve_kills: int
    pressure: float  # multiplies the sets of WAVES
    formations: str  # the assaults take turns with these, by the letters of ROLES
    guardian_shoots: bool = False
    stage_prices: float = 1  # multiplies those of ROLES
    is_landing: bool = False


# A universe's last era has no evolution to pay for, so its warriors cost more.
UNIVERSES = {
    "UniverseN1": [
        Era("StoneAge", "stone_age", 1, 4, 1, 0.04, 30, 0.75, "SAG GSA SSAG", stage_prices=0.75),
        Era("FarmAge", "farm_age", 2, 8, 2, 0.05, 50, 1.00, "GSSA GSAG AGS"),
        Era("SpartanAge", "spartan_age", 4, 15, 3, 0.05, 60, 1.05, "GSA GGSA GSAS"),
        Era("Renaissance", "renaissance_age", 8, 25, 4, 0.05, 60, 1.00, "GAAS GAS ASG"),
        Era("ModernAge", "modern_age", 16, 40, 5, 0.05, 60, 1.05, "SAG GSA GSAA", guardian_shoots=True),
        Era("SpaceAge", "space_age", 32, 60, 6, 0.06, 0, 1.15, "GSGA GSA AGS", guardian_shoots=True, stage_prices=2),
    ],
    "UniverseN2": [
        Era("NeolithicAge", "neolithic_age", 50, 100, 8, 0.06, 70, 0.92, "GSA GSAG SAG",
            stage_prices=1.4, is_landing=True),
        Era("BronzeAge", "bronze_age", 100, 150, 9, 0.05, 60, 1.10, "GSA GSAG SGA"),
        Era("SamuraiAge", "samurai_age", 200, 250, 10, 0.06, 60, 1.16, "SGAA GAS GSA"),
        Era("BritishEmpire", "british_age", 400, 400, 12, 0.06, 60, 1.12, "AGS GSAG GSA", guardian_shoots=True),
        Era("WorldWar", "worldwar_age", 800, 600, 14, 0.06, 60, 1.15, "SGA GSA GGSA", guardian_shoots=True),
        Era("RobotAge", "robot_age", 1600, 1000, 16, 0.07, 0, 1.16, "GSA GSGA GAGS",
            guardian_shoots=True, stage_prices=2.5),
    ],
}
FIRST_ERA = UNIVERSES["UniverseN1"][0]

# The traveller lands in the second universe with one swordsman, at the difficulty that was left behind. So that era has
# no sets of the next in its waves, and loose change trains the swordsman, which unlocks the archer.
LANDING_SWORDSMAN_PRICE = 10
ENERGY_STEP_KILLS = 10
CASTLE_STEP_KILLS = 5
CASTLE_HEALTH = 100
CASTLE_STEP = 20
# What the rules give a new player, whatever the table says.
FIRST_CASTLE_HEALTH = 10
FIRST_STEP_PRICE = 6


# What each set of a wave is worth in energy. A set comes every ten seconds and defenders run out to meet it, so a few
# skirmishers alternate with an assault: that lets the defenders fall back, and keeps the fighting on the screen. The
# first set is small, so that even a lost battle has its kills.
#
# Enemies of the player's own era share its upgrades. The sets of the era before (-) and after (+) do not, and they are
# what makes an upgrade tell.
WAVES = {
    "A": "2- 6- 2- 9-",
    "B": "3- 8- 2 11",
    "C": "3- 10- 2 15",
    "D": "6- 2 11 2- 17",
    "E": "6- 2 14- 3 21",
    "F": "4- 10 2+ 15- 2+ 22",
    "G": "4- 12- 2 17 2 21+",
    "H": "4- 12 3+ 19 2 24+",
}
# A new player meets one type of enemy at a time, and at the slowest energy of the game.
FIRST_WAVES = {"A": "S S SS", "B": "S SS S SSS", "C": "S SSA S SSSA", "D": "SS S SSSA S SSSAA"}


def stage_price(role, era):
    if era.is_landing and role is ROLES["S"]:
        return LANDING_SWORDSMAN_PRICE
    return round(role.stage_kills * era.coins * era.stage_prices)


def unlock_cost(role, era, eras):
    """The game prices a stage at a quarter of the step to the next era's figure, or a sixteenth of the last era's."""
    later = eras[eras.index(era) : -1]
    return 16 * stage_price(role, eras[-1]) - 4 * sum(stage_price(role, each) for each in later)


def warrior_row(role, era, eras):
    if role is ROLES["G"] and era.guardian_shoots:
        role = SHOOTING_GUARDIAN
    attributes = {
        "Health": role.health * era.power,
        "Defence": role.defence * era.power,
        "Damage": role.damage * era.power,
        "Speed": role.speed,
        "AttackRange": role.reach,
        "ImpactRadius": role.splash,
    }
    market = {
        "UnlockCost": unlock_cost(role, era, eras),
        "KillRewardCost": era.coins,
        "ProgressXp": era.xp,
        "EnergyCost": role.energy,
    }
    return (
        f'      {{"CultureType": "{era.culture}", "WarriorType": "{role.name}", "WarriorElementData": {{\n'
        f'        "AttributesData": {json.dumps(attributes)},\n'
        f'        "WarriorsMarketData": {json.dumps(market)}}}}}'
    )


def warriors_table():
    blocks = []
    for universe, eras in UNIVERSES.items():
        rows = ",\n".join(warrior_row(role, era, eras) for era in eras for role in ROLES.values())
        blocks.append(f'    {{"UniverseType": "{universe}", "WarriorsData": [\n{rows}\n    ]}}')
    return '{\n  "Universes": [\n' + ",\n".join(blocks) + "\n  ]\n}\n"


def culture_row(era):
    is_first = era is FIRST_ERA
    health = FIRST_CASTLE_HEALTH if is_first else CASTLE_HEALTH * era.power

    def step(point, kills):
        price = FIRST_STEP_PRICE if is_first else kills * era.coins
        return json.dumps({"UpgradePoint": point, "UpgradePointCost": price})

    return (
        f'    {{"CultureType": "{era.culture}", "AlieCastleHealth": {health}, "EnemyCastleHealth": {health}, '
        f'"CultureUpgradeCost": {era.evolve_kills * era.coins},\n'
        f'     "EnergyUpgradeData": {step(era.energy_step, ENERGY_STEP_KILLS)}, '
        f'"CastleUpgradeData": {step(CASTLE_STEP * era.power, CASTLE_STEP_KILLS)}}}'
    )


def cultures_table():
    eras = list(itertools.chain(*UNIVERSES.values()))
    castles = ",\n".join(f'    {{"CultureType": "{era.culture}", "View": "castles/{era.skin}"}}' for era in eras)
    cultures = ",\n".join(culture_row(era) for era in eras)
    return f'{{\n  "Castles": [\n{castles}\n  ],\n  "Cultures": [\n{cultures}\n  ]\n}}\n'


def muster(formation, energy):
    """A string of role letters worth that much energy, which follows the formation as far as it can."""
    members, ranks = "", itertools.cycle(formation)
    while energy > 0:
        member = next(ranks)
        members += member if ROLES[member].energy <= energy else "S"
        energy -= ROLES[members[-1]].energy
    return members


def wave_set(members, prefix=""):
    return {prefix + role.name: members.count(letter) for letter, role in ROLES.items() if letter in members}


def wave_sets(era, eras, letter):
    if era is FIRST_ERA and letter in FIRST_WAVES:
        return [wave_set(members) for members in FIRST_WAVES[letter].split()]
    formations = era.formations.split()
    sets = []
    for index, entry in enumerate(WAVES[letter].split()):
        place = eras.index(era) + (entry.endswith("+") and not era.is_landing) - entry.endswith("-")
        origin = eras[min(max(place, 0), len(eras) - 1)]
        formation = formations[(index // 2 + list(WAVES).index(letter)) % len(formations)] if index else "SSSA"
        members = muster(formation, round(int(entry.rstrip("+-")) * era.pressure))
        sets.append(wave_set(members, "" if origin is era else origin.culture + " "))
    return sets


def waves_table():
    blocks = []
    for eras in UNIVERSES.values():
        for era in eras:
            rows = ",\n".join(f'    "{letter}": {json.dumps(wave_sets(era, eras, letter))}' for letter in WAVES)
            blocks.append(f'  "{era.culture}": {{\n{rows}\n  }}')
    return "{\n" + ",\n".join(blocks) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a table is out of date")
    is_check = parser.parse_args().check
    tables = {"warriors.json": warriors_table(), "cultures.json": cultures_table(), "waves.json": waves_table()}
    for name, text in tables.items():
        if not is_check:
            (DATA / name).write_text(text)
        elif (DATA / name).read_text() != text:
            sys.exit(f"{name} is not what {pathlib.Path(__file__).name} writes: change the figures there and run it")


if __name__ == "__main__":
    main()
