#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace zembrolt {

class SoftMask;

/// Where a subtree comes in the drawing: the world before the canvases, then by layer, then by depth.
struct DrawOrder {
    bool IsCanvas = false;
    int Layer = 0;
    float Depth = 0;

    friend auto operator<=>(const DrawOrder&, const DrawOrder&) = default;
};

/// How a node is drawn, which it passes on to the nodes below it.
struct DrawState {
    /// Shifts the drawing by so much of the node's own units.
    void Move(Vec2 offset) { ToPixels.Origin = ToPixels.Point(offset); }
    /// Scales the drawing about the middle of the node's rectangle.
    void Scale(float factor) { ToPixels = ToPixels * Affine::From(LocalRect.Center() * (1 - factor), 0, Vec2(factor)); }

    /// Narrows the clip to the upright box around the node's rectangle.
    void ClipToRect();

    /// From the node's own space to the window's pixels, whose y points down.
    Affine ToPixels;
    Rect LocalRect;
    /// Multiplies every colour. At alpha 0 the whole subtree is skipped.
    Color Tint;
    /// Takes the hue out of pictures and colours.
    bool IsGrey = false;
    /// In pixels.
    Rect Clip;
    DrawOrder Order;
    /// For this node alone.
    const zembrolt::SoftMask* SoftMask = nullptr;
};

/// A component that has a say in the drawing, for as long as it is enabled. It must not change the game while it
/// does so, since not every frame is drawn.
class Visual : public Component {
public:
    /// Changes how its node and everything below it is drawn, leaving the node's placement and its taps as they are.
    virtual void Modify(DrawState& /*state*/) const {}
};

} // namespace zembrolt
