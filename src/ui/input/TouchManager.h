#pragma once

#include "engine/input/Input.h"

#include <optional>

namespace zembrolt {

/// Where the camera gets its touches from.
class ITouchManager {
public:
    virtual ~ITouchManager() = default;

    virtual std::vector<Touch> GetTouches() const = 0;
};

/// Hands out this frame's touches. For trying gestures on a desktop it can also make a first finger of the mouse and
/// a second of the space key; those are not among GetTouches.
class TouchManager : public ITouchManager {
public:
    std::vector<Touch> GetTouches() const override { return Input::Touches(); }

    /// Its movement is the mouse's since the previous one.
    Touch GenerateFakeTouchFromMouse(TouchPhase phase = TouchPhase::Began);
    /// It stands still in the middle of the screen's left half.
    Touch GenerateFakeTouchFromSpace(TouchPhase phase = TouchPhase::Began) const;
    /// A touch from the frame of the press to that of the release.
    std::optional<Touch> CheckMouseInput();
    std::optional<Touch> CheckSpaceInput();

private:
    std::optional<TouchPhase> CheckPhase(bool wasPressed, bool wasReleased, bool isHeld);

    Vec2 _lastPosition{0};
};

} // namespace zembrolt
