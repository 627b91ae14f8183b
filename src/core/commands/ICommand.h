#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/Task.h"

#include <string>

namespace zembrolt {

class ICommand;

using CommandPtr = std::shared_ptr<ICommand>;
using CommandFactory = std::function<CommandPtr()>;
using Condition = std::function<bool()>;

/// One step of a flow: it is started, reports its completion through callbacks, and can be canceled or skipped
/// (hurried to its end). A command that has nothing to wait for completes inside its own start. Commands.h has the
/// builders and Run.
class ICommand {
public:
    using CompleteCallback = std::function<void(ICommand&)>;

    virtual ~ICommand() = default;

    virtual const std::string& ID() const = 0;

    /// Only starts it: a command that nobody holds is gone at its first wait. Flows are started with Run.
    virtual void StartCommand() = 0;
    /// The task ends when the command completes, and fails if the start throws.
    virtual Task StartCommandAsTask() = 0;

    /// Adds a callback for the next completion, which runs once unless `owner` has gone. It takes the command or
    /// nothing. One that is added while the callbacks run waits for the completion after that.
    template <class Callback>
    void SetCompleteCallback(const Lifetime& owner, Callback callback)
    {
        if constexpr (std::is_invocable_v<Callback, ICommand&>)
            AddCompleteCallback(owner.Token(), std::move(callback));
        else
            AddCompleteCallback(owner.Token(), [callback = std::move(callback)](ICommand&) mutable { callback(); });
    }
    virtual void AddCompleteCallback(LifeToken owner, CompleteCallback callback) = 0;

    /// Only a mark: the command goes on, and a Command then completes without its callbacks.
    virtual void CancelCommand() = 0;
    /// Stops it and everything under it at once, without completing. This is what cutting the tie of Run does.
    virtual void Abandon() = 0;

    virtual bool IsRunning() const = 0;
    virtual bool IsComplete() const = 0;
    virtual bool IsCanceled() const = 0;
    virtual bool IsSkipped() const = 0;

    /// The level that a skip must reach. A negative one is never reached, not even by force.
    virtual int SkipLevel() const = 0;
    /// Raises the skip level to at least this.
    virtual void TryActivateSkip(int skipLevel) = 0;
    /// Whether it accepted. A command that can end early then does so; any other only records the skip.
    virtual bool TrySkip(int skipLevel = 1, bool isForce = false) = 0;

private:
    friend class CommandRun;

    /// Tells the tie of the latest Run from those of earlier ones.
    unsigned _runCount = 0;
};

} // namespace zembrolt
