#pragma once

#include "core/commands/CommandHolderCommand.h"

namespace zembrolt {

/// Waits for some seconds of game time and then for some ends of frames. Even a delay of nothing waits for the next
/// frame. A skip ends it at once.
class DelayCommand : public Command {
public:
    explicit DelayCommand(float delaySeconds, int waitForNextFrameCount = 0, int skipLevel = 0);

    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    void Started() override;
    void OnAbandoned() override { _wait.Reset(); }

private:
    float _delaySeconds;
    int _waitForNextFrameCount;
    Tie _wait;
};

/// A delay and then a command, which is left out if the wrapper was canceled meanwhile.
class DelayWrappedCommand : public CommandHolderCommand {
public:
    DelayWrappedCommand(CommandPtr command, float delay, int waitForNextFrameCount = 0, int skipLevel = 0);

private:
    CommandPtr BuildSteps() const;

    CommandPtr _command;
    float _delay;
    int _waitForNextFrameCount;
};

} // namespace zembrolt
