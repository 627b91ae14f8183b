/*
 * Holds one child command that is built late: starting or skipping the holder goes through
 * TryBuild, which calls the factory and keeps the result in _currentCommand. The child's end leads
 * to Finish, which completes the holder. ConditionalCommand feeds its own factory into this path
 * and picks a branch there.
 */
#include "core/commands/CommandHolderCommand.h"

#include "core/commands/ActionCommand.h"

namespace zembrolt {

CommandHolderCommand::CommandHolderCommand(CommandFactory getCommand, int skipLevel)
    : Command(skipLevel), _getCommand(std::move(getCommand))
{
}

bool CommandHolderCommand::TrySkip(int skipLevel, bool isForce)
{
    if (!Command::TrySkip(skipLevel, isForce))
        return false;
    const auto self = KeepAlive();
    if (_currentCommand || TryBuild()) {
        // A skip can complete the child, and Finish then clears _currentCommand, so this copy
        // keeps the child alive between the two calls.
        const CommandPtr current = _currentCommand;
        current->TryActivateSkip(SkipLevel());
        current->TrySkip(skipLevel, isForce);
    }
    return true;
}

void CommandHolderCommand::Started()
{
    if (!TryBuild())
        return;
    _currentCommand->TryActivateSkip(SkipLevel());
    if (StartChild(_currentCommand, [this] { Finish(); }))
        Finish();
}

bool CommandHolderCommand::TryBuild()
{
    // What the factory captured may have gone with the flow, and the factory itself may end the flow.
    const LifeToken life = Token();
    CommandPtr built = life.IsAlive() ? _getCommand() : nullptr;
    if (!life.IsAlive())
        return false;
    _currentCommand = built ? std::move(built) : std::make_shared<ActionCommand>();
    return true;
}

void CommandHolderCommand::Finish()
{
    _currentCommand.reset();
    OnHeldCommandComplete();
    Complete();
}

ConditionalCommand::ConditionalCommand(Condition condition, CommandFactory getConditionValidCaseCommand,
                                       CommandFactory getConditionNotValidCaseCommand)
    : CommandHolderCommand([this] { return BuildCase(); }), _condition(std::move(condition)),
      _getConditionValidCaseCommand(std::move(getConditionValidCaseCommand)),
      _getConditionNotValidCaseCommand(std::move(getConditionNotValidCaseCommand))
{
}

// Runs before Complete, so what the factories captured is let go first. A later start would find
// both empty and build nothing.
void ConditionalCommand::OnHeldCommandComplete()
{
    _getConditionValidCaseCommand = {};
    _getConditionNotValidCaseCommand = {};
}

CommandPtr ConditionalCommand::BuildCase() const
{
    // The condition may itself end the flow, hence the check after it and before the factory runs.
    const CommandFactory& getCommand = _condition() ? _getConditionValidCaseCommand : _getConditionNotValidCaseCommand;
    return getCommand && !HasLifeEnded() ? getCommand() : nullptr;
}

} // namespace zembrolt
