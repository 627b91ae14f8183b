/*
 * Mends the saved record of chests and tickets, and changes it during play. The callback given to
 * the base class runs Validate, which corrects the save format in place and notes each correction
 * in RecordRepairs. Each of the play-time methods writes to LocalData and ends in SaveData. The
 * one chest slot passes through SetUnlockingFinishDate, OnChestUnlocked and OnChestRewardsClaimed
 * in that order, and two flags with one stored type tell which stage it has reached.
 */
#include "meta/chests/RewardResourcesDataManager.h"

#include "core/rewards/StringEnumParserBridge.h"
#include "core/utils/FindRow.h"
#include "core/utils/FlagText.h"
#include "meta/rewards/ShopServerDataContainer.h"

#include <charconv>

namespace zembrolt {
namespace {

// A name that the parser rejects with a FormatError and a reward that is no chest both end in
// nullopt, so callers need one test for either.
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

/// Beyond any play: the most that a count of chests or tickets can hold.
constexpr int LargestCount = std::numeric_limits<int>::max();

/// A count that is no number counts as none; one beyond what can be stored, as the most that can.
void MendCount(CustomKeyValuePair& entry, RecordRepairs& repairs)
{
    // A view of entry.Value, not a copy, so the note has to be written before the last line of
    // this function overwrites that string.
    const std::string_view text = entry.Value;
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text has to be a number: "12x" stops at the x and is mended to 0, though 12 was
    // read. "-3" reads in full but fails the last test and becomes 0 too.
    if (error == std::errc() && end == text.data() + text.size() && count >= 0)
        return;
    // from_chars reports a number too large in either direction with the same error. The sign
    // tells them apart: a huge positive count becomes LargestCount, a huge negative one 0.
    const bool isLarge = error == std::errc::result_out_of_range && !text.starts_with('-');
    const std::string mended = std::to_string(isLarge ? LargestCount : 0);
    repairs.Note(fmt::format("the count of {} chests, \"{}\", became {}", entry.Key, ShortenText(text, 60), mended),
                 {"/ClaimedDailyDeals", entry, "/Value"});
    entry.Value = mended;
}

// The key of the slot names the type of chest and its value is the flag for unlocked. Afterwards
// the key names a chest and at most one of the two flags, unlocking or unlocked, is set.
void MendSlot(RewardResourcesDataSaveFormat& saved, RecordRepairs& repairs)
{
    CustomKeyValuePair& slot = saved.HasUnclaimedChest;
    if (!FindChest(slot.Key)) {
        repairs.Note(fmt::format("emptied the chest slot, which held {}", ShortenText(slot.Key, 60)),
                     "/HasUnclaimedChest");
        slot = RewardResourcesDataSaveFormat().HasUnclaimedChest;
        // Without this, the default chest just put into the slot would go on unlocking in place of
        // the unknown one.
        saved.IsChestUnlockingInProcess = false;
        return;
    }
    // Stays false when ParseFlag throws, so an unreadable flag gives no opened chest. A chest
    // whose timer is running still gets there through the timer.
    bool isUnlocked = false;
    try {
        isUnlocked = ParseFlag(slot.Value);
    } catch (const FormatError&) {
        repairs.Note(fmt::format("the {} in the slot, unlocked {}, counts as not unlocked", slot.Key,
                                 ShortenText(slot.Value, 60)),
                     "/HasUnclaimedChest/Value");
    }
    // Its timer unlocks it when it is due.
    if (isUnlocked && saved.IsChestUnlockingInProcess)
        repairs.Note(fmt::format("the {} in the slot, both unlocking and unlocked, goes on unlocking", slot.Key));
    // Runs for readable flags too, so the stored text ends up in the form that FlagText writes. An
    // unlocked flag of true beside a running unlock is written back as false.
    slot.Value = FlagText(isUnlocked && !saved.IsChestUnlockingInProcess);
}

/// Of a chest type counted more than once, the largest count stays in the place of the first; none is counted twice.
void KeepOneCountOfEachChest(std::vector<CustomKeyValuePair>& counts, RecordRepairs& repairs)
{
    // Needs entries that name a chest and hold a mended count: std::stoi throws on text that is no
    // number or is too large, and the message dereferences the result of FindChest. Counts of 2
    // and 5 for one type leave 5, not 7.
    repairs.KeepOneOfEach(
        counts, [](const CustomKeyValuePair& entry) { return FindChest(entry.Key); },
        [](const CustomKeyValuePair& entry, const CustomKeyValuePair& kept) {
            return std::stoi(entry.Value) > std::stoi(kept.Value);
        },
        [](const CustomKeyValuePair& kept, const std::vector<CustomKeyValuePair>& dropped) {
            return fmt::format("dropped {} of the count of {} chests, keeping the largest, {}",
                               RecordRepairs::Repeats(dropped.size()), *FindChest(kept.Key), kept.Value);
        });
}

/// The game sets the date only when an unlock starts, to no further ahead than the longest unlock of the table. A chest
/// that was unlocking at a date that cannot be is due at once.
void MendUnlockFinishDate(std::int64_t& ticks, const ShopServerDataContainer& shop, RecordRepairs& repairs)
{
    // Starts at 0, so an empty table leaves an allowance of 0 minutes ahead.
    int longest = 0;
    for (const ChestsRewardData& chest : shop.ChestsGroupData.RewardElementData)
        longest = std::max(longest, chest.UnlockingMinuets);
    repairs.MendDate(ticks, std::chrono::minutes(longest), "unlock finish date", "/ChestUnlockFinishDate");
}

// The order of the steps on the counts matters. Entries that name no chest go first, then each
// count is made a valid int, and only then can repeated types be compared by number.
void Validate(RewardResourcesDataSaveFormat& saved, const ShopServerDataContainer& shop, RecordRepairs& repairs)
{
    // Currency can hold more than an int, so the tickets are checked at both ends: -5 becomes 0,
    // and anything above LargestCount becomes LargestCount.
    if (Currency& tickets = saved.InvasionTickets; tickets < 0 || tickets > LargestCount) {
        const Currency mended = tickets < 0 ? 0 : LargestCount;
        repairs.Note(fmt::format("the tickets {} became {}", ShortenText(tickets.ToString(), 60), mended),
                     "/InvasionTickets");
        tickets = mended;
    }
    repairs.DropEach(saved.ClaimedDailyDeals, [&](const CustomKeyValuePair& entry) -> std::string {
        return FindChest(entry.Key) ? ""
                                    : fmt::format("the count of {}, which is no chest", ShortenText(entry.Key, 60));
    });
    for (CustomKeyValuePair& entry : saved.ClaimedDailyDeals)
        MendCount(entry, repairs);
    KeepOneCountOfEachChest(saved.ClaimedDailyDeals, repairs);
    MendSlot(saved, repairs);
    MendUnlockFinishDate(saved.ChestUnlockFinishDate, shop, repairs);
}

} // namespace

// The callback holds the shop by reference, so the shop has to live for as long as the base class
// may call it.
RewardResourcesDataManager::RewardResourcesDataManager(IDataManager& dataManager, const ShopServerDataContainer& shop)
    : BaseDataManager(
          dataManager, "RewardResourcesDataManager",
          [&shop](RewardResourcesDataSaveFormat& saved, RecordRepairs& repairs) { Validate(saved, shop, repairs); })
{
}

// Fills the slot with a new unlock. The date is written before the flag is raised, so whoever
// reacts to the flag finds the new date.
void RewardResourcesDataManager::SetUnlockingFinishDate(RewardElementType chestType, int minutes)
{
    RewardResourcesData& data = LocalData();
    // The factor 60.0 makes the product a double, so a large number of minutes can't overflow an
    // int. 30 minutes become 1800 seconds.
    data.ChestUnlockFinishDate = DateTime::Now() + FromSeconds(minutes * 60.0);
    data.IsChestUnlockingInProcess.SetValue(true);
    data.HasUnclaimedChest.ChestType = chestType;
    data.HasUnclaimedChest.Value.SetValue(false);
    SaveData();
}

// Only the flags change here. The type was stored when the unlock started and now names the chest
// that waits.
void RewardResourcesDataManager::OnChestUnlocked()
{
    LocalData().IsChestUnlockingInProcess.SetValue(false);
    LocalData().HasUnclaimedChest.Value.SetValue(true);
    SaveData();
}

// Clears the last flag, which frees the slot for another unlock. The type stays behind as that of
// the last unlock.
void RewardResourcesDataManager::OnChestRewardsClaimed()
{
    LocalData().HasUnclaimedChest.Value.SetValue(false);
    SaveData();
}

void RewardResourcesDataManager::AddChestItem(RewardElementType chestType, int count)
{
    // The sum is formed as Currency and then clamped, so adding 1 to a count that is already the
    // largest int leaves it there instead of overflowing.
    if (ChestValue<int>* const item = FindChestItem(chestType))
        item->Value.SetValue((Currency(item->Value.Value()) + count).ToClampedInt());
    else
        LocalData().ChestItems.push_back({chestType, UpdatingValue<int>(count)});
    // Invoked for a first chest of a type as well as for a further one, after the count has
    // changed, so listeners read the new count.
    _onChestItemClaimed.Invoke();
    SaveData();
}

// Taking the last chest leaves an entry with a count of 0. The entry isn't erased, as SavedListsOf
// declares this list to be one that is only added to. A type without an entry changes nothing.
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
    // Converts to Currency before negating, since negating the lowest int as an int would
    // overflow.
    AddInvasionTickets(-Currency(count));
}

// Gives null for a type that has no entry yet, which both callers test. The pointer leads into the
// live record, so writing through it changes the data itself.
ChestValue<int>* RewardResourcesDataManager::FindChestItem(RewardElementType chestType)
{
    return FindRow(LocalData().ChestItems, &ChestValue<int>::ChestType, chestType);
}

} // namespace zembrolt
