#pragma once

#include "core/observables/SafeAction.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

/// A button that drops a click which comes within 300 ms of the last accepted click of any CommonButton.
class CommonButton final : public Button {
public:
    /// Every accepted click, by the name of the button's node.
    static ISafeAction<std::string>& OnButtonPressed();

    void OnPointerClick() override;
};

} // namespace zembrolt
