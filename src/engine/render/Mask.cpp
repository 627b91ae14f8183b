/*
 * Narrows the clip of its subtree through DrawState::ClipToRect, and allows no properties.
 */
#include "engine/render/Mask.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(Mask);

void Mask::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
}

void Mask::Modify(DrawState& state) const
{
    state.ClipToRect();
}

} // namespace zembrolt
