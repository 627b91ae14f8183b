#pragma once

#include "battle/fields/CastleController.h"

namespace zembrolt {

/// One culture's field: its scenery and its castles. The property "culture" says whose it is.
class Battlefield final : public Component {
public:
    /// Sets the castles up and hides the field.
    void Init(const CultureUpgradeDataContainer& cultureUpgradeDataContainer, IPlayerBattleManager& playerBattleManager,
              IBattleResourcesManager& battleResourcesManager, CompleteBattleAction completeBattle);
    void SetBattlefieldState(bool state) { SetActive(state); }

    zembrolt::CastleController& CastleController() const { return *_castleController; }
    CultureType BattlefieldCultureType() const { return _cultureType; }

    void Load(const JsonValue& properties) override;

private:
    zembrolt::CastleController* _castleController = nullptr;
    CultureType _cultureType{};
};

} // namespace zembrolt
