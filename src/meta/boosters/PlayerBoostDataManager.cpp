#include "meta/boosters/PlayerBoostDataManager.h"

#include "core/utils/FindRow.h"
#include "meta/boosters/BoosterTypeUtil.h"

#include <map>

namespace zembrolt {

namespace {

/// Beyond any play, and low enough that counting on from it cannot overflow.
constexpr int LargestCount = 1'000'000;

/// The table's row of a card that it can grant, or null.
const BoosterTypeData* FindCard(const PlayerBoosterServerDataContainer& table, const BoosterItemDataSaveFormat& item)
{
    const BoosterTypeData* const card = FindRow(table.Cards, [&](const BoosterTypeData& row) {
        return row.BoosterCardName == item.BoosterCardName && row.BoosterCardType == item.BoosterCardType;
    });
    return card && !card->LevelData.empty() ? card : nullptr;
}

/// What the card gives that attribute at a level, as its level-ups leave it: the last level up to it that names the
/// attribute. At level 0, nothing.
float AuthoredMultiplier(const BoosterTypeData& card, int level, BoostedAttributeType attributeType)
{
    for (level = std::min(level, card.MaxLevel()); level > 0; --level) {
        const BoosterLevelData* const row = card.FindLevel(level);
        if (const BoosterAttributeDataSafeFormat* const authored = row ? row->FindAttribute(attributeType) : nullptr)
            return authored->BoosterMultiplier;
    }
    return 1;
}

/// The copies that the level after this one takes; past the last level, what the last one took.
int AuthoredRequirement(const BoosterTypeData& card, int level)
{
    for (int next = std::min(level + 1, card.MaxLevel()); next > 0; --next) {
        if (const BoosterLevelData* const row = card.FindLevel(next))
            return row->RequiredCardsCount;
    }
    return 0;
}

/// Every copy that went into the card: those that its levels took, and those that it holds. A card that the table
/// cannot grant counts one copy a level.
std::int64_t CollectedCopies(const BoosterItemDataSaveFormat& item, const BoosterTypeData* card)
{
    std::int64_t copies = item.AccumulatedAmount;
    const int authoredLevels = card ? std::min(item.Level, card->MaxLevel()) : 0;
    for (int level = 0; level < authoredLevels; ++level)
        copies += AuthoredRequirement(*card, level);
    return copies + std::int64_t{item.Level - authoredLevels} * (card ? AuthoredRequirement(*card, item.Level) : 1);
}

std::string CardName(const BoosterItemDataSaveFormat& item)
{
    return fmt::format("{} {}", item.BoosterCardType, item.BoosterCardName);
}

/// One entry for each attribute, and one for each that the card boosts by its first level.
void MendAttributes(BoosterItemDataSaveFormat& item, const BoosterTypeData* card, RecordRepairs& repairs)
{
    const std::string name = CardName(item);
    auto& attributes = item.BoosterAttributesDataArray.BoosterAttributesData;
    repairs.DropEach(attributes, [&](const auto& attribute) {
        return attribute.Unknown.empty()
                   ? std::string()
                   : fmt::format("the attribute {} of {}, which the game does not know", attribute.Unknown, name);
    });
    repairs.KeepOneOfEach(
        attributes,
        [](const auto& attribute) { return attribute ? std::optional(attribute->BoostedAttributeType) : std::nullopt; },
        [](const auto&, const auto&) { return false; },
        [&](const auto& kept, const auto& dropped) {
            return fmt::format("dropped {} of the {} multiplier of {}", RecordRepairs::Repeats(dropped.size()),
                               kept->BoostedAttributeType, name);
        });
    if (!card)
        return;
    for (const BoosterAttributeDataSafeFormat& authored : card->LevelData.front().BoosterAttributeData) {
        if (!FindRow(attributes, [&](const auto& attribute) {
                return attribute && attribute->BoostedAttributeType == authored.BoostedAttributeType;
            })) {
            repairs.Note(fmt::format("gave {} back its {} multiplier", name, authored.BoostedAttributeType));
            attributes.emplace_back(BoosterAttributeDataSafeFormat{
                authored.BoostedAttributeType, AuthoredMultiplier(*card, item.Level, authored.BoostedAttributeType)});
        }
    }
}

/// A card's multipliers and the copies that it needs follow from its level, as its level-ups set them.
void ValidateItem(BoosterItemDataSaveFormat& item, const PlayerBoosterServerDataContainer& table,
                  RecordRepairs& repairs)
{
    const std::string name = CardName(item);
    const BoosterTypeData* const card = FindCard(table, item);
    // A card that an earlier version raised above its last level comes back to it, with the copies that it holds.
    repairs.Clamp(item.Level, 0, card ? card->MaxLevel() : LargestCount, fmt::format("the level of {}", name));
    // LevelUp does not count the copies, so it can leave a debt.
    repairs.Clamp(item.AccumulatedAmount, -LargestCount, LargestCount, fmt::format("the copies of {}", name));
    MendAttributes(item, card, repairs);
    if (const int needed = card ? AuthoredRequirement(*card, item.Level) : item.MaxAmountLocal;
        needed != item.MaxAmountLocal) {
        repairs.Note(fmt::format("the copies that {} needs {} became {}", name, item.MaxAmountLocal, needed));
        item.MaxAmountLocal = needed;
    }
    repairs.Clamp(item.MaxAmountLocal, 0, LargestCount, fmt::format("the copies that {} needs", name));
    for (auto& attribute : item.BoosterAttributesDataArray.BoosterAttributesData) {
        if (!attribute)
            continue;
        // A card that the table cannot grant keeps what it has, if that can be.
        const float authored = card ? AuthoredMultiplier(*card, item.Level, attribute->BoostedAttributeType)
                               : attribute->IsSound() ? attribute->BoosterMultiplier
                                                      : 1;
        if (authored == attribute->BoosterMultiplier)
            continue;
        repairs.Note(fmt::format("the {} multiplier {} of {} became {}", attribute->BoostedAttributeType,
                                 attribute->BoosterMultiplier, name, authored));
        attribute->BoosterMultiplier = authored;
    }
}

/// Of a card stored more than once, the entry that holds the most that the player collected takes the place of the
/// first.
void KeepOneOfEachCard(std::vector<DroppableEntry<BoosterItemDataSaveFormat>>& items,
                       const PlayerBoosterServerDataContainer& table, RecordRepairs& repairs)
{
    const auto copies = [&](const auto& item) { return CollectedCopies(*item, FindCard(table, *item)); };
    repairs.KeepOneOfEach(
        items,
        [](const auto& item) {
            return item ? std::optional(std::pair(item->BoosterCardName, item->BoosterCardType)) : std::nullopt;
        },
        [&](const auto& item, const auto& kept) { return copies(item) > copies(kept); },
        [](const auto& kept, const auto& dropped) {
            return fmt::format("dropped {} of {}, keeping the one at level {} with {}/{} copies",
                               RecordRepairs::Repeats(dropped.size()), CardName(*kept), kept->Level,
                               kept->AccumulatedAmount, kept->MaxAmountLocal);
        });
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
    KeepOneOfEachCard(record.BoosterItemsData, table, repairs);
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
    if (!item || IsMaxLevel(*item))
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

bool PlayerBoostDataManager::IsMaxLevel(IBoosterItemData& item) const
{
    return item.Level.Value() >= _serverData.GetTypeLevelData(item.BoosterCardName, item.BoosterCardType).MaxLevel();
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
