/*
 * Runs coroutines frame by frame and checks when they resume, by the order of the notes they leave
 * in _notes. NoteAfter wraps a wait, or another routine, and notes its end, so nesting it gives a
 * caller and a callee to compare.
 */
#include "engine/base/Time.h"
#include "engine/scene/Task.h"
#include "support/EngineTest.h"

#include <thread>

namespace zembrolt {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    // wait and note are taken by value so that they live in the coroutine's frame; references
    // could dangle once it is suspended.
    template <class Wait>
    Routine NoteAfter(Wait wait, std::string note)
    {
        co_await std::move(wait);
        _notes.push_back(note);
    }

    Routine StopSelf()
    {
        co_await NextFrame{};
        _routine.Reset();
        _notes.emplace_back("stopped");
        co_await NextFrame{};
        _notes.emplace_back("went on");
    }

    static Routine Fail()
    {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }

    Tie _routine;
    std::vector<std::string> _notes;
};

TEST_F(RoutineTest, GameTimeFollowsTheScaleAndRealTimeDoesNot)
{
    Time::SetScale(0);
    Keep(StartRoutine(NoteAfter(WaitForSeconds{1}, "game")));
    Keep(StartRoutine(NoteAfter(WaitForRealSeconds{1}, "real")));
    Wait(5);
    EXPECT_THAT(_notes, ElementsAre("real"));

    // At 60 frames a second and scale 2, one second of game time takes 30 frames, so the 29th must
    // not yet end the wait.
    Time::SetScale(2);
    RunFrames(29);
    EXPECT_THAT(_notes, ElementsAre("real"));
    RunFrames();
    EXPECT_THAT(_notes, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, ACallerGoesOnInTheFrameInWhichTheAwaitedRoutineEnds)
{
    Keep(StartRoutine(NoteAfter(NoteAfter(EndOfFrame{}, "inner"), "outer")));
    RunFrames();
    EXPECT_THAT(_notes, ElementsAre("inner", "outer"));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWaitAndItsCallerDoesNotGoOn)
{
    // _routine holds the caller, so the Reset inside StopSelf ends both while StopSelf is still
    // running.
    _routine = StartRoutine(NoteAfter(StopSelf(), "caller"));
    RunFrames(5);
    EXPECT_THAT(_notes, ElementsAre("stopped"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCallerButNotTheFrame)
{
    _routine = StartRoutine(NoteAfter(Fail(), "caller"));
    Keep(StartRoutine(NoteAfter(NextFrame{}, "other")));
    RunFrames(3);
    EXPECT_THAT(_notes, ElementsAre("other"));
    EXPECT_FALSE(_routine.IsActive());
    EXPECT_EQ(_log.TakeErrors("broken"), 1);
}

TEST_F(RoutineTest, ATaskSettledOnAnotherThreadResumesInTheNextFrame)
{
    const TaskOf<int> task;
    Keep(StartRoutine(NoteAfter(WaitFor(task), "done")));
    // The lambda's copy shares its state with task. After join the task is settled, yet no note
    // may appear until a frame runs.
    std::thread([task] { task.Complete(7); }).join();
    EXPECT_TRUE(_notes.empty());
    RunFrames();
    EXPECT_THAT(_notes, ElementsAre("done"));
    EXPECT_EQ(task.Result(), 7);

    const Task failing = StartTask(*this, Fail());
    RunFrames();
    EXPECT_TRUE(failing.IsFaulted());
}

} // namespace
} // namespace zembrolt
