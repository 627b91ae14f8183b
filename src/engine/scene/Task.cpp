/*
 * Ties tasks to routines: StartTask wraps a routine so that its end settles the task, and WaitFor
 * looks at a task once a frame until it is settled.
 */
#include "engine/scene/Task.h"

namespace zembrolt {
namespace {

Routine RunAndSettle(Routine routine, Task task)
{
    try {
        co_await std::move(routine);
        task.Complete();
    } catch (...) {
        // Has no effect if the routine settled the task itself before throwing.
        task.Fail(std::current_exception());
    }
}

} // namespace

Task Task::Completed()
{
    Task task;
    task.Complete();
    return task;
}

void Task::Complete() const
{
    _state->IsDone = true;
}

void Task::Fail(std::exception_ptr error) const
{
    if (IsDone())
        return;
    // The error is stored before the atomic flag, so a thread that sees IsDone also sees the
    // error.
    _state->Error = std::move(error);
    _state->IsDone = true;
}

void Task::ThrowIfFaulted() const
{
    if (IsFaulted())
        std::rethrow_exception(_state->Error);
}

Routine WaitFor(Task task)
{
    while (!task.IsDone())
        co_await NextFrame{};
    task.ThrowIfFaulted();
}

Task StartTask(Lifetime& owner, Routine routine, Task task)
{
    owner.Keep(StartRoutine(RunAndSettle(std::move(routine), task)));
    return task;
}

} // namespace zembrolt
