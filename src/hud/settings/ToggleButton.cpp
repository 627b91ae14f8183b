/*
 * Slides a knob to one of two ends and reports the new state on arrival. Init and taps both go
 * through PlayToggleAnimation, which records the state and starts the slide; its completion
 * recolours the background and runs the action.
 */
#include "hud/settings/ToggleButton.h"

#include "engine/base/Records.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {
namespace {

constexpr float SlideDuration = 0.2f;
/// How far short of its parent's edge the knob's middle stops.
constexpr float KnobInset = 15;

} // namespace

ZEMBROLT_COMPONENT(ToggleButton);

void ToggleButton::Init(ISoundManager& soundManager, StateAction innerAction, bool state)
{
    _innerAction = std::move(innerAction);
    // Reads _isOn at the moment of the tap, so each accepted tap reverses the latest state.
    _innerButton->SetOnClick(*this, WithClickSound(soundManager, [this] { PlayToggleAnimation(!_isOn, false); }));
    // Comes after the action is stored, because the forced slide completes at once and calls it.
    PlayToggleAnimation(state, true);
}

void ToggleButton::PlayToggleAnimation(bool state, bool isForce)
{
    // Returns before _isOn changes, so a tap during a slide cannot separate the state from the
    // knob's target.
    if (_slide.IsActive())
        return;
    _isOn = state;

    Node& knob = *_toggleRect;
    const float side = state ? 1 : 0;
    // On moves both anchors to 1 with an offset of -15, off moves them to 0 with 15.
    const Tween slide = Tween::Sequence()
                            .Append(TweenAnchorMin(knob, {side, knob.AnchorMin().y}, SlideDuration))
                            .Join(TweenAnchorMax(knob, {side, knob.AnchorMax().y}, SlideDuration))
                            .Join(TweenAnchoredX(knob, state ? -KnobInset : KnobInset, SlideDuration))
                            .OnComplete([this] { OnSwitched(); });
    _slide = slide.Play();
    if (isForce)
        slide.Complete();
}

void ToggleButton::Load(const JsonValue& properties)
{
    properties.AllowOnly({"onColor", "offColor"});
    _onBgColor = properties.Get<Color>("onColor");
    _offBgColor = properties.Get<Color>("offColor");
    _innerButton = Require<Button>("innerButton");
    _bgImage = Require<Image>("bgImage");
    _toggleRect = Require("toggleRect");
}

void ToggleButton::OnSwitched()
{
    _bgImage->SetColor(_isOn ? _onBgColor : _offBgColor);
    _innerAction(_isOn);
}

} // namespace zembrolt
