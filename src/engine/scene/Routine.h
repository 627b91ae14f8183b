#pragma once

#include "engine/base/Lifetime.h"

#include <coroutine>
#include <exception>

namespace zembrolt {

// What a routine can co_await, besides another routine. Only EndOfFrame can end in the frame in which it began.

/// Game time: it stands still while the time scale is 0.
struct WaitForSeconds {
    double Seconds;
};
struct WaitForRealSeconds {
    double Seconds;
};
struct NextFrame {};
struct EndOfFrame {};
class Routine;
/// Another routine, which ends where it waits once its owner has gone, so that the awaiting one goes on.
struct Owned;

/// A coroutine that waits in step with the frames:
///
///     Routine Lamp::Blink(float period)
///     {
///         for (;;) {
///             Toggle();
///             co_await WaitForSeconds{period};
///         }
///     }
///     _blink = StartRoutine(Blink(0.5f));
///
/// Write one as a function that takes its arguments by value. A lambda's captures would be gone by the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    struct Running;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
public:
    /// Passes on the exception that ended an awaited routine.
    struct InnerResult : std::suspend_always {
        void await_resume() const;
        Running* Owner;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForRealSeconds wait);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    InnerResult await_transform(Routine&& inner);
    InnerResult await_transform(Owned&& inner);

private:
    friend struct Running;

    Running* _running = nullptr;
    /// Whether it has an owner, and whether the owner still lasts.
    bool _isOwned = false;
    LifeToken _owner;
};

struct Owned {
    Routine Inner;
    LifeToken Owner;
};

/// Runs the routine up to its first wait, which may be to its end. Cutting the tie stops it; a routine that stops
/// itself runs on to its next wait. An exception that leaves it is logged.
Tie StartRoutine(Routine routine);

/// The stages of a frame, for the Engine.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

} // namespace zembrolt
