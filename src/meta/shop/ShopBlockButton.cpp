/*
 * Draws one shop tab in its chosen or idle look and reports clicks along with its block type. Load
 * has to run before Init, because Init binds the type that was read there into the click handler.
 */
#include "meta/shop/ShopBlockButton.h"

#include "engine/base/Records.h"
#include "engine/render/Image.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {
namespace {

constexpr Color ActiveIconColor{221 / 255.0f, 81 / 255.0f, 42 / 255.0f};
constexpr Color InactiveIconColor{56 / 255.0f, 99 / 255.0f, 160 / 255.0f};
constexpr float PulseScale = 1.3f;
// The pulse grows for 0.25 s and shrinks for 0.25 s, so it lasts half a second in all.
constexpr float HalfPulseSeconds = 0.25f;

} // namespace

ZEMBROLT_COMPONENT(ShopBlockButton);

void ShopBlockButton::Init(ISoundManager& soundManager, std::function<void(ShopBlockType)> onClick)
{
    _innerButton->SetOnClick(*this, WithClickSound(soundManager, std::bind_front(std::move(onClick), _blockType)));
}

void ShopBlockButton::SetButtonState(bool isActive)
{
    _background->SetSprite(isActive ? _activeSprite : _inactiveSprite);
    _background->SetNativeSize();
    _icon->SetColor(isActive ? ActiveIconColor : InactiveIconColor);

    Node& icon = _icon->GetNode();
    if (!isActive) {
        // A pulse that is cut short can leave the icon at any scale between 1 and 1.3, so the
        // tween is dropped first and the scale then put back by hand.
        _pulse.Reset();
        // Choosing the tab again during a pulse lets that pulse run on; after it has ended, the
        // same click starts a new one.
        icon.SetScale(1);
    } else if (!_pulse.IsActive()) {
        _pulse = Tween::Sequence()
                     .Append(TweenScale(icon, PulseScale, HalfPulseSeconds).SetEase(Ease::InOutSine))
                     .Append(TweenScale(icon, 1, HalfPulseSeconds))
                     .Play();
    }
}

void ShopBlockButton::Load(const JsonValue& properties)
{
    properties.AllowOnly({"type", "activeSprite", "inactiveSprite"});
    _blockType = properties.Get<ShopBlockType>("type");
    _activeSprite = properties.Get<Sprite>("activeSprite");
    _inactiveSprite = properties.Get<Sprite>("inactiveSprite");
    _innerButton = Require<Button>("innerButton");
    _background = Require<Image>("background");
    _icon = Require<Image>("icon");
}

} // namespace zembrolt
