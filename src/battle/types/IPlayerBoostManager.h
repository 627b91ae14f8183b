#pragma once

#include "battle/types/WarriorData.h"
#include "core/observables/UpdatingValue.h"
#include "core/rewards/BoosterTypes.h"

namespace zembrolt {

/// What the player's cards do to the reward for a kill.
class IPlayerBoostDataManager {
public:
    virtual ~IPlayerBoostDataManager() = default;

    virtual float GetKillCostMultiplayer() const = 0;
    virtual float GetProgressXpMultiplayer() const = 0;
};

/// The player's booster cards, and the multiplier that makes the enemy follow the player's run of luck.
class IPlayerBoostManager {
public:
    virtual ~IPlayerBoostManager() = default;

    virtual const IPlayerBoostDataManager& DataManager() const = 0;
    virtual void ShowPlayerBoostPopup() = 0;
    /// True from the first card on.
    virtual IUpdatingValue<bool>& IsBoosterSectionAvailable() const = 0;

    virtual void AddBoosterCard(BoosterCardName cardName, BoosterCardType cardType, int count) = 0;
    /// The figures of a unit that is about to spawn. Enemies get the player's cards too.
    virtual WarriorElementData GetBoostedData(const WarriorUnitData& unitData,
                                              const WarriorElementData& baseElementData) const = 0;
    /// The counts are of defeats and wins in a row, the battle just ended included.
    virtual void SetEnemyBoostMultiplier(bool isWin, int defeatsCount, int winCount) = 0;
};

} // namespace zembrolt
