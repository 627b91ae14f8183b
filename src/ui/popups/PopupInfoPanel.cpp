/*
 * Runs a panel's life as scale tweens: Show grows it and holds it, Hide shrinks it, and Init
 * returns it to the hidden, idle state. _motion admits one movement at a time, and a Hide that
 * comes during Show is remembered in _isForceHide until the hold ends.
 */
#include "ui/popups/PopupInfoPanel.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

namespace {

constexpr float ScaleDuration = 0.7f;

bool WasScreenPressed()
{
    return Input::WasMousePressed() ||
           (!Input::Touches().empty() && Input::Touches().front().Phase == TouchPhase::Began);
}

} // namespace

void PopupInfoPanel::Init()
{
    _animation.Reset();
    _motion = Motion::None;
    _isForceHide = false;
    SetState(false);
}

void PopupInfoPanel::Show(float minDuration)
{
    if (_motion != Motion::None)
        return;
    _motion = Motion::Showing;
    _showFrame = Time::Frame();
    GetNode().SetScale(0);
    SetState(true);
    // The hold follows the growth, so a minDuration of 1.5 lets hiding start after 0.7 + 1.5 =
    // 2.2.
    _animation = Tween::Sequence()
                     .Append(TweenScale(GetNode(), 1, ScaleDuration).SetEase(Ease::OutBack))
                     .AppendInterval(minDuration)
                     .OnComplete([this] {
                         // Cleared before Hide, which would otherwise only set the flag again.
                         _motion = Motion::None;
                         if (_isForceHide)
                             Hide();
                     })
                     .Play();
}

void PopupInfoPanel::Hide()
{
    if (_motion != Motion::None) {
        _isForceHide = true;
        return;
    }
    _motion = Motion::Hiding;
    _animation = TweenScale(GetNode(), 0, ScaleDuration)
                     .SetEase(Ease::InBack)
                     .OnComplete([this] {
                         Init();
                         DisableItems();
                     })
                     .Play();
}

void PopupInfoPanel::Update()
{
    // A quick tap begins and ends in one frame, and must not dismiss the panel that it opens.
    if (Time::Frame() != _showFrame && WasScreenPressed())
        Hide();
}

} // namespace zembrolt
