#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

/// One finger in one frame.
struct Touch {
    /// The lowest number that no other finger had when this one came down.
    int FingerId = 0;
    TouchType Type = TouchType::Direct;
    float Radius = 1;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    /// The movement since the previous frame.
    Vec2 DeltaPosition{0};
};

/// The mouse (Input::Mouse), or the device's own number for a finger.
using PointerId = std::int64_t;

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction Action = PointerAction::Move;
    PointerId Pointer = 0;
    Vec2 Pixel{0};
};

/// The mouse, the fingers and the keys. The host queues what happens between frames, and the next frame sees all of
/// it, so a tap shorter than a frame is not lost. Positions are pixels from the top left (see Screen::PixelToCanvas).
/// The mouse means its primary button; it makes no touches, and fingers do not move it.
class Input {
public:
    static constexpr PointerId Mouse = -1;

    /// In the order in which they came down. A finger is listed for the last time as Ended or Canceled.
    static const std::vector<Touch>& Touches();
    /// While this is off, a finger that comes down beside another is ignored. It is on at first.
    static void SetMultiTouchEnabled(bool isEnabled);

    static Vec2 MousePosition();
    static bool IsMouseHeld();
    static bool WasMousePressed();
    static bool WasMouseReleased();
    /// Notches turned in this frame: y away from the player, x to the right.
    static Vec2 WheelDelta();

    /// Keys go by their names in lower case: "space".
    static bool IsKeyHeld(std::string_view key);
    static bool WasKeyPressed(std::string_view key);
    static bool WasKeyReleased(std::string_view key);

    /// This frame's presses in order: each pointer has a Down, any number of Moves, then an Up or a Cancel.
    static const std::vector<PointerEvent>& PointerEvents();
    /// Fires at the start of the frame that takes in a loss of focus, once every press has been cancelled: the window
    /// lost the focus or was minimised or hidden, and the game may go unseen or be ended without a word.
    static Signal<>& FocusLost();

    // For the host.

    static void QueuePointer(PointerAction action, PointerId pointer, Vec2 pixel);
    /// The wheel acts where the mouse is.
    static void QueueWheel(Vec2 notches);
    static void QueueKey(std::string key, bool isDown);
    /// Cancels every press and releases every key.
    static void QueueFocusLoss();

    /// For the Engine: takes in what was queued.
    static void BeginFrame();
};

} // namespace zembrolt
