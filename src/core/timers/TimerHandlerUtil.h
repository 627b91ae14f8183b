#pragma once

#include "core/commands/TimerCommand.h"
#include "core/observables/SafeAction.h"
#include "engine/base/DateTime.h"

namespace zembrolt {

/// A countdown to a wall-clock date, which is asked afresh every time. It ticks in game time, so it is silent while
/// the game is paused and then reports the true time left. The completion action runs a frame after the date was
/// seen to have passed; the owner may then move the date and call CheckTimer again.
///
/// The constructor already checks the timer, so the first tick comes before it returns.
class TimerHandlerUtil : public Lifetime {
public:
    using TickListener = std::function<void(TimeSpan)>;

    TimerHandlerUtil(std::function<DateTime()> getTargetDateTime, Action onTimePassed, TickListener onTimerTick = {},
                     float intervalSeconds = 1, TickListener onTickPassed = {}, bool isCallWithComplete = true);

    /// Arms the countdown if time is left, and says whether it did.
    bool CheckTimer(bool isCallWithComplete = true);
    void PauseTimer();
    void Dispose() { PauseTimer(); }

    /// Whether it has ever been armed; it stays active while paused.
    bool IsActive() const { return _timerCommand && _timerCommand->IsRunning(); }
    bool IsPaused() const { return !_timerCommand || _timerCommand->IsPaused(); }

    /// The listener is told the time left on every tick. All listeners are told at once.
    Tie Subscribe(TickListener onTimerTick) const;
    void Unsubscribe(Tie& subscription) const { subscription.Reset(); }
    /// Told the time left on the next tick only.
    Tie SetOneTimeAction(TickListener action) const { return _onTimerTickOneTime.SetOneTimeAction(std::move(action)); }
    /// The wall-clock seconds since the tick before, but no more than the interval.
    ISafeAction<double>& OnTickPass() const { return _onTickPass; }

private:
    TimeSpan GetTimeLeft() const { return _getTargetDateTime() - DateTime::Now(); }
    void Tick();
    void Complete();

    std::function<DateTime()> _getTargetDateTime;
    Action _onTimePassed;
    mutable Signal<TimeSpan> _onTimerTick;
    SafeAction<TimeSpan> _onTimerTickOneTime;
    Signal<TimeSpan> _onTickPassed;
    SafeAction<double> _onTickPass;
    float _intervalSeconds;
    DateTime _lastTickTime = DateTime::Now();
    std::shared_ptr<TimerCommand> _timerCommand;
};

/// A countdown that can be watched but not armed or paused.
using ITimerHandlerUtil = const TimerHandlerUtil;

} // namespace zembrolt
