/*
 * Binds the icon node on load, which SetNotificationState then switches on and off.
 */
#include "ui/widgets/NotificationUiComponent.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(NotificationUiComponent);

void NotificationUiComponent::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _notificationIcon = Require("notificationIcon");
}

} // namespace zembrolt
