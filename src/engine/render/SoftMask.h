#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace zembrolt {

/// Lets the graphic of its node show only as far as a picture, laid over another node's rectangle, is opaque; flipped,
/// it cuts a soft hole of the picture's shape. The picture may be a nine-slice and follows its area wherever that
/// goes. Without a picture the graphic is whole. It is made for veils: a masked graphic shows as its plain colour.
///
/// Properties: "alphaMask", "cutOff", "hardBlend", "flip", "noOuterClip".
class SoftMask : public Visual {
public:
    /// The graphic's own rectangle while it is empty.
    Handle<Node> MaskArea;
    Sprite AlphaMask;
    /// The picture's alpha up to this counts as 0.
    float CutOff = 0;
    /// All other alpha counts as 1.
    bool HardBlend = false;
    bool FlipAlphaMask = false;
    /// Beyond the area the picture's edge goes on, instead of counting as transparent.
    bool DontClipMaskScalingRect = false;
    /// For an area in the world; the main camera while it is empty.
    Handle<Camera> WorldToScreenPointCamera;

    /// Back to its own rectangle and no picture.
    void Reset();
    /// The area in the space of its own node.
    Rect LocalArea() const;

    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;
    void Modify(DrawState& state) const override;
    /// In place of the graphic's own drawing.
    void DrawVeil(Color color, DrawContext& context) const;
};

} // namespace zembrolt
