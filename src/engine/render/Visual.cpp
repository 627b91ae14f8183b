/*
 * Cuts a node's clip down to its rectangle in whole pixels, never turning it inside out.
 */
#include "engine/render/Visual.h"

namespace zembrolt {

void DrawState::ClipToRect()
{
    const Rect box = BoundsOf(LocalRect, ToPixels);
    Clip.Min = glm::max(Clip.Min, glm::round(box.Min));
    Clip.Max = glm::max(Clip.Min, glm::min(Clip.Max, glm::round(box.Max)));
}

} // namespace zembrolt
