/*
 * Carries a command through start, completion and abandonment, and keeps the shared registry that
 * lets a sweep skip many commands at once. StartCommand renews the life that Abandon ends, and
 * between the two Complete may report the result. StartChild and AbandonChild let a command run
 * others under it. Code called from here may destroy or restart the command, so its state is
 * settled and a pointer to it held beforehand.
 */
#include "core/commands/Command.h"

#include "core/commands/Commands.h"
#include "core/observables/UpdatingList.h"
#include "core/utils/FlagText.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace zembrolt {
namespace {

// The sweep does not force, so a command whose own level is above 100 refuses it.
constexpr int SweepSkipLevel = 100;
constexpr std::string_view SweepName = "TrySkipAllSkipActiveCommands";

struct Registration {
    Handle<Command> Member;

    // Entries whose commands are gone compare equal to an empty one, which is how the constructor
    // finds them.
    bool operator==(const Registration& other) const { return Member.Get() == other.Member.Get(); }
};

struct SkipRegistry {
    UpdatingList<Registration> Commands;
    bool IsSkipModeActive = true;
};

/// Logs the line with the time as its last value.
template <class... Values>
void LogWithTime(fmt::format_string<Values..., std::string> format, Values&&... values)
{
    if (Log::IsEnabled(LogLevel::Info))
        Log::Info(format, std::forward<Values>(values)..., Command::GetDateTimeText(DateTime::Now()));
}

void ClearAllTweens()
{
    LogWithTime("Clear all tweens {}");
    Tween::KillAll();
}

} // namespace

// Until the first start, the start time reads as 365 days before construction. A command made
// while skip mode is off never joins the registry, even if the mode comes on later.
Command::Command(int skipLevel)
    : _constructDateTime(DateTime::Now()), _startDateTime(_constructDateTime - std::chrono::days(365))
{
    SetSkipLevel(skipLevel);
    if (skipLevel <= 0 || !Process::Local<SkipRegistry>().IsSkipModeActive)
        return;

    // Commands that were dropped or abandoned have left empty entries behind.
    auto& commands = Process::Local<SkipRegistry>().Commands;
    while (commands.Remove({})) {
    }
    commands.Add({this});
    _isRegistered = true;
}

void Command::StartCommand()
{
    if (IsRunning())
        return;
    const auto self = KeepAlive();
    RenewLife();
    _startDateTime = DateTime::Now();
    // The flags are set before Started, which may complete the command at once; set afterwards,
    // they would undo that completion.
    SetComplete(false);
    SetCanceled(false);
    SetRunning(true);
    Started();
}

void Command::Complete()
{
    if (HasLifeEnded())
        return;
    const auto self = KeepAlive();
    SetRunning(false);
    SetComplete(true);
    if (std::exchange(_isRegistered, false))
        Process::Local<SkipRegistry>().Commands.Remove({this});
    // Only the callbacks are dropped; tasks from StartCommandAsTask still complete below.
    if (IsCanceled())
        DropCompleteCallbacks();
    RunCompleteCallbacks();
}

void Command::Abandon()
{
    if (HasLifeEnded())
        return;
    const auto self = KeepAlive();
    SetRunning(false);
    // Ending the life first keeps callbacks guarded by it from acting while OnAbandoned lets go of
    // children.
    EndLife();
    OnAbandoned();
    DropCompleteCallbacks();
}

std::string Command::ToString() const
{
    return fmt::format("{} (ID: {})\nConstructDateTime: {}\nIsRunning: {}\nStartDateTime: {}\nIsCanceled: {}"
                       "\nIsSkipActive: {}\nIsSkipped: {}\nIsComplete: {}",
                       boost::core::demangle(typeid(*this).name()), ID(), GetDateTimeText(_constructDateTime),
                       FlagText(IsRunning()), GetDateTimeText(_startDateTime), FlagText(IsCanceled()), SkipLevel(),
                       FlagText(IsSkipped()), FlagText(IsComplete()));
}

CommandPtr Command::TrySkipAllSkipActiveCommands()
{
    return Defer([] {
        return Sequence(GetReportTweenCommandState("Before"), Do(SweepSkipRegistry), Delay(0, 1), Do(ClearAllTweens),
                        GetReportTweenCommandState("After"), Delay(0, 1));
    });
}

void Command::TryActivateSkipMode()
{
    Process::Local<SkipRegistry>().IsSkipModeActive = true;
}

CommandPtr Command::GetReportTweenCommandState(std::string_view /*key*/)
{
    return Do();
}

std::string Command::GetDateTimeText(DateTime dateTime)
{
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(dateTime.TimeOfDay()));
    return fmt::format("{:02}:{:02}:{:02}.{:03}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

// Tells a child that completes inside this call from one that completes later. A completion while
// the stage is Starting marks CompletedAtOnce, and the call returns true. Otherwise the stage
// becomes Waiting, the call returns false, and the completion runs onCompletedLater. The stage is
// shared because the callback can outlast the call.
bool Command::StartChild(CommandPtr child, Action onCompletedLater)
{
    enum class Stage { Starting, CompletedAtOnce, Waiting };
    const auto stage = std::make_shared<Stage>(Stage::Starting);
    const LifeToken life = Token();

    child->SetCompleteCallback(*this, [this, stage, onCompletedLater = std::move(onCompletedLater)] {
        if (*stage == Stage::Starting) {
            *stage = Stage::CompletedAtOnce;
            return;
        }
        const auto self = KeepAlive();
        onCompletedLater();
    });
    try {
        child->StartCommand();
        // The life is tested first, since the child's start may have destroyed this command. A
        // skip that completes the child here still counts as completing at once.
        if (life.IsAlive() && IsSkipped() && *stage == Stage::Starting)
            child->TrySkip(SkippedLevel(), false);
    } catch (...) {
        *stage = Stage::Waiting;
        throw;
    }
    return std::exchange(*stage, Stage::Waiting) == Stage::CompletedAtOnce && life.IsAlive();
}

void Command::AbandonChild(CommandPtr& child)
{
    // The field is emptied before the child is abandoned, so code called back from there finds no
    // child in it.
    if (const CommandPtr taken = std::move(child); taken && taken->IsRunning())
        taken->Abandon();
}

void Command::SweepSkipRegistry()
{
    LogWithTime("Try TrySkipAllSkipActiveCommands: {}");
    auto& registry = Process::Local<SkipRegistry>();
    std::vector<Registration> pending = registry.Commands.Value();
    std::erase_if(pending, [](const Registration& entry) { return !entry.Member || entry.Member->IsComplete(); });
    registry.Commands.Clear();
    // Closed before the skips, so that commands made by them do not register.
    registry.IsSkipModeActive = false;
    if (pending.empty())
        return;

    LogWithTime("Start {} count: {} {}", SweepName, pending.size());
    for (const Registration& entry : pending) {
        // An earlier skip in this loop may have destroyed the command.
        if (Command* const command = entry.Member.Get()) {
            const auto held = command->KeepAlive();
            command->TrySkip(SweepSkipLevel, false);
        }
    }
    LogWithTime("Complete {} count: {} {}", SweepName, pending.size());
}

} // namespace zembrolt
