"""Tests of the built programs, run from outside. CTest names the build folder in BUILD_FOLDER."""

import json
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["BUILD_FOLDER"])
GAME = BUILD / "zembrolt"
DRIVE = BUILD / "zembrolt-drive"
LIMIT = 120

# Stands in for the loader, so that these tests do not depend on the game's screens.
SCENE = {
    "Canvas": {},
    "children": [
        {"name": "okButton", "position": [0, 400], "size": [800, 400], "Button": {}, "Image": {"color": "#FF0000"}},
        {"name": "label", "size": [600, 100], "Text": {"text": "Hello"}},
    ],
}


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        ignored = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
        self.environment = {name: value for name, value in os.environ.items() if name not in ignored}
        self.environment |= {"XDG_DATA_HOME": str(self.folder), "ALSOFT_DRIVERS": "null"}

    def start(self, *command, **environment):
        process = self.enterContext(
            subprocess.Popen(command, cwd=self.folder, env=self.environment | environment, text=True,
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        self.addCleanup(process.kill)
        return process

    def finish(self, process, status, given=None):
        """Checks the exit status, and returns standard output and standard error."""
        output, log = process.communicate(given, timeout=LIMIT)
        self.assertEqual(process.returncode, status, log)
        return output, log

    def assets_with(self, scene):
        """The game's assets with no layout but this first scene."""
        assets = Path(tempfile.mkdtemp(dir=self.folder))
        for entry in (BUILD / "assets").iterdir():
            if entry.name != "layouts":
                (assets / entry.name).symlink_to(entry)
        (assets / "layouts/Scenes").mkdir(parents=True)
        (assets / "layouts/Scenes/Loading.json").write_text(json.dumps(scene))
        return assets


class Options(ProgramTest):
    def test_help_and_version(self):
        self.assertIn("--data-dir", self.finish(self.start(GAME, "--help"), 0)[0])
        self.assertRegex(self.finish(self.start(GAME, "--version"), 0)[0], r"^Zembrolt \d+\.\d+")

    def test_a_wrong_option_gives_the_usage(self):
        for command in ([GAME, "--fly"], [GAME, "--size", "0x960"], [DRIVE, "--clock", "noon"], [DRIVE, "--seed=-1"]):
            with self.subTest(command):
                self.assertIn("Usage:", self.finish(self.start(*command), 2)[1])

    def test_no_display_is_never_an_invisible_game(self):
        for driver in ("x11", "offscreen", "dummy"):
            with self.subTest(driver):
                self.assertIn("zembrolt-autoplay", self.finish(self.start(GAME, SDL_VIDEODRIVER=driver), 1)[1])
        self.assertFalse((self.folder / "zembrolt").exists())

    def test_a_damaged_asset_is_named(self):
        assets = self.assets_with({"size": "large"})
        self.assertRegex(self.finish(self.start(GAME, "--assets", assets, "--check-assets"), 1)[1], "Loading.json.*size")
        answer = json.loads(self.finish(self.start(DRIVE, "--assets", assets), 1, "wait 1\nlook\n")[0])
        self.assertFalse(answer["ok"])
        self.assertRegex(answer["errors"][0], "Loading.json.*size")


class Drive(ProgramTest):
    def drive(self):
        return self.start(DRIVE, "--assets", self.assets_with(SCENE))

    def ask(self, process, line):
        print(line, file=process.stdin, flush=True)
        return json.loads(process.stdout.readline())

    def test_every_command_is_answered(self):
        driver = self.drive()
        for line in ("wait 0.5", "tap 10 10", "tap okButton", "drag 1 2 30 40", "clock -60", "network off", "flush",
                     "resize 270x480", "shot a picture.png", "resize 540x960"):
            self.assertEqual(self.ask(driver, line), {"ok": True, "errors": []}, line)
        self.assertEqual(struct.unpack(">2I", (self.folder / "a picture.png").read_bytes()[16:24]), (270, 480))

        for line in ("", "fly", "wait", "wait -1", "wait nan", "tap x y", "tap noButton", "shot no/such/folder.png"):
            answer = self.ask(driver, line)
            self.assertEqual((answer["ok"], "error" in answer), (False, True), line)

        self.assertEqual(self.ask(driver, "look"), {
            "ok": True, "errors": [], "popups": [], "buttons": [{"name": "okButton", "x": 270, "y": 280}],
            "texts": ["Hello"], "overflows": [], "units": {"ally": 0, "enemy": 0}, "timeScale": 1})
        self.assertTrue(self.ask(driver, "quit")["ok"])
        self.assertEqual(driver.wait(LIMIT), 0)

    def test_a_signal_is_an_orderly_quit(self):
        for number, pending in ((signal.SIGINT, ""), (signal.SIGTERM, "wait 1e9\n")):
            with self.subTest(number):
                driver = self.drive()
                self.ask(driver, "wait 1")
                print(pending, end="", file=driver.stdin, flush=True)
                driver.send_signal(number)
                self.assertEqual(driver.wait(LIMIT), 0)

    def test_an_asset_that_only_looking_needs_fails_the_game_too(self):
        assets = self.assets_with(SCENE)
        (assets / "fonts").unlink()
        self.assertIn("fonts/", self.finish(self.start(DRIVE, "--assets", assets), 1, "wait 1\nlook\n")[1])

    def test_a_limit_on_file_sizes_is_a_failed_write(self):
        (self.folder / "prefs.json").write_text("damaged")
        driver = self.start("prlimit", "--fsize=0", DRIVE, "--data-dir", self.folder)
        self.assertFalse(self.ask(driver, "flush")["ok"])
        self.assertIn("could not be saved", self.finish(driver, 0)[1])
        self.assertEqual((self.folder / "prefs.json").read_text(), "damaged")

    def test_a_second_game_on_the_folder_refuses_to_start(self):
        first = self.drive()
        self.ask(first, "look")
        self.assertIn(str(self.folder / "zembrolt"), self.finish(self.drive(), 1)[1])
        self.finish(first, 0)


class Install(ProgramTest):
    def test_the_installed_game_finds_its_assets(self):
        self.finish(self.start("cmake", "--install", BUILD, "--prefix", "prefix"), 0)
        self.finish(self.start(self.folder / "prefix/bin/zembrolt", "--check-assets"), 0)


class OnDisplay(ProgramTest):
    """A display of 800x1000 whose pixels lie in a file."""

    def setUp(self):
        super().setUp()
        display = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x1000x24", "-fbdir", self.folder)
        self.addCleanup(display.wait)
        self.addCleanup(display.terminate)
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()

    def xdotool(self, line):
        return self.finish(self.start("xdotool", *line.split()), 0)[0]

    def await_red(self, x, y, is_red):
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            screen = (self.folder / "Xvfb_screen0").read_bytes()
            start = len(screen) - 4 * (800 * (1000 - y) - x)
            if (screen[start:start + 3] == b"\x00\x00\xff") == is_red:
                return
            time.sleep(0.05)
        self.fail(f"the pixel at {x}, {y} did not {'turn' if is_red else 'stop being'} red")


class Window(OnDisplay):
    """The real window."""

    def test_it_fits_the_display_and_follows_the_mouse_and_its_size(self):
        game = self.start(GAME, "--assets", self.assets_with(SCENE))
        window = self.xdotool("search --sync --onlyvisible --name ^Zembrolt$").strip()
        self.assertIn("504x896", self.xdotool(f"getwindowgeometry {window}"))

        # At half the canvas's size, this is just inside the button's top edge, which sinks under a press.
        self.xdotool(f"windowmove {window} 0 0 windowsize {window} 540 960")
        self.await_red(80, 181, True)
        self.xdotool("mousemove 270 280 mousedown 1")
        self.await_red(80, 181, False)
        self.xdotool("mouseup 1")
        self.await_red(80, 181, True)

        game.terminate()
        self.assertEqual(self.finish(game, 0)[1], "")


class Online(OnDisplay):
    """The real game, in network namespaces of its own that reach nowhere: only the machine's answer decides."""

    WIDTH, HEIGHT = 360, 640
    OFFLINE = "Cant connect to Internet"
    STARTED = "Complete opening location"

    def setUp(self):
        super().setUp()
        if os.geteuid() != 0:
            self.skipTest("only root may make network namespaces")
        if not shutil.which("ip"):
            self.skipTest("iproute2 is not installed")
        if subprocess.run(["unshare", "--net", "true"], capture_output=True).returncode != 0:
            self.skipTest("network namespaces cannot be made here")
        for save in ("zembrolt", "driven"):
            (self.folder / save).mkdir()
            (self.folder / save / "prefs.json").write_text(json.dumps({"PrivacyPolicy": ""}))

    def start_game(self, network):
        """Starts the game once the namespace's network is set up by those ip commands."""
        setup = "".join(f"ip {command} && " for command in network)
        log = self.enterContext(open(self.folder / "log", "w"))
        game = self.enterContext(subprocess.Popen(
            ["unshare", "--net", "sh", "-c", setup + 'exec "$@"', "sh", GAME, "--verbose", "--size",
             f"{self.WIDTH}x{self.HEIGHT}"], cwd=self.folder, env=self.environment, stdin=subprocess.DEVNULL,
            stderr=log))
        self.addCleanup(game.kill)
        return game

    def log(self):
        return (self.folder / "log").read_text()

    def await_log(self, text, count=1, seconds=LIMIT):
        deadline = time.monotonic() + seconds
        while self.log().count(text) < count:
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def test_without_a_network_it_waits_at_the_notice(self):
        # Loopback counts for nothing, nor does an interface that is up without a link: its peer is down.
        self.start_game(["link set lo up", "link add v0 type veth peer name v1", "link set v0 up"])
        self.assertTrue(self.await_log(self.OFFLINE), self.log())
        window = self.xdotool("search --sync --onlyvisible --name ^Zembrolt$").strip()

        # The notice's button, where the driver finds it on a canvas of the same size.
        driver = self.start(DRIVE, "--data-dir", self.folder / "driven", "--size", f"{self.WIDTH}x{self.HEIGHT}")
        look = json.loads(self.finish(driver, 0, "network off\nwait 5\nlook\n")[0].splitlines()[-1])
        self.assertEqual(look["popups"], ["NoInternetPopup"])
        [button] = [button for button in look["buttons"] if button["name"] == "closeButton"]

        # Closed, it comes back as long as there is no network, and the game goes no further. A click while the
        # notice is still opening does not close it.
        for shown in (2, 3):
            deadline = time.monotonic() + LIMIT
            while not self.await_log(self.OFFLINE, shown, 0.5):
                self.assertLess(time.monotonic(), deadline, f"the notice is not closed:\n{self.log()}")
                self.xdotool(f"mousemove --window {window} {button['x']} {button['y']} click 1")
        self.assertNotIn(self.STARTED, self.log())

    def test_with_a_network_it_starts_at_once(self):
        self.start_game(["link add v0 type veth peer name v1", "link set v0 up", "link set v1 up"])
        self.assertTrue(self.await_log(self.STARTED), self.log())
        self.assertNotIn(self.OFFLINE, self.log())


if __name__ == "__main__":
    unittest.main(verbosity=2)
