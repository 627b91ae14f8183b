#include "Attacks.h"
#include "EarlyEnds.h"
#include "Fault.h"
#include "MadeUpSaves.h"
#include "Monkey.h"
#include "Pilot.h"
#include "engine/prefs/Prefs.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <set>
#include <thread>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int LatestFrame = 3000;
constexpr int LongestDelayMicroseconds = 1000;

struct Enough {};

/// A monkey's game, which is the same however often it is played. It ends when the listener throws.
void Play(const Trial& trial, const fs::path& folder, const Action& onFrame)
{
    Session session(trial.Options, folder);
    session.SetFrameListener(onFrame);
    for (Monkey monkey(session, trial.Seed());;)
        monkey.Act();
}

/// The game in a process of its own, which counts its frames where this one can see them.
class Victim {
public:
    Victim(const Trial& trial, const fs::path& folder)
        : _frames(new (mmap(nullptr, sizeof(*_frames), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                      std::atomic<int>(0)),
          _id(fork())
    {
        MustHold(_id >= 0, "no process can be started");
        if (_id == 0)
            PlayForEver(trial, folder);
    }
    Victim(const Victim&) = delete;
    ~Victim() { munmap(_frames, sizeof(*_frames)); }

    int Frames() const { return *_frames; }

    void WaitUntil(const std::function<bool()>& condition) const
    {
        while (!condition()) {
            MustHold(waitpid(_id, nullptr, WNOHANG) == 0, "the game died by itself in frame {}", Frames());
            std::this_thread::sleep_for(20us);
        }
    }

    void Kill() const
    {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

private:
    [[noreturn]] void PlayForEver(const Trial& trial, const fs::path& folder) noexcept
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Play(trial, folder, [this] { ++*_frames; });
        std::abort();
    }

    std::atomic<int>* _frames;
    pid_t _id;
};

/// When the victim is killed: at the end of a frame, perhaps once a write has begun, and perhaps a little later.
struct KillTime {
    int Frame = 0;
    bool AwaitsWrite = false;
    std::optional<std::chrono::microseconds> Delay;
};

/// A write is short, so most kills lie in wait for one.
KillTime RollKillTime(Dice& dice)
{
    KillTime time;
    time.Frame = dice.OneIn(10) ? 0 : dice.Below(LatestFrame);
    time.AwaitsWrite = !dice.OneIn(4);
    if (dice.OneIn(2))
        time.Delay = std::chrono::microseconds(dice.Below(LongestDelayMicroseconds));
    return time;
}

/// Each file in the folder, by its name.
std::map<std::string, std::string> ReadFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.is_regular_file())
            files[file.path().filename()] = ReadFile(file.path());
    }
    return files;
}

/// Each text that the store had at the end of one of these frames, by playing them again from the files that the
/// victim started from.
std::set<std::string> ListStates(const Trial& trial, const std::map<std::string, std::string>& files, int frames)
{
    const ScratchFolder folder;
    for (const auto& [name, text] : files)
        WriteFile(folder.Path() / name, text);
    std::set<std::string> states{Save::ReadFrom(folder.Path()).Pref(Save::StoreKey)};
    try {
        Play(trial, folder.Path(), [&] {
            states.insert(Prefs::GetString(Save::StoreKey));
            if (--frames == 0)
                throw Enough();
        });
    } catch (const Enough&) {
    }
    return states;
}

} // namespace

std::string AttackWithKill(const Trial& trial)
{
    Dice dice(trial.Seed());
    const Save start = trial.StartingSave ? *trial.StartingSave : MakeLateGame(trial.Options, dice);
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, start.Text());
    const auto isWriting = [&] { return fs::exists(folder.Path() / "prefs.tmp"); };
    const KillTime time = RollKillTime(dice);

    // A start before the victim's may end early, which must leave a save that plays on as the victim plays it.
    std::string ended;
    if (const std::optional<EarlyEndChoice> early = RollEarlyEnd(dice)) {
        const EarlyStart earlier = EndStartEarly(trial.Options, folder.Path(), early->End, early->QuitFrame);
        MustHold(earlier.Errors.empty() && earlier.Warnings.empty(), "the start {} logs: {}", earlier.Description,
                 fmt::join(earlier.Errors.empty() ? earlier.Warnings : earlier.Errors, "; "));
        ended = fmt::format(", after a start {}", earlier.Description);
    }
    const std::map<std::string, std::string> files = ReadFiles(folder.Path());

    const Victim victim(trial, folder.Path());
    victim.WaitUntil([&] { return victim.Frames() >= time.Frame; });
    if (time.AwaitsWrite)
        victim.WaitUntil([&] { return isWriting() || victim.Frames() > 2 * LatestFrame; });
    if (time.Delay)
        std::this_thread::sleep_for(*time.Delay);
    victim.Kill();
    const bool wasWriting = isWriting();

    // The frame that was cut off may have handed its state to the writer already.
    const std::set<std::string> states = ListStates(trial, files, victim.Frames() + 1);
    const std::string store = Save::ReadFrom(folder.Path()).Pref(Save::StoreKey);
    MustHold(states.contains(store), "the file holds a state that the game never had: {}", store);

    Session session(trial.Options, folder.Path());
    Pilot(session).ReachBattlefield();
    const std::vector<std::string> warnings = session.TakeLines(LogLevel::Warning);
    session.Require(warnings.empty(), "the next start warns: {}", fmt::join(warnings, "; "));
    session.Quit();
    return fmt::format("killed {} after {} frames and {} states{}", wasWriting ? "in a write" : "between writes",
                       victim.Frames(), states.size(), ended);
}

} // namespace zembrolt
