/*
 * Keeps a button's switch, listeners and looks, while EventSystem drives the presses. That counts
 * the pointers in _pressCount, which Modify reads for the pressed look, and compares _pressEpoch
 * to see whether a press still holds. Modify changes only the DrawState, so the sunk look does not
 * shift where the button is hit.
 */
#include "engine/toolkit/Button.h"

#include "engine/base/Records.h"
#include "engine/render/CanvasGroup.h"

namespace zembrolt {
namespace {

constexpr float SinkDepth = 6;
constexpr float SunkScale = 0.97f;
constexpr Color SunkTint{0.9f, 0.9f, 0.9f, 1};

} // namespace

ZEMBROLT_COMPONENT(Button);

void Button::Load(const JsonValue& properties)
{
    properties.AllowOnly({"interactable", "sink", "grey"});
    properties.Read("interactable", _isInteractable);
    properties.Read("sink", _sinks);
    properties.Read("grey", _greys);
}

void Button::CopyStateFrom(const Component& original)
{
    // The listeners and the choice of looks are not copied here.
    _isInteractable = static_cast<const Button&>(original)._isInteractable;
}

void Button::Modify(DrawState& state) const
{
    if (!_isInteractable) {
        state.IsGrey |= _greys;
    } else if (IsPressed() && _sinks) {
        state.Move({0, -SinkDepth});
        state.Scale(SunkScale);
        state.Tint = state.Tint * SunkTint;
    }
}

void Button::SetOnClick(Lifetime& owner, Action action)
{
    RemoveAllListeners();
    if (action)
        owner.Keep(AddListener(std::move(action)));
}

Tie Button::AddListener(Action action)
{
    return _clicked.Listen(std::move(action));
}

void Button::RemoveAllListeners()
{
    _clicked.Clear();
}

void Button::InvokeClick()
{
    _clicked.Fire();
}

void Button::SetInteractable(bool isInteractable)
{
    _isInteractable = isInteractable;
    // A press remembers the epoch it began with, so disabling and enabling again between two
    // events still calls it off.
    if (!isInteractable)
        ++_pressEpoch;
}

bool Button::CanBePressed() const
{
    if (!_isInteractable || !IsActiveAndEnabled())
        return false;
    // The walk goes past canvas roots to the top, so a single group above that is not interactable
    // is enough.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* const group = node->GetEnabled<CanvasGroup>();
        if (group && !group->IsInteractable())
            return false;
    }
    return true;
}

const std::string& Button::DriveName() const
{
    const Node& node = GetNode();
    return node.Name() == "innerButton" && node.Parent() ? node.Parent()->Name() : node.Name();
}

void Button::OnPointerClick()
{
    InvokeClick();
}

} // namespace zembrolt
