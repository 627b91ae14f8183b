/*
 * Reads a graphic's colour and tap flag from its authored properties, and passes both on when a
 * live graphic is copied.
 */
#include "engine/render/Graphic.h"

#include "engine/base/Records.h"

namespace zembrolt {

void Graphic::Load(const JsonValue& properties)
{
    properties.Read("color", _color);
    properties.Read("raycast", _isRaycastTarget);
}

void Graphic::CopyStateFrom(const Component& original)
{
    const auto& graphic = static_cast<const Graphic&>(original);
    _color = graphic._color;
    _isRaycastTarget = graphic._isRaycastTarget;
}

} // namespace zembrolt
