#include "PlayerView.h"
#include "engine/scene/Scene.h"
#include "play/PlayTest.h"
#include "shell/startup/GameController.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "prefs.json";
constexpr const char* CopyName = "prefs.last-good.json";
/// Well within the first second, before the online check has answered.
constexpr int FramesBeforeQuit = 3;

/// A save as a start finds it: the file, and the last good copy beside it.
struct Files {
    std::string File;
    std::string Copy;
};

/// One way in which a save is damaged, applied to the files as the game wrote them.
struct Damage {
    std::string Name;
    std::function<Files(const Files&)> Apply;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.Name;
}

std::string CutAt(const std::string& text, int percent)
{
    return text.substr(0, text.size() * percent / 100);
}

/// The first letter past the middle of the text becomes that byte, within whichever text holds it.
std::string WithByte(std::string text, char byte)
{
    text[text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", text.size() / 2)] = byte;
    return text;
}

std::vector<Damage> Damages()
{
    std::vector<Damage> damages;
    for (int percent = 5; percent < 100; percent += 5) {
        damages.push_back({fmt::format("CutAt{}Percent", percent), [percent](const Files& files) {
                               return Files{CutAt(files.File, percent), files.Copy};
                           }});
    }
    damages.push_back({"AByteThatIsNotUtf8", [](const Files& files) {
                           return Files{WithByte(files.File, '\xff'), files.Copy};
                       }});
    damages.push_back({"ANul", [](const Files& files) { return Files{WithByte(files.File, '\0'), files.Copy}; }});
    // The copy cut before the file's cut, and after it.
    damages.push_back({"BothCutTheCopySooner", [](const Files& files) {
                           return Files{CutAt(files.File, 75), CutAt(files.Copy, 40)};
                       }});
    damages.push_back({"BothCutTheFileSooner", [](const Files& files) {
                           return Files{CutAt(files.File, 30), CutAt(files.Copy, 80)};
                       }});
    return damages;
}

/// How a start can end before the game is there.
enum class EarlyEnd { AtTheOfflinePopup, QuitAtOnce, KilledAtTheFirstWrite };
BOOST_DESCRIBE_ENUM(EarlyEnd, AtTheOfflinePopup, QuitAtOnce, KilledAtTheFirstWrite)

/// A veteran's save beside a last good copy of an earlier state of his game, as a player's copy is: the copy has 50
/// coins, 50 diamonds and level 3, the file 4,426 coins, 4,775 diamonds and level 4.
class EarlyEndsTest : public VeteranTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override
    {
        SeedLevel(3);
        SeedBalances(50, 50);
        // The second start finds the records that the first made, and makes them the copy.
        Enter();
        Quit();
        Enter();
        Quit();
        _log.TakeWarnings("");
        SeedLevel(4);
        SeedBalances(Currency(4426), 4775);
        _sound = {ReadFile(FileName), ReadFile(CopyName)};
        ASSERT_FALSE(_sound.Copy.empty());
        _outset = _options;
    }

    std::string ReadFile(const char* name) const
    {
        std::ifstream file(_options.DataFolder / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// The damaged files alone in the folder, and the clock where it was, so that every start finds the same.
    void Lay(const Files& files)
    {
        _options = _outset;
        fs::remove_all(_options.DataFolder);
        fs::create_directories(_options.DataFolder);
        std::ofstream(_options.DataFolder / FileName, std::ios::binary) << files.File;
        std::ofstream(_options.DataFolder / CopyName, std::ios::binary) << files.Copy;
    }

    /// What the player sees once the game is there.
    PlayerView WholeStart()
    {
        Enter();
        const GameManagers* managers = nullptr;
        for (const auto& node : Scene::Root().Children()) {
            if (const GameController* const root = node->Get<GameController>())
                managers = root->Managers();
        }
        if (!managers)
            throw std::logic_error("The battlefield shows, but the game has no managers");
        PlayerView view = SeePlayer(*managers);
        Quit();
        return view;
    }

    void EndEarly(EarlyEnd end)
    {
        switch (end) {
        case EarlyEnd::AtTheOfflinePopup:
            Start();
            Game().SetNetwork(false);
            WaitForPopup("NoInternetPopup");
            Quit();
            break;
        case EarlyEnd::QuitAtOnce:
            Start();
            Game().RunFrames(FramesBeforeQuit);
            Quit();
            break;
        case EarlyEnd::KilledAtTheFirstWrite:
            EXPECT_TRUE(KillAtTheFirstWrite()) << "The start wrote nothing";
            break;
        }
    }

    /// Starts the game in a process of its own, and kills that as soon as a write has replaced the file, which
    /// leaves on the disk what the game's first write held. Whether there was a write before the game was there.
    bool KillAtTheFirstWrite()
    {
        const int watch = inotify_init1(IN_CLOEXEC);
        int ends[2] = {-1, -1};
        if (watch < 0 || inotify_add_watch(watch, _options.DataFolder.c_str(), IN_MOVED_TO) < 0 ||
            pipe2(ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "The folder cannot be watched");
        const pid_t game = fork();
        if (game == 0) {
            // The other end learns of this process's end when this end closes with it.
            close(ends[0]);
            try {
                Enter();
            } catch (...) {
            }
            // As a kill would, without another write.
            _exit(EXIT_SUCCESS);
        }
        close(ends[1]);
        bool hasWritten = false;
        pollfd waits[] = {{watch, POLLIN, 0}, {ends[0], POLLIN, 0}};
        while (game > 0 && !hasWritten && waits[1].revents == 0) {
            if (poll(waits, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if ((waits[0].revents & POLLIN) == 0)
                continue;
            alignas(inotify_event) char events[4096];
            const ssize_t size = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < size;) {
                const auto* const event = reinterpret_cast<const inotify_event*>(events + at);
                hasWritten = hasWritten || (event->len > 0 && std::string_view(event->name) == FileName);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        close(watch);
        close(ends[0]);
        if (game < 0)
            throw std::system_error(errno, std::generic_category(), "No process can be started");
        return hasWritten;
    }

    Files _sound;
    EngineOptions _outset;
};

// An end before the game is there loses nothing: whatever the first start writes holds what the damaged file held,
// so the whole start after it shows the player what a second whole start shows.
TEST_P(EarlyEndsTest, AStartThatEndsEarlyKeepsWhatTwoWholeStartsKeep)
{
    const Files damaged = GetParam().Apply(_sound);
    Lay(damaged);
    WholeStart();
    const PlayerView kept = WholeStart();
    for (const EarlyEnd end : EnumMembers<EarlyEnd>()) {
        SCOPED_TRACE(EnumName(end));
        Lay(damaged);
        EndEarly(end);
        const auto mayChange = [](const std::string&, const std::string&, const std::string&) { return false; };
        EXPECT_THAT(CompareViews(kept, WholeStart(), mayChange), testing::IsEmpty());
    }
    _log.TakeWarnings("");
}

INSTANTIATE_TEST_SUITE_P(Damages, EarlyEndsTest, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& damage) { return damage.param.Name; });

} // namespace
} // namespace zembrolt
