#!/usr/bin/env python3
"""Has zembrolt-autoplay play every kind of player over several seeds, and prints the table of docs/balance.md.

The exit status is 1 if a target is missed.
"""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

PLAYERS = ["ordinary", "swordsmen", "idle", "shopper"]
ERA_LINE = re.compile(r"^\w+ +(\d+) battles +\d+ wins +([\d.]+) min;.* ([+-]+)$", re.MULTILINE)


class Campaign:
    """One run, read from what it printed. A run that gets stuck or logs an error ends the measuring."""

    def __init__(self, program, player, seed):
        run = subprocess.run([program, "--player", player, "--seed", str(seed)], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"{player}, seed {seed}:\n{run.stderr}")
        battles, minutes, results = zip(*ERA_LINE.findall(run.stdout))
        self.era_battles = [int(count) for count in battles]
        self.era_minutes = [float(time) for time in minutes]
        self.results = "".join(results)
        self.minutes = sum(self.era_minutes)
        self.summary = run.stdout[run.stdout.index("\n", run.stdout.rindex("other")) :]

    def figure(self, pattern):
        return int(re.search(pattern, self.summary)[1])


def rows(runs):
    """Each is a name, the least and the most allowed, and all the figures that were measured."""
    ordinary = runs["ordinary"]

    def figures(pattern):
        return [run.figure(pattern) for run in ordinary]

    def times_ordinary(player):
        return [run.minutes / usual.minutes for run, usual in zip(runs[player], ordinary)]

    growth = [now / before for run in ordinary for before, now in zip(run.era_minutes, run.era_minutes[1:])]
    return [
        ("hours to finish the last era fully upgraded", 2, 5, [run.minutes / 60 for run in ordinary]),
        ("minutes to the first evolution", None, 15, [run.era_minutes[0] for run in ordinary]),
        ("battles in an era", 6, 20, [count for run in ordinary for count in run.era_battles]),
        ("an era's time over that of the one before", None, 3, growth),
        ("battles won, %", 55, 90, figures(r"(\d+) % won")),
        ("most losses in a row", None, 6, figures(r"(\d+) lost in a row")),
        ("seconds of a battle", 30, 120, figures(r"took (\d+)") + figures(r"to (\d+) s")),
        ("coins of the poorest battle", 1, None, figures(r"paid (\d+)")),
        ("most battles in a row without a purchase", None, 2, figures(r"(\d+) without")),
        ("most enemies on the field", None, 21, figures(r"(\d+) enemies")),
        ("first battles lost", None, 0, [sum(run.results[0] == "-" for run in ordinary)]),
        ("battles until the shop opens", None, 5, figures(r"after battle (\d+)")),
        ("swordsmen only: time over the ordinary player's", 1.25, None, times_ordinary("swordsmen")),
        ("idle: wins after the guided battle", None, 0, [run.results[1:].count("+") for run in runs["idle"]]),
        ("shopper: time over the ordinary player's", None, 0.9, times_ordinary("shopper")),
    ]


def span(least, most):
    if least is None or most is None:
        return f"at most {most}" if least is None else f"at least {least}"
    return " to ".join(dict.fromkeys(f"{figure:.3g}" for figure in (least, most)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="zembrolt-autoplay, from an optimised build")
    parser.add_argument("--seeds", type=int, default=5, help="how many, from 1")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    seeds = range(1, options.seeds + 1)
    with ThreadPoolExecutor(options.jobs) as pool:
        started = {name: [pool.submit(Campaign, options.program, name, seed) for seed in seeds] for name in PLAYERS}
    runs = {name: [run.result() for run in started[name]] for name in PLAYERS}

    print("| | target | measured |\n|---|---|---|")
    has_missed = False
    for name, least, most, measured in rows(runs):
        is_met = (least is None or min(measured) >= least) and (most is None or max(measured) <= most)
        has_missed |= not is_met
        print(f"| {name} | {span(least, most)} | {span(min(measured), max(measured))}{'' if is_met else ', MISSED'} |")
    sys.exit(has_missed)


if __name__ == "__main__":
    main()
