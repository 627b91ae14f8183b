/*
 * Loads the booster levels and prices and refuses a table with gaps. Read goes through every
 * rarity and, within it, every card name, so each pair needs its own row with well-formed levels.
 * The lookups search the same vectors later: a missing card throws, while a missing level,
 * attribute or price comes back as null for the caller to handle.
 */
#include "meta/boosters/PlayerBoosterServerDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

namespace {

const BoosterTypeData* FindCard(const std::vector<BoosterTypeData>& cards, BoosterCardName name, BoosterCardType type)
{
    return FindRow(cards,
                   [&](const auto& card) { return card.BoosterCardName == name && card.BoosterCardType == type; });
}

// Levels must be listed in order as 1, 2, 3 and so on, which is what lets MaxLevel use the list's
// size as the last level. For levels 1, 2, 4 the third pass compares 4 with 3 and fails; a
// repeated level fails the same way.
bool HasSoundLevels(const BoosterTypeData& card)
{
    int number = 0;
    for (const BoosterLevelData& level : card.LevelData) {
        // The level test comes first so that number advances on each pass.
        if (level.Level != ++number || level.RequiredCardsCount <= 0 || level.BoosterAttributeData.empty() ||
            !std::ranges::all_of(level.BoosterAttributeData, &BoosterAttributeDataSafeFormat::IsSound))
            return false;
    }
    // An empty list never enters the loop and leaves number at 0, so a card without levels is
    // rejected.
    return number > 0;
}

} // namespace

const BoosterAttributeDataSafeFormat* BoosterLevelData::FindAttribute(BoostedAttributeType type) const
{
    return FindRow(BoosterAttributeData, &BoosterAttributeDataSafeFormat::BoostedAttributeType, type);
}

const BoosterLevelData* BoosterTypeData::FindLevel(int level) const
{
    return FindRow(LevelData, &BoosterLevelData::Level, level);
}

PlayerBoosterServerDataContainer PlayerBoosterServerDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/boosters.json"));
}

PlayerBoosterServerDataContainer PlayerBoosterServerDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<PlayerBoosterServerDataContainer>();
    for (const BoosterCardType type : EnumMembers<BoosterCardType>()) {
        const BoosterTypeMarketData* const price = table.GetData(type);
        // A price of 0 is refused along with a missing row.
        if (!price || price->MarketDiamondsCost <= 0)
            json["Prices"].Fail(fmt::format("a price above 0 for {}", type));
        for (const BoosterCardName name : EnumMembers<BoosterCardName>()) {
            const BoosterTypeData* const card = FindCard(table.Cards, name, type);
            if (!card || !HasSoundLevels(*card))
                json["Cards"].Fail(fmt::format("levels from 1 up, with copies and multipliers, for {} {}", type, name));
        }
    }
    return table;
}

const BoosterTypeData& PlayerBoosterServerDataContainer::GetTypeLevelData(BoosterCardName cardName,
                                                                          BoosterCardType cardType) const
{
    if (const BoosterTypeData* const card = FindCard(Cards, cardName, cardType))
        return *card;
    throw std::out_of_range(fmt::format("No booster levels for {} {}", cardType, cardName));
}

const BoosterTypeMarketData* PlayerBoosterServerDataContainer::GetData(BoosterCardType boosterType) const
{
    return FindRow(Prices, &BoosterTypeMarketData::BoosterCardType, boosterType);
}

} // namespace zembrolt
