#pragma once

// The words in which flows are written. Each gives a command that has not been started:
//
//     Keep(Run(Sequence(Do(*this, [this] { StopSpawning(); }),
//                       Delay(1),
//                       If(*this, [this] { return _isWin; }, [this] { return GetRewardCommand(); }),
//                       Animate(TweenScale(banner, 0, 0.3f), "HideBanner"))));
//
// A flow may be run by another object than the one that built it, and may outlive it. So a closure that captures an
// object goes in with that object as its owner, which guards it: a step whose owner has gone does nothing and
// completes, and the flow goes on. The forms without an owner take only a function that captures nothing, or an
// Action, Condition or factory that was made elsewhere, by code that named its owner there; a closure that captures
// only values, copies and handles says so with Unowned. Any other closure is refused when it is compiled.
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

/// Stands for the owner of a closure that captures only values, copies and handles, and so has none.
struct UnownedTag {
    explicit UnownedTag() = default;
};
inline constexpr UnownedTag Unowned{};

/// A function that a command can hold without an owner: one that captures nothing, or an std::function, whose
/// closure was written, and given its owner, elsewhere.
template <class Function, class Result>
concept Ownerless = std::is_invocable_r_v<Result, Function&> &&
    (std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>> ||
     std::is_same_v<std::remove_cvref_t<Function>, std::function<Result()>>);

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

/// A branch of an If without an owner: a command, a factory that captures nothing, or nothing.
template <class Source>
concept OwnerlessBranch = std::is_convertible_v<Source, CommandPtr> || Ownerless<Source, CommandPtr>;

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

// Each builder that takes a closure comes in three forms: with the owner first, which guards it; with Unowned; and
// without either, for an Ownerless function.

/// Runs the action, if there is one, and completes at once.
CommandPtr Do(const Lifetime& owner, Action action);
CommandPtr Do(UnownedTag, Action action);
template <class Function = Action>
requires Ownerless<Function, void> CommandPtr Do(Function action = {})
{
    return Do(Unowned, Action(std::move(action)));
}

/// Seconds of game time, and then that many ends of frames.
CommandPtr Delay(float seconds, int frameCount = 0);
/// The command after such a delay.
CommandPtr Delayed(CommandPtr command, float seconds, int frameCount = 0);

/// Builds its command when its turn comes. With its owner gone, it builds nothing.
CommandPtr Defer(const Lifetime& owner, CommandFactory getCommand);
CommandPtr Defer(UnownedTag, CommandFactory getCommand);
template <class Factory>
requires Ownerless<Factory, CommandPtr> CommandPtr Defer(Factory getCommand)
{
    return Defer(Unowned, CommandFactory(std::move(getCommand)));
}

/// Asks the condition when its turn comes. With its owner gone, it takes neither branch.
CommandPtr If(const Lifetime& owner, Condition condition, Branch then, Branch otherwise = {});
CommandPtr If(UnownedTag, Condition condition, Branch then, Branch otherwise = {});
template <class Test, class Then, class Otherwise = CommandPtr>
requires Ownerless<Test, bool> && OwnerlessBranch<Then> && OwnerlessBranch<Otherwise>
    CommandPtr If(Test condition, Then then, Otherwise otherwise = nullptr)
{
    return If(Unowned, Condition(std::move(condition)), std::move(then), std::move(otherwise));
}

/// Builds and runs cycles while the condition holds. With its owner gone, it ends after the running cycle.
CommandPtr While(const Lifetime& owner, Condition condition, CommandFactory getCycle);
CommandPtr While(UnownedTag, Condition condition, CommandFactory getCycle);
template <class Test, class Factory>
requires Ownerless<Test, bool> && Ownerless<Factory, CommandPtr> CommandPtr While(Test condition, Factory getCycle)
{
    return While(Unowned, Condition(std::move(condition)), CommandFactory(std::move(getCycle)));
}

/// Runs the routine to its end. With its owner gone, it starts none, or ends the one under way where it waits.
CommandPtr Strand(const Lifetime& owner, std::function<Routine()> getRoutine);
CommandPtr Strand(UnownedTag, std::function<Routine()> getRoutine);
template <class Factory>
requires Ownerless<Factory, Routine> CommandPtr Strand(Factory getRoutine)
{
    return Strand(Unowned, std::function<Routine()>(std::move(getRoutine)));
}

/// Waits for the task, for no longer than the limit in real seconds.
CommandPtr Await(Task task, float timeoutSeconds = TaskCommand::DefaultTimeoutSeconds);

/// Runs the action at once and then after every interval of game time, without ever completing. With its owner
/// gone, the action does nothing.
std::shared_ptr<TimerCommand> Every(const Lifetime& owner, float intervalSeconds, Action action);
std::shared_ptr<TimerCommand> Every(UnownedTag, float intervalSeconds, Action action);
template <class Function>
requires Ownerless<Function, void> std::shared_ptr<TimerCommand> Every(float intervalSeconds, Function action)
{
    return Every(Unowned, intervalSeconds, Action(std::move(action)));
}

/// Plays a tween that has not been played. The name is for the log.
std::shared_ptr<TweenCommand> Animate(Tween tween, std::string memberName = {}, int skipLevel = 0,
                                      std::source_location callSite = std::source_location::current());

} // namespace zembrolt
