#pragma once

#include "battle/types/IPlayerBoostManager.h"
#include "core/save/BaseDataManager.h"
#include "meta/boosters/PlayerBoostData.h"

namespace zembrolt {

/// Keeps the owned cards and works out their multipliers. Of a name that is owned in several rarities, only the one
/// that came first counts; the gains of different cards add up.
class PlayerBoostDataManager final : public BaseDataManager<PlayerBoostData, PlayerBoostDataSaveFormat>,
                                     public IPlayerBoostDataManager {
public:
    PlayerBoostDataManager(IDataManager& dataManager, const PlayerBoosterServerDataContainer& serverData);

    /// Grants one copy.
    void AddBooster(BoosterCardName cardName, BoosterCardType cardType);
    /// Spends the copies without asking whether there are enough. At the last level it does nothing.
    void LevelUp(BoosterCardName boosterCardName, BoosterCardType boosterCardType);
    void SetEnemyBoostMultiplier(float multiplier);
    /// Whether the card is at its last level, where copies buy nothing more.
    bool IsMaxLevel(IBoosterItemData& item) const;

    float GetMultiplier(BoosterCardName cardName, BoostedAttributeType attributeType) const;
    float GetWarriorBoostedMultiplier(WarriorType warriorType, BoostedAttributeType attributeType) const;
    float GetBoostedMultiplier(BoostedAttributeType attributeType) const;
    float GetKillCostMultiplayer() const override { return GetBoostedMultiplier(BoostedAttributeType::CoinPerKill); }
    float GetProgressXpMultiplayer() const override { return GetBoostedMultiplier(BoostedAttributeType::XpPerKill); }

private:
    BoosterItemData* FindItem(BoosterCardName cardName, BoosterCardType cardType);
    float AddUpMultipliers(const std::vector<BoosterCardName>& cards, BoostedAttributeType attributeType) const;

    const PlayerBoosterServerDataContainer& _serverData;
};

} // namespace zembrolt
