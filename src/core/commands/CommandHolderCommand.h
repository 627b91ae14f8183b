#pragma once

#include "core/commands/Command.h"

namespace zembrolt {

/// Builds its command each time it starts, so that a tree can be written now and filled with values that exist only
/// later. A factory that gives null means nothing to do. A skip that comes before the start builds a command just to
/// skip it, and the start builds another.
class CommandHolderCommand : public Command {
public:
    explicit CommandHolderCommand(CommandFactory getCommand) : CommandHolderCommand(std::move(getCommand), 0) {}

    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    CommandHolderCommand(CommandFactory getCommand, int skipLevel);

    void Started() override;
    void OnAbandoned() override { AbandonChild(_currentCommand); }
    /// Just before it completes.
    virtual void OnHeldCommandComplete() {}

private:
    bool TryBuild();
    void Finish();

    CommandFactory _getCommand;
    CommandPtr _currentCommand;
};

/// Chooses one of two commands when it starts, and builds only that one. It is used once.
class ConditionalCommand : public CommandHolderCommand {
public:
    ConditionalCommand(Condition condition, CommandFactory getConditionValidCaseCommand,
                       CommandFactory getConditionNotValidCaseCommand = {});

protected:
    void OnHeldCommandComplete() override;

private:
    CommandPtr BuildCase() const;

    Condition _condition;
    CommandFactory _getConditionValidCaseCommand;
    CommandFactory _getConditionNotValidCaseCommand;
};

} // namespace zembrolt
