#pragma once

// The words in which flows are written. Each gives a command that has not been started:
//
//     Keep(Run(Sequence(Do([this] { StopSpawning(); }),
//                       Delay(1),
//                       If([this] { return _isWin; }, [this] { return GetRewardCommand(); }),
//                       Animate(TweenScale(banner, 0, 0.3f), "HideBanner"))));
//
// Steps run in the order written, but C++ builds the arguments of a call in any order. Where building a step has an
// effect or reads a value that an earlier step changes, put it in Defer.

#include "core/commands/ActionCommand.h"
#include "core/commands/ConsecutiveCommandGroup.h"
#include "core/commands/ParallelCommandGroup.h"
#include "core/commands/Run.h"
#include "core/commands/TaskCommand.h"
#include "core/commands/TimerCommand.h"
#include "core/commands/TweenCommand.h"

namespace zembrolt {

/// A branch of If: a command, a factory that builds one only if the branch is taken, or nothing.
class Branch {
public:
    Branch() = default;

    template <class Source>
    requires std::is_convertible_v<Source, CommandPtr> || std::is_invocable_r_v<CommandPtr, Source&>
    Branch(Source source)
    {
        if constexpr (std::is_convertible_v<Source, CommandPtr>)
            _factory = [command = CommandPtr(std::move(source))] { return command; };
        else
            _factory = std::move(source);
    }

    CommandFactory TakeFactory() { return std::move(_factory); }

private:
    CommandFactory _factory;
};

/// A sequence with a skip level. With a positive one, a change of location hurries it to its end.
template <class... Steps>
std::shared_ptr<ConsecutiveCommandGroup> SkippableSequence(int skipLevel, Steps&&... steps)
{
    auto group = std::make_shared<ConsecutiveCommandGroup>(skipLevel);
    (group->AddCommand(std::forward<Steps>(steps)), ...);
    return group;
}

/// One after another. A step is a command, a vector of commands, or null for none.
template <class... Steps>
std::shared_ptr<ConsecutiveCommandGroup> Sequence(Steps&&... steps)
{
    return SkippableSequence(0, std::forward<Steps>(steps)...);
}

template <class... Steps>
std::shared_ptr<ParallelCommandGroup> SkippableParallel(int skipLevel, Steps&&... steps)
{
    auto group = std::make_shared<ParallelCommandGroup>(skipLevel);
    (group->AddCommand(std::forward<Steps>(steps)), ...);
    return group;
}

/// All together, until the last has completed. A step is a command or a vector of commands.
template <class... Steps>
std::shared_ptr<ParallelCommandGroup> Parallel(Steps&&... steps)
{
    return SkippableParallel(0, std::forward<Steps>(steps)...);
}

/// Runs the action, if there is one, and completes at once.
CommandPtr Do(Action action = {});
/// Seconds of game time, and then that many ends of frames.
CommandPtr Delay(float seconds, int frameCount = 0);
/// The command after such a delay.
CommandPtr Delayed(CommandPtr command, float seconds, int frameCount = 0);
/// Builds its command when its turn comes.
CommandPtr Defer(CommandFactory getCommand);
/// The same for a command that may outlive the object that builds it, and then does nothing.
CommandPtr Defer(const Lifetime& builder, CommandFactory getCommand);
/// Asks the condition when its turn comes.
CommandPtr If(Condition condition, Branch then, Branch otherwise = {});
CommandPtr While(Condition condition, CommandFactory getCycle);
/// Runs the routine to its end.
CommandPtr Strand(std::function<Routine()> getRoutine);
/// Waits for the task, for no longer than the limit in real seconds.
CommandPtr Await(Task task, float timeoutSeconds = TaskCommand::DefaultTimeoutSeconds);
/// Runs the action at once and then after every interval of game time, without ever completing.
std::shared_ptr<TimerCommand> Every(float intervalSeconds, Action action);
/// Plays a tween that has not been played. The name is for the log.
std::shared_ptr<TweenCommand> Animate(Tween tween, std::string memberName = {}, int skipLevel = 0,
                                      std::source_location callSite = std::source_location::current());

} // namespace zembrolt
