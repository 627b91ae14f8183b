#include "shell/startup/ZembroltGame.h"

#include "battle/progress/UserProgressServerData.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "core/commands/GameTimeScale.h"
#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "core/rewards/RewardElementsServerDataContainer.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "core/utils/PendingGrant.h"
#include "engine/host/ContentCheck.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "meta/boosters/PlayerBoosterServerDataContainer.h"
#include "meta/rewards/RewardsContent.h"

namespace zembrolt {

namespace {

/// A table checks itself as it loads.
void CheckContent(ContentCheck& check)
{
    check.Try(BattlefieldWarriorsDataContainer::Load);
    check.Try(WarriorsVisualDataContainer::Load);
    check.Try(UserProgressServerData::Load);
    check.Try(CultureUpgradeDataContainer::Load);
    check.Try(CurrenciesVisualDataContainer::Load);
    check.Try(RewardElementsServerDataContainer::Load);
    check.Try(RewardElementsVisualDataContainer::Load);
    check.Try(PlayerBoosterAssetsDataContainer::Load);
    check.Try(PlayerBoosterServerDataContainer::Load);
    CheckRewardsContent(check);
}

bool Settle()
{
    if (PendingGrant::Settle())
        return true;
    // Nothing lands while the game is paused.
    if (GameTimeScale::Value() == 0)
        GameTimeScale::Set(1);
    return false;
}

} // namespace

GameDefinition ZembroltGame()
{
    GameDefinition game;
    game.Title = "Zembrolt";
    game.FolderName = "zembrolt";
    game.Icon = "title/icon";
    game.FirstScene = "Loading";
    game.CheckContent = CheckContent;
    game.Settle = Settle;
    return game;
}

} // namespace zembrolt
