#include "engine/render/Visual.h"

namespace zembrolt {

Rect BoundsOf(const Rect& rect, const Affine& map)
{
    const Vec2 center = map.Point(rect.Center());
    const Vec2 extent = (glm::abs(map.X * rect.Size().x) + glm::abs(map.Y * rect.Size().y)) * 0.5f;
    return {center - extent, center + extent};
}

void DrawState::ClipToRect()
{
    const Rect box = BoundsOf(LocalRect, ToPixels);
    Clip.Min = glm::max(Clip.Min, glm::round(box.Min));
    Clip.Max = glm::max(Clip.Min, glm::min(Clip.Max, glm::round(box.Max)));
}

} // namespace zembrolt
