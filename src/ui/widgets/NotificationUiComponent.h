#pragma once

#include "engine/scene/Node.h"

namespace zembrolt {

/// A dot that calls for attention: the node "notificationIcon" below this one.
class NotificationUiComponent final : public Component {
public:
    void SetNotificationState(bool state) { _notificationIcon->SetActive(state); }

    void Load(const JsonValue& properties) override;

private:
    Node* _notificationIcon = nullptr;
};

} // namespace zembrolt
