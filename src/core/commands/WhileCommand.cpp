/*
 * Runs cycles made by a factory until the condition fails. A cycle that finishes within StartChild
 * is followed by the next turn of the loop, without recursion; a longer one leaves the loop and
 * comes back through its callback.
 */
#include "core/commands/WhileCommand.h"

#include "core/commands/DelayCommand.h"

namespace zembrolt {

WhileBaseCommand::WhileBaseCommand(Condition condition, CommandFactory getActionCommand, bool isDoWhile)
    : _condition(std::move(condition)), _getActionCommand(std::move(getActionCommand)), _isDoWhile(isDoWhile)
{
}

bool WhileBaseCommand::TrySkip(int skipLevel, bool isForce)
{
    if (!Command::TrySkip(skipLevel, isForce))
        return false;
    if (const CommandPtr cycle = _currentCommand)
        cycle->TrySkip(skipLevel, isForce);
    return true;
}

void WhileBaseCommand::RunCycles(bool isCheckNeeded)
{
    const LifeToken life = Token();
    _currentCommand.reset();
    // Only the first test can be left out: exchange yields the argument once and true from then
    // on. With false passed in, cycle 1 runs unchecked and cycle 2 is checked.
    while (IsRunning() && !IsSkipped() && (!std::exchange(isCheckNeeded, true) || _condition())) {
        // The condition may have ended this command, so its life is tested before the factory is
        // used and again after.
        const CommandPtr cycle = life.IsAlive() ? _getActionCommand() : nullptr;
        if (!life.IsAlive())
            return;
        // Nothing to run would otherwise be asked for again and again within this call.
        if (!cycle)
            break;
        cycle->TryActivateSkip(SkipLevel());
        // Stored before the start, so a skip or an abandon from inside the cycle reaches it.
        _currentCommand = cycle;
        if (!StartChild(cycle, [this] { RunCycles(true); }))
            return;
        _currentCommand.reset();
    }
    Complete();
}

// A cancel is noticed only at a check: with a period of 1, a cancel at 0.2 seconds ends the wait
// at 1.
ConditionDelayCommand::ConditionDelayCommand(Condition condition, float checkingDuration)
    : DoWhileCommand([this, condition = std::move(condition)] { return condition() && !IsCanceled(); },
                     [checkingDuration] { return std::make_shared<DelayCommand>(checkingDuration); })
{
}

} // namespace zembrolt
