#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/save/SavedLists.h"
#include "meta/boosters/PlayerBoosterServerDataContainer.h"

#include <deque>

namespace zembrolt {

// Both stored lists may hold nulls, which are passed over, and entries that name a card or an attribute that the game
// no longer knows, which the data manager drops.

struct BoosterAttributeDataArraySafeFormat {
    std::vector<DroppableEntry<BoosterAttributeDataSafeFormat>> BoosterAttributesData;
};
BOOST_DESCRIBE_STRUCT(BoosterAttributeDataArraySafeFormat, (), (BoosterAttributesData))

struct BoosterItemDataSaveFormat {
    zembrolt::BoosterCardName BoosterCardName{};
    zembrolt::BoosterCardType BoosterCardType{};
    BoosterAttributeDataArraySafeFormat BoosterAttributesDataArray;
    int AccumulatedAmount = 0;
    int Level = 0;
    int MaxAmountLocal = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterItemDataSaveFormat, (),
                      (BoosterCardName, BoosterCardType, BoosterAttributesDataArray, AccumulatedAmount, Level,
                       MaxAmountLocal))

struct PlayerBoostDataSaveFormat {
    std::vector<DroppableEntry<BoosterItemDataSaveFormat>> BoosterItemsData;
    float EnemyBoosterMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(PlayerBoostDataSaveFormat, (), (BoosterItemsData, EnemyBoosterMultiplier))

/// A card once owned stays.
inline SavedLists SavedListsOf(const PlayerBoostDataSaveFormat* /*record*/)
{
    return {.AddedOnly = {{.List = "/BoosterItemsData", .Key = {"/BoosterCardName", "/BoosterCardType"}}}};
}

/// What an owned card does to one attribute at its present level.
struct BoosterAttributeData {
    const zembrolt::BoostedAttributeType BoostedAttributeType;
    UpdatingValue<float> BoosterMultiplier{1};

    /// Replaces the multiplier.
    void UpgradeBooster(float multiplier) { BoosterMultiplier.SetValue(multiplier); }
};
using IBoosterAttributeData = const BoosterAttributeData;

/// One owned card in one rarity. Its first copy only unlocks it, at level 0, where it boosts nothing.
struct BoosterItemData {
    const zembrolt::BoosterCardName BoosterCardName;
    const zembrolt::BoosterCardType BoosterCardType;
    /// Fixed when the first copy is granted.
    std::vector<BoosterAttributeData> BoosterAttributesDataArray;
    /// The copies collected toward the next level, and how many it takes.
    UpdatingValue<int> AccumulatedAmount;
    int MaxAmount = 0;
    UpdatingValue<int> Level;

    /// Null if the card does not boost that attribute.
    IBoosterAttributeData* GetBoostedAttributeData(BoostedAttributeType type) const;
    void SetMaxAmount(int requiredCardsCount) { MaxAmount = requiredCardsCount; }
    void ChangeAccumulatedAmount(int count) { AccumulatedAmount.SetValue(AccumulatedAmount.Value() + count); }
};
using IBoosterItemData = const BoosterItemData;

/// The player's cards, and how strong the enemy is just now.
struct PlayerBoostData {
    static constexpr float WeakestEnemy = 0.6f;
    static constexpr float StrongestEnemy = 1.3f;

    /// In the order first granted. Cards are never removed and never move, so a view may point to one.
    std::deque<BoosterItemData> BoosterItemsData;
    float EnemyBoosterMultiplier = 1;

    PlayerBoostData() = default;
    explicit PlayerBoostData(const PlayerBoostDataSaveFormat& saved);
    operator PlayerBoostDataSaveFormat() const;

    /// The rarity of that name that was owned first, or null.
    IBoosterItemData* GetBoosterItemData(BoosterCardName boosterCardName) const;
};
using IPlayerBoostData = const PlayerBoostData;

} // namespace zembrolt
