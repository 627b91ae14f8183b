#pragma once

#include "battle/resources/army/BattleResourcesPopupData.h"

namespace zembrolt {

/// The energy rate and the castle's health, each with the button that pays for its next step. The buttons stay
/// enabled whatever the balance, so that a refused payment says how much is missing.
class OtherResourcesUpgradeSection final : public Component {
public:
    void Init(const BattleResourcesPopupData& data);

    void Load(const JsonValue& properties) override;

private:
    void UpgradeEnergy();
    void UpgradeCastle();
    void SetEnergyBlockView();
    void SetCastleBlockView();

    Text* _energyPerSec = nullptr;
    Text* _energyPerSecCost = nullptr;
    Button* _energyUpgradeButton = nullptr;
    Node* _energyMaxLevelObject = nullptr;
    Text* _castleHealth = nullptr;
    Text* _castleHealthCost = nullptr;
    Button* _castleUpgradeButton = nullptr;
    const BattleResourcesPopupData* _data = nullptr;
};

} // namespace zembrolt
