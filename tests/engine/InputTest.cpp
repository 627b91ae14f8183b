/*
 * Feeds raw pointer, key and focus events into the engine's input and checks what one frame makes
 * of them. Queued events take effect only when a frame runs, so the tests queue first, then run a
 * frame, by way of NextFingers where touches matter, and then read the state, which describes that
 * frame alone.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

namespace zembrolt {
namespace {

using enum PointerAction;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class InputTest : public EngineTest {
protected:
    std::vector<std::pair<int, TouchPhase>> NextFingers()
    {
        RunFrames();
        std::vector<std::pair<int, TouchPhase>> fingers;
        for (const Touch& touch : Input::Touches())
            fingers.emplace_back(touch.FingerId, touch.Phase);
        return fingers;
    }
};

TEST_F(InputTest, FingersGoThroughTheirPhasesAndFreeTheirNumbers)
{
    Input::QueuePointer(Down, 700, {10, 10});
    Input::QueuePointer(Down, 300, {50, 50});
    // Finger numbers count up from 0 in the order of pressing, whatever ids the pointers 700 and
    // 300 carry.
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Began), Pair(1, Began)));
    EXPECT_FALSE(Input::IsMouseHeld());

    Input::QueuePointer(Move, 700, {12, 10});
    Input::QueuePointer(Move, 700, {15, 8});
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Moved), Pair(1, Stationary)));
    // Moves within one frame add up: from (10, 10) by way of (12, 10) to (15, 8) gives (5, -2),
    // not the last step's (3, -2).
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, Vec2(5, -2));

    Input::QueuePointer(Up, 700, {15, 8});
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Ended), Pair(1, Stationary)));
    Input::QueuePointer(Down, 900, {0, 0});
    // Number 0 is free again once its Ended frame has passed, but touches are listed by age, so
    // the new finger comes after finger 1.
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(1, Stationary), Pair(0, Began)));
}

TEST_F(InputTest, ATapShorterThanAFrameIsSeen)
{
    for (const PointerId pointer : {Input::Mouse, PointerId(4)}) {
        Input::QueuePointer(Down, pointer, {1, 1});
        Input::QueuePointer(Up, pointer, {1, 1});
    }
    // The mouse makes no touch, so two pointers give one finger, whose end is put off to the next
    // frame.
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Began)));
    EXPECT_TRUE(Input::WasMousePressed() && Input::WasMouseReleased() && !Input::IsMouseHeld());
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Ended)));
    EXPECT_FALSE(Input::WasMousePressed() || Input::WasMouseReleased());
    EXPECT_THAT(NextFingers(), IsEmpty());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd)
{
    Input::SetMultiTouchEnabled(false);
    Input::QueuePointer(Down, 1, {1, 1});
    Input::QueuePointer(Down, 2, {9, 9});
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Began)));
    Input::QueuePointer(Up, 1, {1, 1});
    Input::QueuePointer(Up, 2, {9, 9});
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Ended)));
    // Only the first finger's Up is left in this frame.
    EXPECT_EQ(Input::PointerEvents().size(), 1u);
}

TEST_F(InputTest, AKeyThatRepeatsIsPressedOnceAndLosingFocusReleasesEverything)
{
    Input::QueueKey("space", true);
    Input::QueuePointer(Down, Input::Mouse, {1, 1});
    Input::QueuePointer(Down, 1, {1, 1});
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed("space"));
    Input::QueueKey("space", true);
    RunFrames();
    EXPECT_TRUE(Input::IsKeyHeld("space") && !Input::WasKeyPressed("space"));

    Input::QueueFocusLoss();
    EXPECT_THAT(NextFingers(), ElementsAre(Pair(0, Canceled)));
    EXPECT_TRUE(Input::WasKeyReleased("space"));
    EXPECT_FALSE(Input::IsKeyHeld("space") || Input::IsMouseHeld());
}

} // namespace
} // namespace zembrolt
