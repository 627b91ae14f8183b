#include "shell/startup/ZembroltGame.h"

#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "core/rewards/RewardElementsServerDataContainer.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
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
    check.Try(CurrenciesVisualDataContainer::Load);
    check.Try(RewardElementsServerDataContainer::Load);
    check.Try(RewardElementsVisualDataContainer::Load);
    check.Try(PlayerBoosterAssetsDataContainer::Load);
    check.Try(PlayerBoosterServerDataContainer::Load);
    CheckRewardsContent(check);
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
    return game;
}

} // namespace zembrolt
