#include "core/commands/Commands.h"

#include "core/commands/CommandHolderCommand.h"
#include "core/commands/DelayCommand.h"
#include "core/commands/SceneCommands.h"
#include "core/commands/WhileCommand.h"

namespace zembrolt {

CommandPtr Do(Action action)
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

CommandPtr Defer(CommandFactory getCommand)
{
    return std::make_shared<CommandHolderCommand>(std::move(getCommand));
}

CommandPtr Defer(const Lifetime& builder, CommandFactory getCommand)
{
    return Defer([life = builder.Token(), getCommand = std::move(getCommand)] {
        return life.IsAlive() ? getCommand() : nullptr;
    });
}

CommandPtr If(Condition condition, Branch then, Branch otherwise)
{
    return std::make_shared<ConditionalCommand>(std::move(condition), then.TakeFactory(), otherwise.TakeFactory());
}

CommandPtr While(Condition condition, CommandFactory getCycle)
{
    return std::make_shared<WhileCommand>(std::move(condition), std::move(getCycle));
}

CommandPtr Strand(std::function<Routine()> getRoutine)
{
    return std::make_shared<StrandCommand>(std::move(getRoutine));
}

CommandPtr Await(Task task, float timeoutSeconds)
{
    return std::make_shared<TaskCommand>(std::move(task), timeoutSeconds);
}

std::shared_ptr<TimerCommand> Every(float intervalSeconds, Action action)
{
    return std::make_shared<TimerCommand>(std::move(action), intervalSeconds);
}

std::shared_ptr<TweenCommand> Animate(Tween tween, std::string memberName, int skipLevel, std::source_location callSite)
{
    return std::make_shared<TweenCommand>(std::move(tween), skipLevel, std::move(memberName), callSite);
}

} // namespace zembrolt
