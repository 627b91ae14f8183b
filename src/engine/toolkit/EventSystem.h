#pragma once

#include "engine/base/Math.h"

namespace zembrolt {

class Button;
class Node;

/// Turns the frame's pointer events into presses, clicks and drags, each pointer on its own. A point hits the
/// frontmost Button, ScrollView or raycast Graphic whose rectangle holds it, leaving out what is hidden, clipped by a
/// Mask or in a CanvasGroup that does not block raycasts. The press goes to the nearest Button at or above that node,
/// so a panel that covers a background button must not be its child. Nothing here depends on drawing.
class EventSystem {
public:
    /// How far, in canvas units, a press in a ScrollView moves before it is a drag and no longer a tap.
    static constexpr float DragThreshold = 24;

    static Node* NodeAt(Vec2 canvasPoint);
    /// The button that a tap there would click now, if any.
    static Button* ButtonAt(Vec2 canvasPoint);

    /// The stage of a frame, for the Engine.
    static void Dispatch();

private:
    class Press;
    struct State;
};

} // namespace zembrolt
