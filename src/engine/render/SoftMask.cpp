/*
 * Draws a graphic as a plain colour seen through a sprite's alpha. Modify enters this component in
 * the draw state only if there is a sprite. DrawVeil then lays the sprite, as a mask, over the
 * area from LocalArea, and where colour must go on beyond that area it fills the rest of the
 * node's rectangle with eight more quads.
 */
#include "engine/render/SoftMask.h"

#include "engine/base/Records.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace zembrolt {

ZEMBROLT_COMPONENT(SoftMask);

void SoftMask::Reset()
{
    MaskArea = GetNode();
    AlphaMask = {};
}

Rect SoftMask::LocalArea() const
{
    // Both nodes go to canvas space through the same camera, and the inverse of the own node's
    // transform brings the area back.
    const Node& area = MaskArea ? *MaskArea : GetNode();
    const Camera* const camera = WorldToScreenPointCamera.Get();
    return BoundsOf(area.LocalRect(),
                    Canvas::NodeToCanvas(GetNode(), camera).Inverse() * Canvas::NodeToCanvas(area, camera));
}

void SoftMask::Load(const JsonValue& properties)
{
    properties.AllowOnly({"alphaMask", "cutOff", "hardBlend", "flip", "noOuterClip"});
    properties.Read("alphaMask", AlphaMask);
    properties.Read("cutOff", CutOff);
    properties.Read("hardBlend", HardBlend);
    properties.Read("flip", FlipAlphaMask);
    properties.Read("noOuterClip", DontClipMaskScalingRect);
}

void SoftMask::CopyStateFrom(const Component& original)
{
    const auto& mask = static_cast<const SoftMask&>(original);
    // An area that is the original's own node is not taken over, or the copy would follow the
    // original instead of itself.
    if (mask.MaskArea.Get() != &mask.GetNode())
        MaskArea = mask.MaskArea;
    AlphaMask = mask.AlphaMask;
    WorldToScreenPointCamera = mask.WorldToScreenPointCamera;
}

void SoftMask::Modify(DrawState& state) const
{
    if (AlphaMask)
        state.SoftMask = this;
}

void SoftMask::DrawVeil(Color color, DrawContext& context) const
{
    // The cast drops the fraction, so a CutOff of 0.5 becomes 127.
    const SpriteEffect effect{.IsMask = true,
                              .IsHard = HardBlend,
                              .IsFlipped = FlipAlphaMask,
                              .CutOff = static_cast<std::uint8_t>(Saturate(CutOff) * 255)};
    const Rect area = context.Snap(LocalArea());
    context.AddSliced(AlphaMask, area, color, effect);
    // Alpha beyond the area counts as 0 and needs no drawing, unless the edge goes on or flipping
    // turns that 0 into full colour.
    if (!DontClipMaskScalingRect && !FlipAlphaMask)
        return;

    // The eight cells around the area show either the picture's edge, drawn out, or the plain colour.
    const Raster around =
        DontClipMaskScalingRect ? AlphaMask.RasterAt(AlphaMask.Size() * context.RasterScale(), effect) : Raster();
    const Rect own = context.Snap(context.LocalRect());
    const std::array cuts{own.Min, area.Min, area.Max, own.Max};
    // The doubled 0 and 1 give outer cells a strip of no width, which stretches the edge pixels
    // outwards.
    constexpr std::array uvs{0.0f, 0.0f, 1.0f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            context.AddRaster(around, {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                              {{uvs[column], uvs[row]}, {uvs[column + 1], uvs[row + 1]}}, color);
        }
    }
}

} // namespace zembrolt
