/*
 * Finds a menu button's two parts at load and later puts the given action behind a click sound.
 */
#include "hud/SimpleButton.h"

#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SimpleButton);

void SimpleButton::Init(ISoundManager& soundManager, Action innerAction)
{
    // Load must have run by now, as it fills both pointers.
    _innerButton->SetOnClick(*this, WithClickSound(soundManager, std::move(innerAction)));
    _notification->SetNotificationState(false);
}

void SimpleButton::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _innerButton = Require<Button>("innerButton");
    _notification = Require<NotificationUiComponent>("notification");
}

} // namespace zembrolt
