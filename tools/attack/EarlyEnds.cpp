#include "EarlyEnds.h"

#include "Fault.h"
#include "Save.h"
#include "Session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

constexpr int FramesInASecond = 60;
/// Longer than any start that is not stuck.
constexpr double LongestStartSeconds = 30;
/// What a game that is there may still write of its start.
constexpr double SettlingSeconds = 1;
constexpr std::string_view LastGoodName = "prefs.last-good.json";
/// What an offline start is meant to say.
constexpr std::string_view OfflineWarning = "Cant connect to Internet";
/// The exit statuses of the game's own process, where nothing killed it.
constexpr int ThereStatus = 0;
constexpr int NotThereStatus = 3;

/// Agrees to the privacy policy, as a returning player has, until the condition holds.
bool AwaitAgreeing(Session& session, const std::function<bool()>& condition)
{
    const auto agreeAndAsk = [&] {
        session.Game().Tap("agreeButton");
        return condition();
    };
    return session.Game().WaitUntil(agreeAndAsk, LongestStartSeconds);
}

EarlyStart QuitAndTell(Session& session, std::string description)
{
    const int status = session.Game().Quit();
    EarlyStart start{session.TakeLines(LogLevel::Error), session.TakeLines(LogLevel::Warning), std::move(description)};
    session.Kill();
    if (status != EXIT_SUCCESS)
        start.Errors.push_back(fmt::format("the game quits with status {}", status));
    return start;
}

/// Plays the start until the game is there and a moment more. The log's lines go to the file, each with its level and
/// ended by a NUL, so that a kill leaves all but the last whole.
[[noreturn]] void PlayUntilThere(const EngineOptions& options, const fs::path& folder, const fs::path& log) noexcept
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const Tie listener = Log::Listen([file](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info)
            return;
        const std::string entry = fmt::format("{}{}", level == LogLevel::Error ? 'E' : 'W', line) + '\0';
        [[maybe_unused]] const ssize_t written = write(file, entry.data(), entry.size());
    });
    int status = NotThereStatus;
    try {
        Session session(options, folder);
        if (AwaitAgreeing(session, [&] { return session.Managers() != nullptr; })) {
            session.Wait(SettlingSeconds);
            status = ThereStatus;
        }
    } catch (...) {
    }
    // As a kill would: nothing more is written.
    _exit(status);
}

/// Until the file or its last good copy is replaced, whose name it returns, or until the other end of the pipe closes
/// with the process that held it.
std::string AwaitWrite(int watch, int hangUp)
{
    pollfd waits[] = {{watch, POLLIN, 0}, {hangUp, POLLIN, 0}};
    for (;;) {
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return {};
        }
        if ((waits[0].revents & POLLIN) != 0) {
            alignas(inotify_event) char events[4096];
            const ssize_t size = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < size;) {
                const auto* const event = reinterpret_cast<const inotify_event*>(events + at);
                const std::string_view name = event->len > 0 ? event->name : "";
                if (name == Save::FileName || name == LastGoodName)
                    return std::string(name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (waits[1].revents != 0)
            return {};
    }
}

void ReadLog(const fs::path& log, EarlyStart& start)
{
    const std::string text = ReadFile(log);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        if (end > at)
            (text[at] == 'E' ? start.Errors : start.Warnings).push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
}

EarlyStart KillAtTheFirstWrite(const EngineOptions& options, const fs::path& folder)
{
    const ScratchFolder scratch;
    const fs::path log = scratch.Path() / "log";
    const int watch = inotify_init1(IN_CLOEXEC);
    int ends[2] = {-1, -1};
    MustHold(watch >= 0 && inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO) >= 0 && pipe2(ends, O_CLOEXEC) == 0,
             "the data folder cannot be watched: {}", std::strerror(errno));
    const pid_t game = fork();
    MustHold(game >= 0, "no process can be started");
    if (game == 0) {
        close(ends[0]);
        PlayUntilThere(options, folder, log);
    }
    close(ends[1]);
    EarlyStart start;
    const std::string written = AwaitWrite(watch, ends[0]);
    start.HasWritten = !written.empty();
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    close(watch);
    close(ends[0]);
    ReadLog(log, start);
    if (!start.HasWritten) {
        MustHold(!WIFSIGNALED(status), "the game died by itself, of signal {}", WTERMSIG(status));
        MustHold(WEXITSTATUS(status) == ThereStatus, "the game does not start");
    }
    start.Description = start.HasWritten ? fmt::format("killed once its first write replaced {}", written)
                                         : "killed once there, having written nothing";
    return start;
}

} // namespace

std::optional<EarlyEndChoice> RollEarlyEnd(Dice& dice)
{
    if (dice.OneIn(2))
        return std::nullopt;
    return EarlyEndChoice{dice.Pick(EnumMembers<EarlyEnd>()), dice.Below(FramesInASecond)};
}

EarlyStart EndStartEarly(const EngineOptions& options, const fs::path& folder, EarlyEnd end, int quitFrame)
{
    if (end == EarlyEnd::KilledAtTheFirstWrite)
        return KillAtTheFirstWrite(options, folder);
    Session session(options, folder);
    if (end == EarlyEnd::QuitAtOnce) {
        session.RunFrames(quitFrame);
        return QuitAndTell(session, fmt::format("quit after {} frames", quitFrame));
    }
    session.Game().SetNetwork(false);
    session.Require(AwaitAgreeing(session, [&] { return session.Game().IsPopupShowing("NoInternetPopup"); }),
                    "the start does not stop at the no-internet popup");
    EarlyStart start = QuitAndTell(session, "closed at the no-internet popup");
    std::erase_if(start.Warnings, [](const std::string& line) { return line.find(OfflineWarning) != line.npos; });
    return start;
}

} // namespace zembrolt
