#pragma once

#include "core/observables/SafeAction.h"

namespace zembrolt {

/// The settings popup, and the player's wish to give up a battle.
class ISupportManager {
public:
    virtual ~ISupportManager() = default;

    virtual void ShowSettingsPopup() = 0;
    virtual ISafeAction<>& OnBattleQuitAction() const = 0;
    /// Raises OnBattleQuitAction.
    virtual void OnBattleQuit() = 0;
};

} // namespace zembrolt
