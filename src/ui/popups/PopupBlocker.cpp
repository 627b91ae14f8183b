/*
 * Fades a dimmed background in and out through one shared tween sequence. Showing and hiding both
 * go through PrepareFade, which stops the running fade, puts the groups at their start alpha and
 * builds the new sequence. Showing activates the node first, and hiding deactivates it at the end.
 */
#include "ui/popups/PopupBlocker.h"

#include "core/commands/Commands.h"
#include "engine/base/Records.h"
#include "engine/render/CanvasGroup.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(CustomPopupBlocker);

CommandPtr CustomPopupBlocker::ShowPopupBlocker(float duration)
{
    // With the default alphas the main group goes from 0 to 0.8 while the second one goes from 0
    // to 1.
    PrepareFade(_closeAlpha, _openAlpha, 1, duration);
    SetActive(true);
    return Animate(_sequence, "ShowPopupBlocker");
}

void CustomPopupBlocker::HidePopupBlocker(float duration)
{
    PrepareFade(_openAlpha, _closeAlpha, _closeAlpha, duration);
    Run(_hiding, Animate(_sequence.OnComplete([this] { SetActive(false); }), "HidePopupBlocker"));
}

void CustomPopupBlocker::SetBackgroundCloseAction(Lifetime& owner, Action action)
{
    if (_backgroundCloseButton)
        _backgroundCloseButton->SetOnClick(owner, std::move(action));
}

void CustomPopupBlocker::Load(const JsonValue& properties)
{
    properties.AllowOnly({"openAlpha", "closeAlpha", "secondGroup"});
    properties.Read("openAlpha", _openAlpha);
    properties.Read("closeAlpha", _closeAlpha);
    if (const auto name = properties.Find("secondGroup"))
        _secondGroup = Require<CanvasGroup>(name->AsString());
    _group = Require<CanvasGroup>();
    _backgroundCloseButton = GetNode().Get<Button>();
}

void CustomPopupBlocker::PrepareFade(float from, float to, float secondTo, float duration)
{
    // Without this, an unfinished hide could still complete and deactivate a node that has just
    // been shown.
    _sequence.Kill();
    _group->SetAlpha(from);
    _sequence = Tween::Sequence().Append(TweenAlpha(*_group, to, duration)).SetEase(Ease::InOutSine);
    if (_secondGroup) {
        _secondGroup->SetAlpha(from);
        _sequence.Join(TweenAlpha(*_secondGroup, secondTo, duration));
    }
}

} // namespace zembrolt
