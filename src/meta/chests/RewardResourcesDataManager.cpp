#include "meta/chests/RewardResourcesDataManager.h"

#include "core/rewards/StringEnumParserBridge.h"
#include "core/utils/FindRow.h"
#include "core/utils/FlagText.h"

#include <charconv>

namespace zembrolt {
namespace {

std::optional<RewardElementType> FindChest(std::string_view name)
{
    try {
        if (const RewardElementType type = StringEnumParserBridge::ParseRewardUnitType(name);
            RewardTypeUtil::IsChest(type))
            return type;
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

/// A count that is no number counts as none; one beyond what can be stored, as the most that can.
void MendCount(CustomKeyValuePair& entry, RecordRepairs& repairs)
{
    const std::string_view text = entry.Value;
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc() && end == text.data() + text.size() && count >= 0)
        return;
    const bool isLarge = error == std::errc::result_out_of_range && !text.starts_with('-');
    const std::string mended = std::to_string(isLarge ? std::numeric_limits<int>::max() : 0);
    repairs.Note(fmt::format("the count of {} chests, {}, became {}", entry.Key, text, mended));
    entry.Value = mended;
}

void MendSlot(RewardResourcesDataSaveFormat& saved, RecordRepairs& repairs)
{
    CustomKeyValuePair& slot = saved.HasUnclaimedChest;
    if (!FindChest(slot.Key)) {
        repairs.Note(fmt::format("emptied the chest slot, which held {}", slot.Key));
        slot = RewardResourcesDataSaveFormat().HasUnclaimedChest;
        saved.IsChestUnlockingInProcess = false;
        return;
    }
    bool isUnlocked = false;
    try {
        isUnlocked = ParseFlag(slot.Value);
    } catch (const FormatError&) {
        repairs.Note(fmt::format("the {} in the slot, unlocked {}, counts as not unlocked", slot.Key, slot.Value));
    }
    // Its timer unlocks it when it is due.
    if (isUnlocked && saved.IsChestUnlockingInProcess)
        repairs.Note(fmt::format("the {} in the slot, both unlocking and unlocked, goes on unlocking", slot.Key));
    slot.Value = FlagText(isUnlocked && !saved.IsChestUnlockingInProcess);
}

void Validate(RewardResourcesDataSaveFormat& saved, RecordRepairs& repairs)
{
    if (saved.InvasionTickets < 0) {
        repairs.Note(fmt::format("the tickets {} became 0", saved.InvasionTickets));
        saved.InvasionTickets = 0;
    }
    std::vector<RewardElementType> kept;
    repairs.DropEach(saved.ClaimedDailyDeals, [&](const CustomKeyValuePair& entry) -> std::string {
        const std::optional<RewardElementType> chestType = FindChest(entry.Key);
        if (!chestType)
            return fmt::format("the count of {}, which is no chest", entry.Key);
        if (std::ranges::count(kept, *chestType) > 0)
            return fmt::format("the second count of {} chests", entry.Key);
        kept.push_back(*chestType);
        return {};
    });
    for (CustomKeyValuePair& entry : saved.ClaimedDailyDeals)
        MendCount(entry, repairs);
    MendSlot(saved, repairs);
    // A chest that was unlocking then is due at once.
    if (saved.ChestUnlockFinishDate < 0 || saved.ChestUnlockFinishDate > DateTime::MaxTicks) {
        repairs.Note(fmt::format("the unlock finish date, {} ticks, became now", saved.ChestUnlockFinishDate));
        saved.ChestUnlockFinishDate = DateTime::Now().Ticks();
    }
}

} // namespace

RewardResourcesDataManager::RewardResourcesDataManager(IDataManager& dataManager)
    : BaseDataManager(dataManager, "RewardResourcesDataManager", Validate)
{
}

void RewardResourcesDataManager::SetUnlockingFinishDate(RewardElementType chestType, int minutes)
{
    RewardResourcesData& data = LocalData();
    data.ChestUnlockFinishDate = DateTime::Now() + FromSeconds(minutes * 60.0);
    data.IsChestUnlockingInProcess.SetValue(true);
    data.HasUnclaimedChest.ChestType = chestType;
    data.HasUnclaimedChest.Value.SetValue(false);
    SaveData();
}

void RewardResourcesDataManager::OnChestUnlocked()
{
    LocalData().IsChestUnlockingInProcess.SetValue(false);
    LocalData().HasUnclaimedChest.Value.SetValue(true);
    SaveData();
}

void RewardResourcesDataManager::OnChestRewardsClaimed()
{
    LocalData().HasUnclaimedChest.Value.SetValue(false);
    SaveData();
}

void RewardResourcesDataManager::AddChestItem(RewardElementType chestType, int count)
{
    if (ChestValue<int>* const item = FindChestItem(chestType))
        item->Value.SetValue((Currency(item->Value.Value()) + count).ToClampedInt());
    else
        LocalData().ChestItems.push_back({chestType, UpdatingValue<int>(count)});
    _onChestItemClaimed.Invoke();
    SaveData();
}

void RewardResourcesDataManager::RemoveChestItem(RewardElementType chestType, int count)
{
    if (ChestValue<int>* const item = FindChestItem(chestType))
        item->Value.SetValue(item->Value.Value() - count);
    SaveData();
}

void RewardResourcesDataManager::AddInvasionTickets(const Currency& amount)
{
    LocalData().InvasionTickets.SetValue(Data().InvasionTickets.Value() + amount);
    SaveData();
}

void RewardResourcesDataManager::RemoveInvasionTickets(int count)
{
    AddInvasionTickets(-Currency(count));
}

ChestValue<int>* RewardResourcesDataManager::FindChestItem(RewardElementType chestType)
{
    return FindRow(LocalData().ChestItems, &ChestValue<int>::ChestType, chestType);
}

} // namespace zembrolt
