/*
 * Makes touches out of the mouse and the space key, as fingers 0 and 1. Each check asks CheckPhase
 * for the phase and builds a touch only if there is one. The mouse's movement is measured from
 * `_lastPosition`, which is set on a press and moves on with each mouse touch.
 */
#include "ui/input/TouchManager.h"

#include "engine/scene/Screen.h"

#include <utility>

namespace zembrolt {

Touch TouchManager::GenerateFakeTouchFromMouse(TouchPhase phase)
{
    const Vec2 position = Input::MousePosition();
    // Stores the new position and subtracts the old one: from (100, 50) to (110, 50) the movement
    // is (10, 0).
    const Vec2 movement = position - std::exchange(_lastPosition, position);
    return {.FingerId = 0, .Phase = phase, .Position = position, .DeltaPosition = movement};
}

Touch TouchManager::GenerateFakeTouchFromSpace(TouchPhase phase) const
{
    // On a screen of 800 by 600 this is (200, 300).
    return {.FingerId = 1, .Phase = phase, .Position = Vec2(Screen::Width(), Screen::Height()) * Vec2(0.25f, 0.5f)};
}

std::optional<Touch> TouchManager::CheckMouseInput()
{
    if (const auto phase = CheckPhase(Input::WasMousePressed(), Input::WasMouseReleased(), Input::IsMouseHeld()))
        return GenerateFakeTouchFromMouse(*phase);
    return std::nullopt;
}

std::optional<Touch> TouchManager::CheckSpaceInput()
{
    constexpr std::string_view key = "space";
    if (const auto phase = CheckPhase(Input::WasKeyPressed(key), Input::WasKeyReleased(key), Input::IsKeyHeld(key)))
        return GenerateFakeTouchFromSpace(*phase);
    return std::nullopt;
}

std::optional<TouchPhase> TouchManager::CheckPhase(bool wasPressed, bool wasReleased, bool isHeld)
{
    // A press wins over a release in the same frame. Starting from the current position keeps the
    // first movement at zero instead of a leap from where the last drag ended.
    if (wasPressed) {
        _lastPosition = Input::MousePosition();
        return TouchPhase::Began;
    }
    if (wasReleased)
        return TouchPhase::Ended;
    return isHeld ? std::optional(TouchPhase::Moved) : std::nullopt;
}

} // namespace zembrolt
