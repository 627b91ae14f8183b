/*
 * Loads, copies and limits the settings of a group, whose alpha multiplies the tint that the nodes
 * below inherit.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/base/Records.h"

#include <algorithm>

namespace zembrolt {

ZEMBROLT_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Saturate(alpha);
}

void CanvasGroup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"alpha", "interactable", "blocksRaycasts"});
    properties.Read("alpha", _alpha);
    properties.Read("interactable", _isInteractable);
    properties.Read("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::CopyStateFrom(const Component& original)
{
    // The cast is unchecked, so the original must be a CanvasGroup too.
    const auto& group = static_cast<const CanvasGroup&>(original);
    _alpha = group._alpha;
    _isInteractable = group._isInteractable;
    _blocksRaycasts = group._blocksRaycasts;
}

} // namespace zembrolt
