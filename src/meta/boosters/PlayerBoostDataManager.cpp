#include "meta/boosters/PlayerBoostDataManager.h"

#include "core/utils/FindRow.h"
#include "meta/boosters/BoosterTypeUtil.h"

namespace zembrolt {

namespace {

/// Beyond any play, and low enough that counting on from it cannot overflow.
constexpr int LargestCount = 1'000'000;

void ValidateItem(const BoosterItemDataSaveFormat& item)
{
    const auto isWithin = [](int count, int least) { return count >= least && count <= LargestCount; };
    RecordMustHold(isWithin(item.Level, 0), "card levels of 0 or more");
    // LevelUp does not count the copies, so it can leave a debt.
    RecordMustHold(isWithin(item.MaxAmountLocal, 0) && isWithin(item.AccumulatedAmount, -LargestCount),
                   "sensible numbers of copies");
    for (const auto& attribute : item.BoosterAttributesDataArray.BoosterAttributesData)
        RecordMustHold(!attribute || attribute->IsSound(), "sensible multipliers");
}

void Validate(const PlayerBoostDataSaveFormat& record)
{
    RecordMustHold(record.EnemyBoosterMultiplier >= PlayerBoostData::WeakestEnemy &&
                       record.EnemyBoosterMultiplier <= PlayerBoostData::StrongestEnemy,
                   "an enemy multiplier within its limits");
    for (const auto& item : record.BoosterItemsData) {
        if (item)
            ValidateItem(*item);
    }
}

void SetNextRequirement(BoosterItemData& item, const BoosterTypeData& card)
{
    if (const BoosterLevelData* const next = card.FindLevel(item.Level.Value() + 1))
        item.SetMaxAmount(next->RequiredCardsCount);
}

BoosterItemData MakeItem(const BoosterTypeData& card)
{
    BoosterItemData item{card.BoosterCardName, card.BoosterCardType};
    for (const BoosterAttributeDataSafeFormat& attribute : card.LevelData.front().BoosterAttributeData)
        item.BoosterAttributesDataArray.push_back({attribute.BoostedAttributeType});
    SetNextRequirement(item, card);
    return item;
}

} // namespace

PlayerBoostDataManager::PlayerBoostDataManager(IDataManager& dataManager,
                                               const PlayerBoosterServerDataContainer& serverData)
    : BaseDataManager(dataManager, "PlayerBoostDataManager", Validate), _serverData(serverData)
{
}

void PlayerBoostDataManager::AddBooster(BoosterCardName cardName, BoosterCardType cardType)
{
    if (BoosterItemData* const item = FindItem(cardName, cardType)) {
        item->ChangeAccumulatedAmount(1);
    } else {
        const BoosterTypeData& card = _serverData.GetTypeLevelData(cardName, cardType);
        if (card.LevelData.empty()) {
            Log::Error("Can't find BoosterAttributeData for {} {}", cardType, cardName);
            return;
        }
        LocalData().BoosterItemsData.push_back(MakeItem(card));
    }
    SaveData();
}

void PlayerBoostDataManager::LevelUp(BoosterCardName boosterCardName, BoosterCardType boosterCardType)
{
    BoosterItemData* const item = FindItem(boosterCardName, boosterCardType);
    if (!item)
        return;
    const BoosterTypeData& card = _serverData.GetTypeLevelData(boosterCardName, boosterCardType);

    item->Level.SetValue(item->Level.Value() + 1);
    item->ChangeAccumulatedAmount(-item->MaxAmount);
    if (const BoosterLevelData* const level = card.FindLevel(item->Level.Value())) {
        for (BoosterAttributeData& attribute : item->BoosterAttributesDataArray) {
            if (const auto* const authored = level->FindAttribute(attribute.BoostedAttributeType))
                attribute.UpgradeBooster(authored->BoosterMultiplier);
        }
    }
    SetNextRequirement(*item, card);
    SaveData();
}

void PlayerBoostDataManager::SetEnemyBoostMultiplier(float multiplier)
{
    LocalData().EnemyBoosterMultiplier = multiplier;
    SaveData();
}

float PlayerBoostDataManager::GetMultiplier(BoosterCardName cardName, BoostedAttributeType attributeType) const
{
    IBoosterItemData* const item = Data().GetBoosterItemData(cardName);
    IBoosterAttributeData* const attribute = item ? item->GetBoostedAttributeData(attributeType) : nullptr;
    return attribute ? attribute->BoosterMultiplier.Value() : 1;
}

float PlayerBoostDataManager::GetWarriorBoostedMultiplier(WarriorType warriorType,
                                                          BoostedAttributeType attributeType) const
{
    return AddUpMultipliers(BoosterTypeUtil::GetWarriorBoostCards(warriorType, attributeType), attributeType);
}

float PlayerBoostDataManager::GetBoostedMultiplier(BoostedAttributeType attributeType) const
{
    return AddUpMultipliers(BoosterTypeUtil::GetBoostCards(attributeType), attributeType);
}

BoosterItemData* PlayerBoostDataManager::FindItem(BoosterCardName cardName, BoosterCardType cardType)
{
    return FindRow(LocalData().BoosterItemsData, [&](const auto& item) {
        return item.BoosterCardName == cardName && item.BoosterCardType == cardType;
    });
}

float PlayerBoostDataManager::AddUpMultipliers(const std::vector<BoosterCardName>& cards,
                                               BoostedAttributeType attributeType) const
{
    float gain = 0;
    for (const BoosterCardName card : cards)
        gain += GetMultiplier(card, attributeType) - 1;
    return 1 + gain;
}

} // namespace zembrolt
