/*
 * Repeats an action by chaining one DelayCommand after another, each completion starting the next
 * cycle.
 */
#include "core/commands/TimerCommand.h"

#include "core/commands/DelayCommand.h"
#include "core/commands/Run.h"

namespace zembrolt {

TimerCommand::TimerCommand(Action timedAction, float intervalSeconds)
    : _timedAction(std::move(timedAction)), _intervalSeconds(intervalSeconds)
{
}

void TimerCommand::Resume()
{
    if (std::exchange(_isPaused, false) && !_isOnProcess)
        RunCycle();
}

void TimerCommand::OnAbandoned()
{
    _isOnProcess = false;
    _interval.Reset();
}

void TimerCommand::RunCycle()
{
    if (_isPaused || HasLifeEnded())
        return;
    const auto self = KeepAlive();
    const LifeToken life = Token();
    // Set before the action, so a Resume called from inside it does not start a second cycle.
    _isOnProcess = true;
    if (_timedAction)
        _timedAction();
    if (!life.IsAlive())
        return;

    const auto interval = std::make_shared<DelayCommand>(_intervalSeconds);
    interval->SetCompleteCallback(*this, [this] {
        // Cleared first, so if RunCycle returns because of a pause, Resume can start a new cycle.
        _isOnProcess = false;
        RunCycle();
    });
    _interval = Run(interval);
}

} // namespace zembrolt
