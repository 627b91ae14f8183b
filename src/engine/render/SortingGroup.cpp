/*
 * Gives a world subtree its own drawing order, from its layer and its origin's height in pixels;
 * canvases keep theirs.
 */
#include "engine/render/SortingGroup.h"

#include "engine/base/Records.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SortingGroup);

void SortingGroup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"layer"});
    properties.Read("layer", _layer);
}

void SortingGroup::Modify(DrawState& state) const
{
    if (!state.Order.IsCanvas)
        state.Order = {.Layer = _layer, .Depth = state.ToPixels.Origin.y};
}

} // namespace zembrolt
