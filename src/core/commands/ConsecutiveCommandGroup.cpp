/*
 * Works through a queue in which the running command stays at the head until it ends. RunQueue
 * starts the head and either loops, when that completed inside its start, or returns and is called
 * again from the completion callback. Each start takes a new number in _turn, and TryFinishTurn
 * turns away a callback whose number is no longer the latest.
 */
#include "core/commands/ConsecutiveCommandGroup.h"

#include "core/commands/CommandHolderCommand.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace zembrolt {

ConsecutiveCommandGroup& ConsecutiveCommandGroup::AddCommand(CommandPtr command, CommandCompileType commandCompileType)
{
    if (!command)
        return *this;
    command->TryActivateSkip(SkipLevel());
    switch (commandCompileType) {
    case CommandCompileType::Default:
        _commands.push_back(std::move(command));
        return *this;
    case CommandCompileType::Holder:
        _commands.push_back(std::make_shared<CommandHolderCommand>([command] { return command; }));
        return *this;
    }
    throw ArgumentOutOfRange("commandCompileType", commandCompileType);
}

ConsecutiveCommandGroup& ConsecutiveCommandGroup::AddCommand(const std::vector<CommandPtr>& commands,
                                                             CommandCompileType commandCompileType)
{
    for (const CommandPtr& command : commands)
        AddCommand(command, commandCompileType);
    return *this;
}

ConsecutiveCommandGroup& ConsecutiveCommandGroup::Clear()
{
    // The queue is emptied before the commands are let go, so code run by their destructors finds
    // it empty already.
    const std::deque<CommandPtr> dropped = std::exchange(_commands, {});
    return *this;
}

void ConsecutiveCommandGroup::TryReplaceCurrentCommand(CommandPtr command)
{
    if (_commands.empty()) {
        Log::Warning("Queue where you trying to add Command is empty");
        return;
    }
    const auto self = KeepAlive();
    _commands.front()->CancelCommand();
    _commands.pop_front();
    std::erase_if(_replacedCommands, [](const CommandPtr& replaced) { return !replaced->IsRunning(); });
    if (_currentCommand)
        _replacedCommands.push_back(std::move(_currentCommand));
    // Makes the replaced command's callback stale. If it started as turn 4, this makes 5 and the
    // replacement starts as 6, so a callback with 4 moves nothing.
    ++_turn;
    if (command)
        _commands.push_front(std::move(command));
    RunQueue();
}

bool ConsecutiveCommandGroup::TrySkip(int skipLevel, bool isForce)
{
    // The group's own level may have risen since the commands were added. Theirs are raised even
    // if the skip is then refused.
    RaiseLevels();
    if (!Command::TrySkip(skipLevel, isForce))
        return false;

    const auto self = KeepAlive();
    const LifeToken life = Token();
    if (const CommandPtr current = _currentCommand)
        current->TrySkip(skipLevel, isForce);
    // A copy, taken after the current command was skipped: that may have popped the head and
    // started the next, and each skip here may change the queue again.
    for (const CommandPtr& command : GetAllCommands()) {
        if (life.IsAlive())
            command->TrySkip(skipLevel, isForce);
    }
    return true;
}

void ConsecutiveCommandGroup::Started()
{
    RaiseLevels();
    RunQueue();
}

void ConsecutiveCommandGroup::OnAbandoned()
{
    AbandonChild(_currentCommand);
    for (CommandPtr& replaced : std::exchange(_replacedCommands, {}))
        AbandonChild(replaced);
    Clear();
}

void ConsecutiveCommandGroup::RaiseLevels()
{
    for (const CommandPtr& command : _commands)
        command->TryActivateSkip(SkipLevel());
}

void ConsecutiveCommandGroup::RunQueue()
{
    while (!_commands.empty() && !IsCanceled()) {
        if (_commands.front()->IsComplete()) {
            _commands.pop_front();
            continue;
        }
        _currentCommand = _commands.front();
        const unsigned turn = ++_turn;
        const auto goOnLater = [this, turn] {
            if (TryFinishTurn(turn))
                RunQueue();
        };
        // If the start itself led to a replacement, a nested RunQueue has already gone on with the
        // queue, so the turn is stale and this loop leaves.
        if (!StartChild(_currentCommand, goOnLater) || !TryFinishTurn(turn))
            return;
    }
    Complete();
}

bool ConsecutiveCommandGroup::TryFinishTurn(unsigned turn)
{
    if (turn != _turn)
        return false;
    const CommandPtr finished = std::move(_currentCommand);
    // After a Clear during the run, the head may be a command added since, which must stay.
    if (!_commands.empty() && _commands.front() == finished)
        _commands.pop_front();
    return true;
}

} // namespace zembrolt
