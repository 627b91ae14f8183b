/*
 * Builds commands from closures and values without starting them. The overloads that take an owner
 * wrap the closure in a check of the owner's life; If then makes its command directly, and the
 * others hand over to their Unowned overload. The check is made at each call of the closure, not
 * when the flow is built, so the owner may go at any point in between.
 */
#include "core/commands/Commands.h"

#include "core/commands/CommandHolderCommand.h"
#include "core/commands/DelayCommand.h"
#include "core/commands/SceneCommands.h"
#include "core/commands/WhileCommand.h"

namespace zembrolt {

namespace {

/// A factory that builds nothing once the owner has gone. An empty one stays empty.
template <class Result>
std::function<Result()> Guarded(const LifeToken& life, std::function<Result()> function, Result whenGone)
{
    // A wrapper around an empty function would no longer test as empty, and calling it would throw
    // std::bad_function_call.
    if (!function)
        return {};
    return [life, function = std::move(function), whenGone = std::move(whenGone)] {
        return life.IsAlive() ? function() : whenGone;
    };
}

Routine Nothing()
{
    co_return;
}

// Both arguments come by value, so the coroutine's frame owns them while it is suspended.
Routine Within(Routine routine, LifeToken owner)
{
    Owned owned{std::move(routine), std::move(owner)};
    co_await std::move(owned);
}

} // namespace

CommandPtr Do(const Lifetime& owner, Action action)
{
    return Do(Unowned, action ? Action(owner.Guard(std::move(action))) : Action());
}

CommandPtr Do(UnownedTag, Action action)
{
    return std::make_shared<ActionCommand>(std::move(action));
}

CommandPtr Delay(float seconds, int frameCount)
{
    return std::make_shared<DelayCommand>(seconds, frameCount);
}

CommandPtr Delayed(CommandPtr command, float seconds, int frameCount)
{
    return std::make_shared<DelayWrappedCommand>(std::move(command), seconds, frameCount);
}

CommandPtr Defer(const Lifetime& owner, CommandFactory getCommand)
{
    return Defer(Unowned, Guarded<CommandPtr>(owner.Token(), std::move(getCommand), nullptr));
}

CommandPtr Defer(UnownedTag, CommandFactory getCommand)
{
    return std::make_shared<CommandHolderCommand>(std::move(getCommand));
}

CommandPtr If(const Lifetime& owner, Condition condition, Branch then, Branch otherwise)
{
    // The condition of a gone owner is false, and the branch that this leaves builds nothing either.
    const LifeToken life = owner.Token();
    // Say the owner goes before the start: the condition gives false, BuildCase turns to the
    // second factory, which is empty or gives null, and TryBuild puts an empty ActionCommand in
    // its place.
    return std::make_shared<ConditionalCommand>(Guarded(life, std::move(condition), false),
                                                Guarded<CommandPtr>(life, then.TakeFactory(), nullptr),
                                                Guarded<CommandPtr>(life, otherwise.TakeFactory(), nullptr));
}

CommandPtr If(UnownedTag, Condition condition, Branch then, Branch otherwise)
{
    return std::make_shared<ConditionalCommand>(std::move(condition), then.TakeFactory(), otherwise.TakeFactory());
}

CommandPtr While(const Lifetime& owner, Condition condition, CommandFactory getCycle)
{
    const LifeToken life = owner.Token();
    // Each guard asks for itself: if the owner goes while the condition is judged and the answer
    // is still true, getCycle gives null.
    return While(Unowned, Guarded(life, std::move(condition), false),
                 Guarded<CommandPtr>(life, std::move(getCycle), nullptr));
}

CommandPtr While(UnownedTag, Condition condition, CommandFactory getCycle)
{
    return std::make_shared<WhileCommand>(std::move(condition), std::move(getCycle));
}

CommandPtr Strand(const Lifetime& owner, std::function<Routine()> getRoutine)
{
    if (!getRoutine)
        return Strand(Unowned, {});
    // A coroutine lambda reads its captures from the closure object, not from its frame, so
    // getRoutine is kept in this closure and not in a local that ends with the call.
    return Strand(Unowned, [life = owner.Token(), getRoutine = std::move(getRoutine)] {
        return life.IsAlive() ? Within(getRoutine(), life) : Nothing();
    });
}

CommandPtr Strand(UnownedTag, std::function<Routine()> getRoutine)
{
    return std::make_shared<StrandCommand>(std::move(getRoutine));
}

CommandPtr Await(Task task, float timeoutSeconds)
{
    return std::make_shared<TaskCommand>(std::move(task), timeoutSeconds);
}

std::shared_ptr<TimerCommand> Every(const Lifetime& owner, float intervalSeconds, Action action)
{
    return Every(Unowned, intervalSeconds, action ? Action(owner.Guard(std::move(action))) : Action());
}

std::shared_ptr<TimerCommand> Every(UnownedTag, float intervalSeconds, Action action)
{
    return std::make_shared<TimerCommand>(std::move(action), intervalSeconds);
}

std::shared_ptr<TweenCommand> Animate(Tween tween, std::string memberName, int skipLevel, std::source_location callSite)
{
    // The default for callSite is evaluated where Animate is called, so it names the caller's
    // line. It has to be passed on, since asking for it here would name this one.
    return std::make_shared<TweenCommand>(std::move(tween), skipLevel, std::move(memberName), callSite);
}

} // namespace zembrolt
