#pragma once

#include "engine/toolkit/Button.h"
#include "ui/widgets/NotificationUiComponent.h"

namespace zembrolt {

class ISoundManager;

/// A menu button with a dot that can call for attention.
class SimpleButton final : public Component {
public:
    /// A tap plays the click and then runs the action. The dot starts hidden.
    void Init(ISoundManager& soundManager, Action innerAction);

    Button& InnerButton() const { return *_innerButton; }
    NotificationUiComponent& NotificationIcon() const { return *_notification; }

    void Load(const JsonValue& properties) override;

private:
    Button* _innerButton = nullptr;
    NotificationUiComponent* _notification = nullptr;
};

} // namespace zembrolt
