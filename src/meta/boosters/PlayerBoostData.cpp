/*
 * Converts the boost record between its saved form and the live form, whose counters are
 * observable, and looks up cards and attributes in it. Loading skips null entries and saving
 * writes only live ones, so nulls are gone after one round trip. The order of the cards survives
 * both ways, which the lookup by name depends on.
 */
#include "meta/boosters/PlayerBoostData.h"

#include "core/utils/FindRow.h"

namespace zembrolt {

namespace {

BoosterItemData FromSaveFormat(const BoosterItemDataSaveFormat& saved)
{
    // Name and rarity are const members, so they have to be set here; the attribute list is filled
    // afterwards.
    BoosterItemData item{.BoosterCardName = saved.BoosterCardName,
                         .BoosterCardType = saved.BoosterCardType,
                         .AccumulatedAmount = UpdatingValue(saved.AccumulatedAmount),
                         .MaxAmount = saved.MaxAmountLocal,
                         .Level = UpdatingValue(saved.Level)};
    for (const auto& attribute : saved.BoosterAttributesDataArray.BoosterAttributesData) {
        if (attribute)
            item.BoosterAttributesDataArray.push_back(
                {attribute->BoostedAttributeType, UpdatingValue(attribute->BoosterMultiplier)});
    }
    return item;
}

BoosterItemDataSaveFormat ToSaveFormat(const BoosterItemData& item)
{
    // MaxAmountLocal comes last because designated initializers must follow the order of
    // declaration, which differs from that of BoosterItemData.
    BoosterItemDataSaveFormat saved{.BoosterCardName = item.BoosterCardName,
                                    .BoosterCardType = item.BoosterCardType,
                                    .AccumulatedAmount = item.AccumulatedAmount.Value(),
                                    .Level = item.Level.Value(),
                                    .MaxAmountLocal = item.MaxAmount};
    for (const BoosterAttributeData& attribute : item.BoosterAttributesDataArray) {
        saved.BoosterAttributesDataArray.BoosterAttributesData.push_back(
            BoosterAttributeDataSafeFormat{attribute.BoostedAttributeType, attribute.BoosterMultiplier.Value()});
    }
    return saved;
}

} // namespace

IBoosterAttributeData* BoosterItemData::GetBoostedAttributeData(BoostedAttributeType type) const
{
    return FindRow(BoosterAttributesDataArray, &BoosterAttributeData::BoostedAttributeType, type);
}

PlayerBoostData::PlayerBoostData(const PlayerBoostDataSaveFormat& saved)
    : EnemyBoosterMultiplier(saved.EnemyBoosterMultiplier)
{
    for (const auto& item : saved.BoosterItemsData) {
        if (item)
            BoosterItemsData.push_back(FromSaveFormat(*item));
    }
}

PlayerBoostData::operator PlayerBoostDataSaveFormat() const
{
    PlayerBoostDataSaveFormat saved{.EnemyBoosterMultiplier = EnemyBoosterMultiplier};
    for (const BoosterItemData& item : BoosterItemsData)
        saved.BoosterItemsData.push_back(ToSaveFormat(item));
    return saved;
}

IBoosterItemData* PlayerBoostData::GetBoosterItemData(BoosterCardName boosterCardName) const
{
    // Rarity is not compared: if a card was granted first in one rarity and later in another, the
    // first entry answers for both. FindItem in the data manager tells them apart.
    return FindRow(BoosterItemsData, &BoosterItemData::BoosterCardName, boosterCardName);
}

} // namespace zembrolt
