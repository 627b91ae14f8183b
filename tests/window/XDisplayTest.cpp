/*
 * Runs the real application against a private Xvfb server to see how it takes trouble from X. One
 * test sends a request that the server must refuse, and the game has to log a warning and play on.
 * The other cuts the game's connection, and the game has to save and quit with a failure status.
 * The fixture starts the server and writes a minimal set of assets before a test body creates the
 * Application, which needs both.
 */
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsFile.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zembrolt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// An X server of the test's own, which picks a free display and names it in DISPLAY. It ends with the test, however
/// the test ends.
class XServer {
public:
    // Forks, and turns the child into Xvfb. The server writes its display number to the pipe once
    // it is ready, so reading that number is also the wait for it.
    XServer()
    {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("No pipe for the X server");
        // Taken before the fork, so that the child can tell whether its parent is still the same.
        // A parent that died before the prctl call would send no signal, and the server would stay
        // behind.
        const pid_t parent = getpid();
        _pid = fork();
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ends[0]);
            const int nowhere = open("/dev/null", O_RDWR);
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                dup2(nowhere, stream);
            if (getppid() == parent) {
                const std::string pipeNumber = std::to_string(ends[1]);
                execlp("Xvfb", "Xvfb", "-displayfd", pipeNumber.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
                       "800x1000x24", nullptr);
            }
            // Reached if Xvfb cannot be run or the parent is gone. It closes the pipe without
            // running the exit handlers copied from the test.
            _exit(EXIT_FAILURE);
        }
        // With this end left open here, the read below would wait for ever on a child that died
        // without writing.
        close(ends[1]);
        std::string number;
        // Reads up to the newline, so "99" and a newline become the display ":99". A failed fork
        // skips the loop, and the empty number then counts as a failed start.
        for (char c; _pid > 0 && read(ends[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ends[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb could not be started");
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        unsetenv("WAYLAND_DISPLAY");
    }

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    ~XServer()
    {
        // A pid of 0 or -1 would send the signal to a whole group of processes.
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

private:
    pid_t _pid = 0;
};

/// The game's connection to the X server, and its window there.
SDL_SysWMinfo GameWindowSystem()
{
    SDL_SysWMinfo system;
    // SDL reads the version from the structure to know its layout, so it must be filled in before
    // the query.
    SDL_VERSION(&system.version);
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("The game's window is not on the X server");
    return system;
}

/// A game of one still scene, in a real window on a display of its own. Its frames come in real time, so the tests
/// count frames rather than seconds.
class XDisplayTest : public testing::Test {
protected:
    XDisplayTest()
    {
        _options.AssetsFolder = _folder.Path() / "assets";
        _options.DataFolder = _folder.Path() / "data";
        _folder.Write("assets/layouts/Scenes/Stage.json", R"({"Canvas": {}, "Image": {"color": "#FF0000"}})");
        _folder.Write("assets/art/icon.svg", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
        _folder.Write("assets/locales/English/all.json", "{}");
        _folder.Write("assets/data/text_sprites.json", R"({"font": "fonts/Comfortaa-Bold.ttf", "sprites": []})");
        // The links need absolute targets, since a relative one would be looked up from the link's
        // own folder. The tests must run where "assets" is found.
        for (const char* const name : {"fonts", "settings.json"})
            std::filesystem::create_symlink(std::filesystem::absolute("assets") / name, _options.AssetsFolder / name);
    }

    static bool RunFrames(Application& game, std::uint64_t count)
    {
        const std::uint64_t last = Time::Frame() + count;
        return game.RunUntil([&] { return Time::Frame() >= last; });
    }

    // Declared first, so the server outlives the other members.
    XServer _server;
    LogRecorder _log;
    TemporaryFolder _folder;
    GameDefinition _definition{.Title = "Zembrolt", .Icon = "icon", .FirstScene = "Stage"};
    EngineOptions _options;
};

TEST_F(XDisplayTest, AFailedRequestIsAWarningAndTheGameGoesOn)
{
    Application game(_definition, _options, glm::ivec2(270, 480));
    ASSERT_TRUE(RunFrames(game, 3));

    // As a window manager's frame goes while the game still speaks of it.
    Display* const manager = XOpenDisplay(nullptr);
    ASSERT_NE(manager, nullptr);
    const ::Window frame = XCreateSimpleWindow(manager, DefaultRootWindow(manager), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(manager, frame);
    // Waits until the server has destroyed the window. The game's request travels on another
    // connection and could otherwise arrive while the window still exists.
    XSync(manager, False);
    XCloseDisplay(manager);
    Display* const display = GameWindowSystem().info.x11.display;
    // Sent on the game's own connection, so the error comes back to the game. The flush sends it
    // without waiting for an answer.
    XMapWindow(display, frame);
    XFlush(display);

    // The refusal comes in among the window's events, which is where Xlib would have ended the game.
    constexpr std::uint64_t LongestWait = 600;
    const std::uint64_t sent = Time::Frame();
    EXPECT_TRUE(
        game.RunUntil([&] { return !_log.Lines(LogLevel::Warning).empty() || Time::Frame() > sent + LongestWait; }));
    EXPECT_TRUE(RunFrames(game, 3));
    EXPECT_THAT(_log.Lines(LogLevel::Warning),
                ElementsAre(AllOf(HasSubstr("X_MapWindow (8.0)"), HasSubstr(fmt::format("resource 0x{:x}", frame)),
                                  HasSubstr("BadWindow"))));
    _log.TakeWarnings("");
}

TEST_F(XDisplayTest, ALostDisplayIsAnOrderlyQuit)
{
    // Holds only from the second second of real time on, when it stores the reward. The value
    // reaches the file only if this is asked late enough and the preferences are saved after it.
    _definition.Settle = [] {
        if (Time::RealNow() >= 2)
            Prefs::SetString("Reward", "landed");
        return Prefs::HasKey("Reward");
    };
    const auto playUntilTheServerDropsTheGame = [this] {
        int status;
        {
            // The inner scope destroys the game before std::exit, which would not unwind it.
            Application game(_definition, _options, glm::ivec2(270, 480));
            RunFrames(game, 3);
            Display* const other = XOpenDisplay(nullptr);
            // Makes the server close the connection that owns the window, which is the game's.
            XKillClient(other, GameWindowSystem().info.x11.window);
            XCloseDisplay(other);
            status = game.Run();
        }
        const std::vector<std::string> errors = _log.Lines(LogLevel::Error);
        for (const std::string& line : errors)
            fmt::print(stderr, "{}\n", line);
        // Only a single error lets the game's own status through; three errors, for example, give
        // 103, which fails the check below. The exit also skips the fixture's destructor, which
        // would stop the parent's server.
        std::exit(errors.size() == 1 ? status : 100 + static_cast<int>(errors.size()));
    };
    EXPECT_EXIT(playUntilTheServerDropsTheGame(), testing::ExitedWithCode(EXIT_FAILURE),
                "^The connection to the display :[0-9]+ is lost, so the game saves what it can and quits\n$");
    // Read by the parent process, so the value must have come through the disk.
    EXPECT_EQ(PrefsFile(_options.DataFolder).Load().Values["Reward"], "landed");
}

} // namespace
} // namespace zembrolt
