#!/usr/bin/env python3
"""Attacks the real game in its real window, on a display of its own. See docs/testing.md."""

import argparse
import contextlib
import ctypes
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 360, 640
LIMIT = 120
DIAMONDS = 100000
LESSONS = ["Intro", "BattlefieldIntro", "WarriorGenerate", "OpenResourcesPopup", "ResourcesPopup1", "ResourcesPopup2",
           "OpenUniverseInfoPopup", "UniverseInfoPopup1", "UniverseInfoPopup2"]
# What the save holds beyond a new player's, member by member.
RECORDS = {
    "TutorialDataManager": lambda record: record.update(CompletedSteps=LESSONS),
    "UserUserProgressDataManager": lambda record: record.update(Level=2),
    "CurrenciesDataManager": lambda record: [item.update(Currency=str(DIAMONDS)) for item in record["CurrencyDataItems"]
                                             if item["ProgressType"] == 0],
}
BATTLE_STARTED = "Level started"
# A window manager's frame may go while the game still asks about it. The game notes that and goes on.
FAILED_X_REQUEST = "An X request failed, and the game goes on"


def require(condition, complaint):
    if not condition:
        sys.exit("FAULT: " + complaint)


def wait_until(condition, seconds=LIMIT):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def xdotool(line):
    return subprocess.run(["xdotool", *line.split()], check=True, stdout=subprocess.PIPE, text=True,
                          timeout=LIMIT).stdout


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            if not wait_until(lambda: process.poll() is not None, 10):
                process.kill()


@contextlib.contextmanager
def new_save(build):
    """A folder with the save of a player who may use the shop: a new player's, as the game writes it, given more."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "prefs.json").write_text(json.dumps({"PrivacyPolicy": ""}))
        subprocess.run([build / "zembrolt-drive", "--data-dir", folder], input="wait 3\nquit\n", text=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=LIMIT)
        prefs = json.loads(Path(folder, "prefs.json").read_text())
        store = json.loads(prefs["UserData"])
        for name, change in RECORDS.items():
            record = json.loads(store[name])
            change(record)
            store[name] = json.dumps(record, separators=(",", ":"))
        prefs.update(PrivacyPolicy="", UserData=json.dumps(store, separators=(",", ":")))
        Path(folder, "prefs.json").write_text(json.dumps(prefs))
        Path(folder, "prefs.last-good.json").unlink(missing_ok=True)
        yield Path(folder)


def find_buttons(build):
    """Asks the driver where the buttons of the battlefield and of the shop are."""
    with new_save(build) as folder:
        answers = subprocess.run([build / "zembrolt-drive", "--data-dir", folder, "--size", f"{WIDTH}x{HEIGHT}"],
                                 input="wait 5\nlook\ntap shopButton\nwait 2\nlook\n", stdout=subprocess.PIPE, text=True,
                                 check=True).stdout
    return {button["name"]: f"{button['x']} {button['y']}"
            for line in answers.splitlines() for button in reversed(json.loads(line).get("buttons", []))}


class CloseMessage(ctypes.Structure):
    """An XClientMessageEvent, padded to the size of any event."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("is_sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]


def ask_to_close(window):
    """Sends what a window manager sends for its close button, which xdotool cannot."""
    client_message = 33
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    message = CloseMessage(type=client_message, window=window, format=32,
                           message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False))
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


class Game:
    def __init__(self, process, folder, buttons):
        self.process, self.folder, self.buttons = process, folder, buttons
        require(self.logs("Complete opening location", LIMIT), "the battlefield does not open:\n" + self.log())
        self.window = int(xdotool("search --sync --onlyvisible --name ^Zembrolt$"))

    def log(self):
        return (self.folder / "log").read_text()

    def logs(self, text, seconds=0):
        return wait_until(lambda: text in self.log() or self.process.poll() is not None, seconds) and text in self.log()

    def point_at(self, button):
        xdotool(f"mousemove --window {self.window} {self.buttons[button]}")

    def click(self, button):
        self.point_at(button)
        xdotool("click 1")

    def record(self, name):
        return json.loads(json.loads(json.loads((self.folder / "prefs.json").read_text())["UserData"])[name])

    def diamonds(self):
        return int(self.record("CurrenciesDataManager")["CurrencyDataItems"][1]["Currency"])

    def chests(self):
        return sum(int(pair["Value"]) for pair in self.record("RewardResourcesDataManager")["ClaimedDailyDeals"])

    def quit(self, way):
        if way == "closing the window":
            ask_to_close(self.window)
        else:
            self.process.send_signal(signal.Signals[way])
        status = self.process.wait(LIMIT)
        complaints = [line for line in self.log().splitlines()
                      if ("error" in line.lower() or "warning" in line.lower()) and FAILED_X_REQUEST not in line]
        require(status == 0 and not complaints, f"{way} ends the game with status {status} and {complaints}")

    def failed_x_requests(self):
        return [line for line in self.log().splitlines() if FAILED_X_REQUEST in line]


