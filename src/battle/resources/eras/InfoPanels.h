#pragma once

#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "ui/popups/PopupInfoPanel.h"

namespace zembrolt {

class Image;
class Text;

/// A few lines about a culture, under the portraits of its warriors.
class UniverseInfoPopupInfoPanel final : public PopupInfoPanel {
public:
    /// Also hides it.
    void Init(const IPlayerBattleManager& playerBattleManager, const WarriorsVisualDataContainer& visuals);
    /// Dropped while it is showing or hiding.
    void ShowInfoPanel(CultureType cultureType);

    void Load(const JsonValue& properties) override;

private:
    void DisableItems() override {}

    Text* _eraText = nullptr;
    Text* _infoText = nullptr;
    std::vector<Image*> _warriorImages;
    const IPlayerBattleManager* _playerBattleManager = nullptr;
    const WarriorsVisualDataContainer* _visuals = nullptr;
};

/// An info panel whose whole content is in its layout.
class CustomInfoPanel final : public PopupInfoPanel {
public:
    void ShowInfoPanel() { Show(0); }

private:
    void DisableItems() override {}
};

} // namespace zembrolt
