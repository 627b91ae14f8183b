/*
 * Plays a game while its save folder cannot be written, then checks that the failure is admitted
 * and that saving recovers. A run first proves that saving works, then begins an outage, plays on,
 * and demands a failed flush, one report and an untouched old file. Ending the outage must bring
 * the file up to date with no further prompting. The seed chooses the kind of outage and whether
 * the game starts in it.
 */
#include "Attacks.h"
#include "Fault.h"
#include "MadeUpSaves.h"
#include "Monkey.h"
#include "Pilot.h"
#include "engine/prefs/Prefs.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uintmax_t LargestSmallDisk = 64 << 20;
constexpr auto LongestRecovery = 60s;

/// A way for writing to fail, for as long as the object exists.
class Outage {
public:
    // Keeps only a view of the name, so the text must outlive the object; the callers here pass
    // literals.
    Outage(std::string_view name, Action end) : _name(name), _end(std::move(end)) {}
    Outage(const Outage&) = delete;
    ~Outage() { _end(); }

    std::string_view Name() const { return _name; }

private:
    std::string_view _name;
    Action _end;
};

/// Root may write anywhere until it gives that up. The threads that start later inherit the loss.
void HeedPermissions()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // Version 3 of the call splits the capabilities over two structures, and CAP_DAC_OVERRIDE lies
    // in the first.
    __user_cap_data_struct sets[2]{};
    syscall(SYS_capget, &header, sets);
    sets[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, sets);
}

std::unique_ptr<Outage> LockFolder(const fs::path& folder)
{
    // Without this permission no file can be created, renamed or removed in the folder, though an
    // existing file stays as writable as it was.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    return std::make_unique<Outage>(
        "an unwritable folder", [folder] { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); });
}

/// Like a full disk, it cuts a write off in the middle, and it needs no file system of its own.
std::unique_ptr<Outage> LimitFileSize(rlim_t bytes)
{
    // The signal's default action would kill the process. Ignored, it lets the write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit, as a process without privileges could not raise the hard one
    // again.
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    return std::make_unique<Outage>("a limit on the size of files", [before] { setrlimit(RLIMIT_FSIZE, &before); });
}

std::unique_ptr<Outage> FillDisk(const fs::path& folder)
{
    // Keeps the loop below from filling a disk of ordinary size.
    MustHold(fs::space(folder).capacity <= LargestSmallDisk, "{} is not on a small disk", folder.string());
    const fs::path ballast = folder / "ballast";
    const std::string block(512, 'x');
    // The flush passes each block on at once, so the loop ends at the first one that the disk
    // refuses.
    for (std::ofstream file(ballast); file << block << std::flush;) {
    }
    return std::make_unique<Outage>("a full disk", [ballast] { fs::remove(ballast); });
}

std::unique_ptr<Outage> BeginOutage(const Trial& trial, const fs::path& folder, Dice& dice)
{
    // Seed 4 locks the folder; seed 7 fills the small disk, or without one limits files to between
    // 0 and 999 bytes.
    if (trial.Seed() % 2 == 0)
        return LockFolder(folder);
    return trial.SmallDisk.empty() ? LimitFileSize(dice.Below(1000)) : FillDisk(folder);
}

} // namespace

std::string AttackWithFailingDisk(const Trial& trial)
{
    // Must come before the session, because the change covers only this thread and those it starts
    // later.
    HeedPermissions();
    Dice dice(trial.Seed());
    const ScratchFolder folder(trial.SmallDisk.empty() ? fs::temp_directory_path() : trial.SmallDisk);
    const fs::path file = folder.Path() / Save::FileName;
    WriteFile(file, (trial.StartingSave ? *trial.StartingSave : MakeLateGame(trial.Options, dice)).Text());

    Session session(trial.Options, folder.Path());
    Pilot pilot(session);
    pilot.ReachBattlefield();
    session.Require(session.Game().Flush(), "a sound disk is not written");

    const bool startsInOutage = dice.OneIn(2);
    if (startsInOutage)
        session.Kill();
    const std::string oldText = ReadFile(file);
    // Declared after the session and the folder, so a Fault thrown below ends the outage before
    // either is torn down.
    std::unique_ptr<Outage> outage = BeginOutage(trial, folder.Path(), dice);
    const std::string summary = fmt::format("{} from {}", outage->Name(), startsInOutage ? "the start" : "mid-game");
    // Comes before the start, which may already try to save.
    session.ExpectErrors("The preferences could not be saved");
    if (startsInOutage)
        session.Start();

    pilot.ReachBattlefield();
    pilot.PlayBattle(Pilot::Briefly);
    Monkey monkey(session, trial.Seed());
    for (int step = 0; step < trial.Steps; ++step)
        monkey.Act();
    monkey.LetGo();
    pilot.ReachBattlefield();
    session.Require(!session.Game().Flush(), "the failure is not owned up to");
    const int reports = session.StopExpectingErrors();
    // Many saves may fail during the play, but the player's log must hold one report, neither none
    // nor one for each attempt.
    session.Require(reports == 1, "the failure is reported {} times", reports);
    session.Require(ReadFile(file) == oldText, "the old file has changed");

    // No frame runs and nothing asks: the writer must find out by itself.
    outage.reset();
    const auto deadline = std::chrono::steady_clock::now() + LongestRecovery;
    // Compares the store on disk with the one in memory, and looks again every 20 ms until they
    // agree or the minute is over.
    while (Save::ReadFrom(folder.Path()).Pref(Save::StoreKey) != Prefs::GetString(Save::StoreKey)) {
        session.Require(std::chrono::steady_clock::now() < deadline, "saving does not resume");
        std::this_thread::sleep_for(20ms);
    }
    session.Quit();
    return summary;
}

} // namespace zembrolt
