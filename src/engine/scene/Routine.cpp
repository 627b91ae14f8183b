/*
 * Runs each started routine as a stack of coroutines, of which only the innermost is resumed.
 * Awaiting a time or a stage of the frame notes the condition in Running and suspends; awaiting a
 * routine pushes it, and the loop in Resume runs it at once. When it ends it is popped and the one
 * below goes on. ResumeRoutines and ResumeEndOfFrameRoutines go through the Scheduler's list for
 * what is due, and only the latter takes finished routines off it.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"

#include <vector>

namespace zembrolt {
namespace {

// Sixty frames of 1/60 s must count as a second.
constexpr double RoundingSlack = 1e-6;

enum class Wait { None, GameTime, RealTime, EndOfFrame };

struct Scheduler {
    std::vector<std::shared_ptr<Routine::Running>> Routines;
    std::uint64_t EndOfFramePasses = 0;
};

} // namespace

struct Routine::Running final : Tied {
    void Push(Routine&& routine)
    {
        routine._frame.promise()._running = this;
        Stack.push_back(std::move(routine));
    }

    void Await(Wait kind, double until)
    {
        Waiting = kind;
        Until = until;
        // Counts passes for EndOfFrame and frames for the other waits, to match what each stage
        // compares it with.
        Since = kind == Wait::EndOfFrame ? Process::Local<Scheduler>().EndOfFramePasses : Time::Frame();
    }

    void Resume()
    {
        Waiting = Wait::None;
        IsExecuting = true;
        while (!IsCut && Waiting == Wait::None && !Stack.empty()) {
            if (DropOrphans())
                continue;
            // The handle is copied because resuming may push an awaited routine and move the
            // Stack's storage. The frame that pushed is then not done, so the pop cannot hit the
            // new one.
            const auto frame = Stack.back()._frame;
            frame.resume();
            if (frame.done())
                Stack.pop_back();
        }
        IsExecuting = false;
        // A routine that cut itself has suspended or ended by now, so its frames can be destroyed.
        if (IsCut)
            Unwind();
        if (Error)
            RunGuarded([this] { std::rethrow_exception(std::exchange(Error, nullptr)); });
    }

    /// Ends the first awaited routine whose owner has gone, and what it awaits in turn. Whether there was one.
    bool DropOrphans()
    {
        for (std::size_t i = 0; i < Stack.size(); ++i) {
            const promise_type& promise = Stack[i]._frame.promise();
            if (promise._isOwned && !promise._owner.IsAlive()) {
                while (Stack.size() > i)
                    Stack.pop_back();
                return true;
            }
        }
        return false;
    }

    void Cut() override
    {
        if (!std::exchange(IsCut, true) && !IsExecuting)
            Unwind();
    }

    bool IsOver() const override { return IsCut || Stack.empty(); }

    void Unwind()
    {
        // Emptied first, because destroying a frame runs its locals' destructors, and these may
        // come back here.
        std::vector<Routine> stack = std::exchange(Stack, {});
        while (!stack.empty())
            stack.pop_back();
    }

    /// The started routine, then the ones that it awaits.
    std::vector<Routine> Stack;
    std::exception_ptr Error;
    Wait Waiting = Wait::None;
    double Until = 0;
    std::uint64_t Since = 0;
    bool IsExecuting = false;
    bool IsCut = false;
};

namespace {

template <class Predicate>
void ResumeDue(Predicate isDue)
{
    auto& routines = Process::Local<Scheduler>().Routines;
    // The count is fixed at the start: a resumed routine may start others, which join the end of
    // the list and have already run to their first wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        Routine::Running& routine = *routines[i];
        if (isDue(routine) && !routine.IsOver())
            routine.Resume();
    }
}

} // namespace

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

void Routine::promise_type::InnerResult::await_resume() const
{
    if (Owner->Error)
        std::rethrow_exception(std::exchange(Owner->Error, nullptr));
}

void Routine::promise_type::unhandled_exception()
{
    // Kept until the frame is popped; then await_resume rethrows it in the awaiting routine, or
    // Resume hands it to RunGuarded if none is left.
    _running->Error = std::current_exception();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait)
{
    _running->Await(Wait::GameTime, Time::Now() + wait.Seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForRealSeconds wait)
{
    _running->Await(Wait::RealTime, Time::RealNow() + wait.Seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    // Until is 0, so it is the frame number in Since that holds the routine back.
    _running->Await(Wait::RealTime, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    _running->Await(Wait::EndOfFrame, 0);
    return {};
}

Routine::promise_type::InnerResult Routine::promise_type::await_transform(Routine&& inner)
{
    _running->Push(std::move(inner));
    return {{}, _running};
}

Routine::promise_type::InnerResult Routine::promise_type::await_transform(Owned&& inner)
{
    promise_type& promise = inner.Inner._frame.promise();
    promise._isOwned = true;
    promise._owner = std::move(inner.Owner);
    return await_transform(std::move(inner.Inner));
}

Tie StartRoutine(Routine routine)
{
    const auto running = std::make_shared<Routine::Running>();
    running->Push(std::move(routine));
    running->Resume();
    if (!running->IsOver())
        Process::Local<Scheduler>().Routines.push_back(running);
    return Tie(running);
}

void ResumeRoutines()
{
    const double now = Time::Now() + RoundingSlack;
    const double realNow = Time::RealNow() + RoundingSlack;
    const std::uint64_t frame = Time::Frame();
    ResumeDue([&](const Routine::Running& routine) {
        return routine.Waiting != Wait::EndOfFrame && routine.Since < frame &&
               routine.Until <= (routine.Waiting == Wait::GameTime ? now : realNow);
    });
}

void ResumeEndOfFrameRoutines()
{
    auto& scheduler = Process::Local<Scheduler>();
    // Raised before the resuming: a wait begun at count 4 is due in pass 5, while one begun during
    // pass 5 stores 5 and is left for pass 6.
    const std::uint64_t pass = ++scheduler.EndOfFramePasses;
    ResumeDue(
        [&](const Routine::Running& routine) { return routine.Waiting == Wait::EndOfFrame && routine.Since < pass; });
    std::erase_if(scheduler.Routines, [](const auto& routine) { return routine->IsOver(); });
}

} // namespace zembrolt
