#pragma once

#include "core/rewards/BoosterTypes.h"
#include "engine/base/Records.h"

namespace zembrolt {

/// One attribute's multiplier, in the level table and in a save.
struct BoosterAttributeDataSafeFormat {
    zembrolt::BoostedAttributeType BoostedAttributeType{};
    float BoosterMultiplier = 1;

    /// Above 0, and not so large that what it multiplies could overflow.
    bool IsSound() const { return BoosterMultiplier > 0 && BoosterMultiplier < 1e6f; }
};
BOOST_DESCRIBE_STRUCT(BoosterAttributeDataSafeFormat, (), (BoostedAttributeType, BoosterMultiplier))

struct BoosterLevelData {
    int Level = 0;
    /// The copies that it takes to reach this level.
    int RequiredCardsCount = 0;
    std::vector<BoosterAttributeDataSafeFormat> BoosterAttributeData;

    /// Null if the level says nothing of that attribute.
    const BoosterAttributeDataSafeFormat* FindAttribute(BoostedAttributeType type) const;
};
BOOST_DESCRIBE_STRUCT(BoosterLevelData, (), (Level, RequiredCardsCount, BoosterAttributeData))

/// The levels of one card in one rarity. The first of them fixes which attributes the card boosts.
struct BoosterTypeData {
    zembrolt::BoosterCardName BoosterCardName{};
    zembrolt::BoosterCardType BoosterCardType{};
    std::vector<BoosterLevelData> LevelData;

    /// Null beyond the last level.
    const BoosterLevelData* FindLevel(int level) const;
    /// The levels count up from 1.
    int MaxLevel() const { return static_cast<int>(LevelData.size()); }
};
BOOST_DESCRIBE_STRUCT(BoosterTypeData, (), (BoosterCardName, BoosterCardType, LevelData))

/// The price of one random card of a rarity.
struct BoosterTypeMarketData {
    zembrolt::BoosterCardType BoosterCardType{};
    int MarketDiamondsCost = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterTypeMarketData, (), (BoosterCardType, MarketDiamondsCost))

/// The levels and prices of the booster cards, from assets/data/boosters.json.
struct PlayerBoosterServerDataContainer {
    std::vector<BoosterTypeMarketData> Prices;
    std::vector<BoosterTypeData> Cards;

    static PlayerBoosterServerDataContainer Load();
    /// Fails unless every rarity has a price, and every card in it has levels that count up from 1.
    static PlayerBoosterServerDataContainer Read(const JsonValue& json);

    /// Throws std::out_of_range if there is no row.
    const BoosterTypeData& GetTypeLevelData(BoosterCardName cardName, BoosterCardType cardType) const;
    /// Null if there is no row.
    const BoosterTypeMarketData* GetData(BoosterCardType boosterType) const;
};
BOOST_DESCRIBE_STRUCT(PlayerBoosterServerDataContainer, (), (Prices, Cards))

} // namespace zembrolt
