#include "meta/boosters/PlayerBoostDataManager.h"

#include "core/utils/FindRow.h"
#include "meta/boosters/BoosterTypeUtil.h"

namespace zembrolt {

namespace {

/// Beyond any play, and low enough that counting on from it cannot overflow.
constexpr int LargestCount = 1'000'000;

/// What the card gives that attribute at its level, by the table: the last level up to it that names the attribute.
/// At level 0, or for a card that the table no longer has, nothing.
float AuthoredMultiplier(const PlayerBoosterServerDataContainer& table, const BoosterItemDataSaveFormat& item,
                         BoostedAttributeType attributeType)
{
    const BoosterTypeData* const card = FindRow(table.Cards, [&](const BoosterTypeData& row) {
        return row.BoosterCardName == item.BoosterCardName && row.BoosterCardType == item.BoosterCardType;
    });
    if (!card)
        return 1;
    for (int level = std::min(item.Level, static_cast<int>(card->LevelData.size())); level > 0; --level) {
        const BoosterLevelData* const row = card->FindLevel(level);
        if (const BoosterAttributeDataSafeFormat* const authored = row ? row->FindAttribute(attributeType) : nullptr)
            return authored->BoosterMultiplier;
    }
    return 1;
}

void ValidateItem(BoosterItemDataSaveFormat& item, const PlayerBoosterServerDataContainer& table,
                  RecordRepairs& repairs)
{
    const std::string card = fmt::format("{} {}", item.BoosterCardType, item.BoosterCardName);
    repairs.DropEach(item.BoosterAttributesDataArray.BoosterAttributesData, [&](const auto& attribute) {
        return attribute.Unknown.empty()
                   ? std::string()
                   : fmt::format("the attribute {} of {}, which the game does not know", attribute.Unknown, card);
    });
    repairs.Clamp(item.Level, 0, LargestCount, fmt::format("the level of {}", card));
    repairs.Clamp(item.MaxAmountLocal, 0, LargestCount, fmt::format("the copies that {} needs", card));
    // LevelUp does not count the copies, so it can leave a debt.
    repairs.Clamp(item.AccumulatedAmount, -LargestCount, LargestCount, fmt::format("the copies of {}", card));
    for (auto& attribute : item.BoosterAttributesDataArray.BoosterAttributesData) {
        if (!attribute || attribute->IsSound())
            continue;
        const float authored = AuthoredMultiplier(table, item, attribute->BoostedAttributeType);
        repairs.Note(fmt::format("the {} multiplier {} of {} became {}", attribute->BoostedAttributeType,
                                 attribute->BoosterMultiplier, card, authored));
        attribute->BoosterMultiplier = authored;
    }
}

void Validate(PlayerBoostDataSaveFormat& record, const PlayerBoosterServerDataContainer& table, RecordRepairs& repairs)
{
    repairs.Clamp(record.EnemyBoosterMultiplier, PlayerBoostData::WeakestEnemy, PlayerBoostData::StrongestEnemy,
                  "the enemy multiplier");
    // The game may have dropped a card since; the others stay.
    repairs.DropEach(record.BoosterItemsData, [](const auto& item) {
        return item.Unknown.empty() ? std::string()
                                    : fmt::format("the card {}, which the game does not know", item.Unknown);
    });
    for (auto& item : record.BoosterItemsData) {
        if (item)
            ValidateItem(*item, table, repairs);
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
    : BaseDataManager(dataManager, "PlayerBoostDataManager",
                      [&serverData](PlayerBoostDataSaveFormat& record, RecordRepairs& repairs) {
                          Validate(record, serverData, repairs);
                      }),
      _serverData(serverData)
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