@contextlib.contextmanager
def start_game(build, buttons):
    with new_save(build) as folder, open(folder / "log", "w") as log:
        with running(build / "zembrolt", "--data-dir", folder, "--size", f"{WIDTH}x{HEIGHT}", "--verbose",
                     stderr=log) as process:
            try:
                yield Game(process, folder, buttons)
            except subprocess.SubprocessError:
                print(f"The game's status is {process.poll()}, and its log ends:", (folder / "log").read_text()[-1000:])
                raise


def quit_after_paying(build, buttons, way):
    """Buys a chest and quits while it still waits in its popup."""
    # Nothing tells when a screen has stopped moving, so a try whose click has missed is repeated more slowly.
    for pause in (1, 3, 9, 27):
        with start_game(build, buttons) as game:
            for button in ("shopButton", "diamondsDeal"):
                time.sleep(pause)
                game.click(button)
            if not wait_until(lambda: game.diamonds() < DIAMONDS, 2 * pause) or game.chests() > 0:
                continue
            paid = DIAMONDS - game.diamonds()
            game.quit(way)
            require((game.chests(), game.diamonds()) == (1, DIAMONDS - paid),
                    f"{way} leaves {game.chests()} chests for {DIAMONDS - game.diamonds()} diamonds")
            print(f"{way}: the chest that was paid for is granted once")
            return
    require(False, "no chest can be bought")


def interrupt(game, dice, has_manager):
    """Takes the window away from the player, and gives it back."""
    ways = [(f"windowunmap --sync {game.window}", f"windowmap --sync {game.window}")]
    if has_manager:
        back = f"windowactivate --sync {game.window}"
        ways += [(f"windowminimize --sync {game.window}", back), ("windowfocus 0", f"windowfocus --sync {game.window}")]
    away, back = dice.choice(ways)
    xdotool(away)
    # SDL does not believe a loss of focus that is over at once.
    time.sleep(0.6 if has_manager else 0)
    xdotool(back)


def resize(game, dice):
    for _ in range(dice.randint(1, 4)):
        xdotool(f"windowsize {game.window} {dice.choice([1, 180, 541, 900])} {dice.choice([1, 320, 777, 1000])}")
        time.sleep(dice.random() / 5)
    xdotool(f"windowsize {game.window} {WIDTH} {HEIGHT}")


def shake_the_window(build, buttons, dice, steps, has_manager):
    """Interrupts presses on the start button, none of which may count, and then a battle."""
    with start_game(build, buttons) as game:
        time.sleep(1)
        for _ in range(steps):
            game.point_at("startBattleButton")
            xdotool("mousedown 1")
            interrupt(game, dice, has_manager)
            game.point_at("startBattleButton")
            xdotool("mouseup 1")
            resize(game, dice)
        require(not game.logs(BATTLE_STARTED, 1), "a press that was interrupted has started a battle")

        def starts_battle():
            game.click("startBattleButton")
            return game.logs(BATTLE_STARTED, 2)

        require(wait_until(starts_battle), "the start button is stuck")
        for _ in range(steps):
            interrupt(game, dice, has_manager)
            resize(game, dice)
        game.quit("closing the window")
        failed = game.failed_x_requests()
        print(f"{2 * steps} interruptions and resizes: no press stuck, {len(failed)} failed X requests", *failed,
              sep="\n    ")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder with zembrolt and zembrolt-drive")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--steps", type=int, default=3)
    parser.add_argument("--window-manager", help="such as openbox; minimising and losing the focus need one")
    options = parser.parse_args()
    build = options.build.resolve()

    with contextlib.ExitStack() as stack:
        display = stack.enter_context(running("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x1100x24",
                                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        os.environ.pop("WAYLAND_DISPLAY", None)
        buttons = find_buttons(build)
        os.environ.update(DISPLAY=":" + display.stdout.readline().strip(), SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null",
                          LC_ALL="C.UTF-8")
        if options.window_manager:
            stack.enter_context(running(options.window_manager, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            # A manager that is still starting may lose a window's request to be shown, and SDL then waits for ever.
            time.sleep(2)
        for way in ("closing the window", "SIGINT", "SIGTERM"):
            quit_after_paying(build, buttons, way)
        shake_the_window(build, buttons, random.Random(options.seed), options.steps, bool(options.window_manager))


if __name__ == "__main__":
    main()
