#pragma once

#include "core/commands/Command.h"

namespace zembrolt {

/// Builds and runs one command after another for as long as a condition holds. A skip goes to the running cycle,
/// and the loop ends with that cycle. A factory that yields nothing ends the loop too.
class WhileBaseCommand : public Command {
public:
    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    WhileBaseCommand(Condition condition, CommandFactory getActionCommand, bool isDoWhile);

    void Started() override { RunCycles(!_isDoWhile); }
    void OnAbandoned() override { AbandonChild(_currentCommand); }

private:
    void RunCycles(bool isCheckNeeded);

    Condition _condition;
    CommandFactory _getActionCommand;
    CommandPtr _currentCommand;
    bool _isDoWhile;
};

/// Checks before every cycle.
class WhileCommand : public WhileBaseCommand {
public:
    WhileCommand(Condition condition, CommandFactory getActionCommand)
        : WhileBaseCommand(std::move(condition), std::move(getActionCommand), false)
    {
    }
};

/// Runs its first cycle unchecked.
class DoWhileCommand : public WhileBaseCommand {
public:
    DoWhileCommand(Condition condition, CommandFactory getActionCommand)
        : WhileBaseCommand(std::move(condition), std::move(getActionCommand), true)
    {
    }
};

/// Waits while a condition holds and it is not canceled, looking after every period of game time.
class ConditionDelayCommand : public DoWhileCommand {
public:
    explicit ConditionDelayCommand(Condition condition, float checkingDuration = 1);
};

} // namespace zembrolt
