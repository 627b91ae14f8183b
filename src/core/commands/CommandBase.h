#pragma once

#include "core/commands/ICommand.h"

namespace zembrolt {

/// The flags, the callbacks and the skip test that all commands share. Derive from Command or ComponentCommand.
class CommandBase : public ICommand {
public:
    const std::string& ID() const override;
    Task StartCommandAsTask() override;
    void AddCompleteCallback(LifeToken owner, CompleteCallback callback) override;
    void CancelCommand() override { _isCanceled = true; }

    bool IsRunning() const override { return _isRunning; }
    bool IsComplete() const override { return _isComplete; }
    bool IsCanceled() const override { return _isCanceled; }
    bool IsSkipped() const override { return _isSkipped; }

    int SkipLevel() const override { return _skipLevel; }
    /// The level of the skip that was accepted.
    int SkippedLevel() const { return _skippedLevel; }
    void TryActivateSkip(int skipLevel) override;
    /// The skip test. An override begins with it and, if it accepts, ends the command.
    bool TrySkip(int skipLevel = 1, bool isForce = false) override;

protected:
    void SetRunning(bool isRunning) { _isRunning = isRunning; }
    void SetComplete(bool isComplete) { _isComplete = isComplete; }
    void SetCanceled(bool isCanceled) { _isCanceled = isCanceled; }
    void SetSkipLevel(int skipLevel) { _skipLevel = skipLevel; }

    /// Reports a completion: runs the callbacks added so far, in their order, and forgets them.
    void RunCompleteCallbacks();
    void DropCompleteCallbacks();

private:
    struct OwnedCallback {
        LifeToken Owner;
        CompleteCallback Call;
    };

    mutable std::string _id;
    std::vector<OwnedCallback> _completeCallbacks;
    std::vector<Task> _tasks;
    int _skipLevel = 0;
    int _skippedLevel = 0;
    bool _isRunning = false;
    bool _isComplete = false;
    bool _isCanceled = false;
    bool _isSkipped = false;
};

} // namespace zembrolt
