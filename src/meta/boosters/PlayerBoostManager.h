/*
 * Declares a service that owns the booster data manager and borrows its other collaborators by
 * reference, so those must outlive it. Callers of its accessors get the data manager only as
 * const, together with an observable flag for whether a card is owned. The flag starts from the
 * stored cards and is brought up to date when cards are granted.
 */
#pragma once

#include "meta/boosters/PlayerBoostDataManager.h"

namespace zembrolt {

// These types are used only by reference here, so declarations are enough.
class ICurrenciesDataManager;
class IPopupManager;
class ISoundManager;
struct PlayerBoosterAssetsDataContainer;

/// The booster service: it grants cards, boosts each unit that spawns, adapts the enemy after a battle and opens the
/// collection.
class PlayerBoostManager final : public IPlayerBoostManager, public Lifetime {
public:
    PlayerBoostManager(IDataManager& dataManager, ISoundManager& soundManager, IPopupManager& popupManager,
                       ICurrenciesDataManager& currenciesDataManager,
                       const PlayerBoosterAssetsDataContainer& assetsData,
                       const PlayerBoosterServerDataContainer& serverData);

    const PlayerBoostDataManager& DataManager() const override { return _dataManager; }
    IUpdatingValue<bool>& IsBoosterSectionAvailable() const override { return _isBoosterSectionAvailable; }

    void AddBoosterCard(BoosterCardName cardName, BoosterCardType cardType, int count) override;
    WarriorElementData GetBoostedData(const WarriorUnitData& unitData,
                                      const WarriorElementData& baseElementData) const override;
    void SetEnemyBoostMultiplier(bool isWin, int defeatsCount, int winCount) override;
    void ShowPlayerBoostPopup() override;

private:
    bool OwnsCards() const { return !_dataManager.Data().BoosterItemsData.empty(); }

    ISoundManager& _soundManager;
    IPopupManager& _popupManager;
    ICurrenciesDataManager& _currenciesDataManager;
    const PlayerBoosterAssetsDataContainer& _assetsData;
    const PlayerBoosterServerDataContainer& _serverData;
    PlayerBoostDataManager _dataManager;
    // Must stay declared after _dataManager: members are initialized in order of declaration, and
    // OwnsCards reads the data manager.
    UpdatingValue<bool> _isBoosterSectionAvailable{OwnsCards()};
};

} // namespace zembrolt
