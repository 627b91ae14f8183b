#pragma once

#include "engine/scene/Routine.h"

#include <atomic>
#include <memory>
#include <stdexcept>

namespace zembrolt {

/// Work that ends later, in success or with an error. Copies share one state, which any thread may settle once.
/// Nothing is called back: a routine waits with `co_await WaitFor(task)`, and so goes on on the main thread.
class Task {
public:
    /// A task that is under way.
    Task() = default;
    static Task Completed();

    void Complete() const;
    void Fail(std::exception_ptr error) const;

    bool IsDone() const { return _state->IsDone; }
    bool IsFaulted() const { return IsDone() && _state->Error; }
    void ThrowIfFaulted() const;

private:
    struct State {
        std::exception_ptr Error;
        std::atomic<bool> IsDone = false;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// A task that leaves a value.
template <class T>
class TaskOf : public Task {
public:
    void Complete(T result) const
    {
        *_result = std::move(result);
        Task::Complete();
    }

    /// Throws the task's error if it failed.
    const T& Result() const
    {
        if (!IsDone())
            throw std::logic_error("The task has no result yet");
        ThrowIfFaulted();
        return *_result;
    }

private:
    std::shared_ptr<T> _result = std::make_shared<T>();
};

/// Ends in the first frame that finds the task done, or at once, and throws the task's error if it failed.
Routine WaitFor(Task task);

/// Runs a routine for as long as `owner` lasts, and settles `task` with its end unless the routine has done so.
Task StartTask(Lifetime& owner, Routine routine, Task task = {});

} // namespace zembrolt
