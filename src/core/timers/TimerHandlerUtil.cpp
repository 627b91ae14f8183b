/*
 * Each tick asks for the target date again, reports the time left and, once none remains,
 * completes. CheckTimer makes the repeating command the first time it finds time left and resumes
 * that same command later. Completing pauses the command, so a finished countdown stays silent
 * until CheckTimer finds time left again.
 */
#include "core/timers/TimerHandlerUtil.h"

#include "core/commands/Commands.h"

#include <algorithm>

namespace zembrolt {

TimerHandlerUtil::TimerHandlerUtil(std::function<DateTime()> getTargetDateTime, Action onTimePassed,
                                   TickListener onTimerTick, float intervalSeconds, TickListener onTickPassed,
                                   bool isCallWithComplete)
    : _getTargetDateTime(std::move(getTargetDateTime)), _onTimePassed(std::move(onTimePassed)),
      _intervalSeconds(intervalSeconds)
{
    if (onTimerTick)
        Keep(_onTimerTick.Listen(std::move(onTimerTick)));
    if (onTickPassed)
        Keep(_onTickPassed.Listen(std::move(onTickPassed)));
    CheckTimer(isCallWithComplete);
}

bool TimerHandlerUtil::CheckTimer(bool isCallWithComplete)
{
    if (GetTimeLeft() <= TimeSpan::zero()) {
        // With false, a date that has passed only silences the countdown and the completion action
        // does not run.
        if (isCallWithComplete)
            Complete();
        else
            PauseTimer();
        return false;
    }

    // Time spent paused must not count as elapsed at the next tick. A countdown that is already
    // running keeps its last tick time, so checking it again loses nothing.
    if (IsPaused())
        _lastTickTime = DateTime::Now();
    if (_timerCommand) {
        _timerCommand->Resume();
    } else {
        _timerCommand = Every(*this, _intervalSeconds, [this] { Tick(); });
        Run(*this, _timerCommand);
    }
    return true;
}

void TimerHandlerUtil::PauseTimer()
{
    if (_timerCommand)
        _timerCommand->Pause();
}

Tie TimerHandlerUtil::Subscribe(TickListener onTimerTick) const
{
    Tie subscription = _onTimerTick.Listen(std::move(onTimerTick));
    _onTimerTick.Fire(GetTimeLeft());
    return subscription;
}

void TimerHandlerUtil::Tick()
{
    // Any listener may destroy the countdown.
    const LifeToken life = Token();
    const TimeSpan timeLeft = GetTimeLeft();
    _onTimerTick.Fire(timeLeft);
    if (!life.IsAlive())
        return;

    // With an interval of 1 s, a tick that comes 5 s after the last one reports 1 s.
    const TimeSpan elapsed = std::min(DateTime::Now() - _lastTickTime, FromSeconds(_intervalSeconds));
    _onTickPassed.Fire(elapsed);
    if (life.IsAlive())
        _onTimerTickOneTime.Invoke(timeLeft);
    if (life.IsAlive())
        _onTickPass.Invoke(TotalSeconds(elapsed));
    if (!life.IsAlive())
        return;

    _lastTickTime = DateTime::Now();
    if (timeLeft <= TimeSpan::zero())
        Complete();
}

void TimerHandlerUtil::Complete()
{
    // Paused first, so that no further tick can complete again while the action waits for its
    // frame.
    PauseTimer();
    Keep(Run(Delayed(Do(_onTimePassed), 0, 1)));
}

} // namespace zembrolt
