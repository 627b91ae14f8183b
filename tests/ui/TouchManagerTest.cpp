/*
 * Checks that the mouse and the space key each yield a touch of their own, kept apart from the
 * list of real fingers.
 */
#include "ui/input/TouchManager.h"

#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using TouchManagerTest = EngineTest;

TEST_F(TouchManagerTest, TheMouseMakesAFingerThatIsNotAmongTheRealOnes)
{
    TouchManager touches;
    // Movement is measured against the frame before: from (100, 100) to (110, 95) gives (10, -5),
    // and a release on the same spot gives zero.
    const std::tuple<PointerAction, Vec2, TouchPhase, Vec2> frames[] = {
        {PointerAction::Down, {100, 100}, TouchPhase::Began, {0, 0}},
        {PointerAction::Move, {110, 95}, TouchPhase::Moved, {10, -5}},
        {PointerAction::Up, {110, 95}, TouchPhase::Ended, {0, 0}}};
    for (const auto& [action, pixel, phase, movement] : frames) {
        Input::QueuePointer(action, Input::Mouse, pixel);
        RunFrames();
        const Touch touch = touches.CheckMouseInput().value();
        EXPECT_EQ(touch.Phase, phase);
        EXPECT_EQ(touch.DeltaPosition, movement);
        EXPECT_TRUE(touches.GetTouches().empty());
    }

    // Any pointer other than the mouse counts as a real finger.
    Input::QueuePointer(PointerAction::Down, 7, {1, 1});
    Input::QueueKey("space", true);
    RunFrames();
    EXPECT_FALSE(touches.CheckMouseInput());
    EXPECT_EQ(touches.GetTouches().size(), 1u);
    // The key's touch has a fixed place, whatever the finger at (1, 1) does.
    EXPECT_EQ(touches.CheckSpaceInput().value().Position, Vec2(135, 480));
}

} // namespace

} // namespace zembrolt
