/*
 * Plays a tween as a command and keeps a count of those playing for the log. The tween's complete
 * callback only notes that the end was reached; its kill callback then stops the counting and
 * completes the command. A kill without that note leaves the command uncompleted, unless it came
 * from Kill, which completes it itself.
 */
#include "core/commands/TweenCommand.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <filesystem>

namespace zembrolt {
namespace {

// Shared, since a command may be destroyed after the rest of the process's state.
struct PlayingCommands {
    std::shared_ptr<int> Count = std::make_shared<int>(0);
};

std::string Describe(const std::source_location& site)
{
    return fmt::format("{}:{}", std::filesystem::path(site.file_name()).filename().string(), site.line());
}

} // namespace

TweenCommand::TweenCommand(Tween tween, int skipLevel, std::string memberName, std::source_location callSite)
    : Command(skipLevel), _tween(std::move(tween)), _memberName(std::move(memberName)), _callSite(callSite)
{
}

void TweenCommand::Kill()
{
    if (IsComplete())
        return;
    const auto self = KeepAlive();
    if (IsRunning())
        _tween.Kill();
    Complete();
}

bool TweenCommand::TrySkip(int skipLevel, bool isForce)
{
    if (!Command::TrySkip(skipLevel, isForce))
        return false;
    // A running tween is sent to its end and completes the command through its callbacks. Without
    // one there is no callback to wait for, so the command completes directly.
    if (IsRunning())
        _tween.Complete();
    else
        Complete();
    return true;
}

std::string TweenCommand::ToString() const
{
    return Command::ToString() + "\nMemberName: " + _memberName;
}

void TweenCommand::Started()
{
    if (!_tween.IsActive())
        return;
    // Completing may free this command and so cut the tween. It comes last, after the tween's other callbacks.
    _tween.OnComplete(Guard([this] { _hasReachedEnd = true; })).OnKill(Guard([this] { OnTweenEnded(); }));
    Keep(_tween.Play());
    _count = Process::Local<PlayingCommands>().Count;
    ++*_count;
    if (Log::IsEnabled(LogLevel::Info))
        Log::Info("Started \nID: {} => {}\nTarget: {}\n {}", _memberName, *_count, _tween.Describe(),
                  Describe(_callSite));
}

void TweenCommand::OnTweenEnded()
{
    // Read before StopCounting gives up the counter, hence the minus 1: with 3 playing, it logs 2.
    if (Log::IsEnabled(LogLevel::Info))
        Log::Info("Completed \nID: {} => {}\nTarget: {}", _memberName, *_count - 1, _tween.Describe());
    StopCounting();
    if (_hasReachedEnd)
        Complete();
}

void TweenCommand::StopCounting()
{
    // The move empties _count, so a later call from OnAbandoned or the destructor does not
    // subtract again.
    if (const std::shared_ptr<int> count = std::move(_count))
        --*count;
}

} // namespace zembrolt
