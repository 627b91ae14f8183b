/*
 * Carries out booster requests mostly by passing them on: card grants and the enemy multiplier go
 * to the data manager, which saves them, and unit boosts go to ApplyBoosts. The one piece of state
 * updated here directly is the flag for the booster section.
 */
#include "meta/boosters/PlayerBoostManager.h"

#include "meta/boosters/BoostRules.h"
#include "meta/boosters/PlayerBoostPopup.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {

PlayerBoostManager::PlayerBoostManager(IDataManager& dataManager, ISoundManager& soundManager,
                                       IPopupManager& popupManager, ICurrenciesDataManager& currenciesDataManager,
                                       const PlayerBoosterAssetsDataContainer& assetsData,
                                       const PlayerBoosterServerDataContainer& serverData)
    : _soundManager(soundManager), _popupManager(popupManager), _currenciesDataManager(currenciesDataManager),
      _assetsData(assetsData), _serverData(serverData), _dataManager(dataManager, serverData)
{
}

void PlayerBoostManager::AddBoosterCard(BoosterCardName cardName, BoosterCardType cardType, int count)
{
    // Copies are granted one by one because the first of a new card only unlocks it: a count of 3
    // leaves it at level 0 with 2 copies. A count of 0 or less grants nothing.
    for (int i = 0; i < count; ++i)
        _dataManager.AddBooster(cardName, cardType);
    // Ownership is asked again rather than assumed, since AddBooster adds no card when its level
    // data is empty.
    if (!_isBoosterSectionAvailable.Value())
        _isBoosterSectionAvailable.SetValue(OwnsCards());
}

WarriorElementData PlayerBoostManager::GetBoostedData(const WarriorUnitData& unitData,
                                                      const WarriorElementData& baseElementData) const
{
    return ApplyBoosts(_dataManager, unitData, baseElementData);
}

void PlayerBoostManager::SetEnemyBoostMultiplier(bool isWin, int defeatsCount, int winCount)
{
    // The next multiplier is worked out from the stored one, so the results of successive battles
    // build on each other.
    _dataManager.SetEnemyBoostMultiplier(
        NextEnemyMultiplier(_dataManager.Data().EnemyBoosterMultiplier, isWin, defeatsCount, winCount));
}

void PlayerBoostManager::ShowPlayerBoostPopup()
{
    _popupManager.ShowPopup<PlayerBoostPopup>(
        PlayerBoostPopupData{{}, _soundManager, _currenciesDataManager, _dataManager, _assetsData, _serverData}, true);
}

} // namespace zembrolt
