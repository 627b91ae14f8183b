#pragma once

#include "core/commands/Command.h"

namespace zembrolt {

/// Runs an action when it starts and then after every interval of game time. It never completes, and neither a
/// cancel nor a skip stops it: pause it, or cut its tie.
class TimerCommand : public Command {
public:
    explicit TimerCommand(Action timedAction, float intervalSeconds = 1);

    bool IsPaused() const { return _isPaused; }
    /// The interval under way runs out, but no action follows it.
    void Pause() { _isPaused = true; }
    /// Runs the action at once, unless an interval is still under way.
    void Resume();

protected:
    void Started() override { RunCycle(); }
    void OnAbandoned() override;

private:
    void RunCycle();

    Action _timedAction;
    float _intervalSeconds;
    bool _isPaused = false;
    bool _isOnProcess = false;
    Tie _interval;
};

} // namespace zembrolt
