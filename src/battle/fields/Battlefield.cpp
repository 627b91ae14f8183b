/*
 * Passes the battle's services on to the castle controller and keeps the field hidden until it is
 * chosen. Load has to run before Init, which already uses the controller found there.
 */
#include "battle/fields/Battlefield.h"

#include "engine/base/Records.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(Battlefield);

void Battlefield::Init(const CultureUpgradeDataContainer& cultureUpgradeDataContainer,
                       IPlayerBattleManager& playerBattleManager, IBattleResourcesManager& battleResourcesManager,
                       CompleteBattleAction completeBattle)
{
    _castleController->Init(cultureUpgradeDataContainer, playerBattleManager, battleResourcesManager,
                            std::move(completeBattle));
    // Init leaves the field inactive, so whoever picks it must call SetBattlefieldState(true).
    SetBattlefieldState(false);
}

void Battlefield::Load(const JsonValue& properties)
{
    properties.AllowOnly({"culture"});
    _cultureType = properties.Get<CultureType>("culture");
    _castleController = Require<zembrolt::CastleController>("castleController");
}

} // namespace zembrolt
