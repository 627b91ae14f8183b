/*
 * Converts the player's chest record to and from its save format, and answers count queries.
 * Loading checks each chest name and count that it takes in, and saving writes the same fields
 * back as text, so the two directions must change together. The chest counts travel in
 * ClaimedDailyDeals both ways.
 */
#include "meta/chests/RewardResourcesData.h"

#include "core/rewards/StringEnumParserBridge.h"
#include "core/save/MainDataManager.h"
#include "core/utils/FindRow.h"
#include "core/utils/FlagText.h"

#include <charconv>

namespace zembrolt {
namespace {

RewardElementType ParseChestType(const std::string& text)
{
    const RewardElementType type = StringEnumParserBridge::ParseRewardUnitType(text);
    RecordMustHold(RewardTypeUtil::IsChest(type), fmt::format("a chest in place of {}", type));
    return type;
}

int ParseCount(const std::string& text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number that fits an int: "12" passes, while "12x" stops early, an
    // empty text has no digits and "-1" parses but is below 0.
    RecordMustHold(error == std::errc() && end == text.data() + text.size() && count >= 0, "chest counts of 0 or more");
    return count;
}

} // namespace

RewardResourcesData::RewardResourcesData()
{
    for (const RewardElementType chestType : RewardTypeUtil::ChestTypes)
        ChestItems.push_back({chestType, {}});
}

// The key of HasUnclaimedChest must name a chest even when its flag is false.
RewardResourcesData::RewardResourcesData(const RewardResourcesDataSaveFormat& saved)
    : InvasionTickets(saved.InvasionTickets), ChestUnlockFinishDate(DateTime::FromTicks(saved.ChestUnlockFinishDate)),
      IsChestUnlockingInProcess(saved.IsChestUnlockingInProcess),
      HasUnclaimedChest{ParseChestType(saved.HasUnclaimedChest.Key),
                        UpdatingValue<bool>(ParseFlag(saved.HasUnclaimedChest.Value))}
{
    for (const CustomKeyValuePair& entry : saved.ClaimedDailyDeals) {
        const RewardElementType chestType = ParseChestType(entry.Key);
        // The first entry for a type wins. Given counts of 2 and then 5 for one type, 2 is kept
        // and the second is not even parsed.
        if (!FindRow(ChestItems, &ChestValue<int>::ChestType, chestType))
            ChestItems.push_back({chestType, UpdatingValue<int>(ParseCount(entry.Value))});
    }
}

RewardResourcesData::operator RewardResourcesDataSaveFormat() const
{
    RewardResourcesDataSaveFormat saved;
    saved.InvasionTickets = InvasionTickets.Value();
    // The name written here must be one that ParseChestType reads back to the same type, or the
    // next load fails.
    for (const auto& [chestType, count] : ChestItems)
        saved.ClaimedDailyDeals.push_back({std::string(EnumName(chestType)), std::to_string(count.Value())});
    saved.ChestUnlockFinishDate = ChestUnlockFinishDate.Ticks();
    saved.IsChestUnlockingInProcess = IsChestUnlockingInProcess.Value();
    saved.HasUnclaimedChest = {std::string(EnumName(HasUnclaimedChest.ChestType)),
                               FlagText(HasUnclaimedChest.Value.Value())};
    return saved;
}

int RewardResourcesData::ChestCount(RewardElementType chestType) const
{
    const ChestValue<int>* const item = FindRow(ChestItems, &ChestValue<int>::ChestType, chestType);
    // A save may lack a chest type, so a missing row counts as 0.
    return item ? item->Value.Value() : 0;
}

} // namespace zembrolt
