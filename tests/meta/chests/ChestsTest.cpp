/*
 * Drives the chest feature through its popup, its stored record and a simulated clock, and checks
 * that a chest gets from grant to unlock to opening without being lost or counted twice. Tests
 * either grant chests to a running manager or write a record into the store and load it, then
 * compare the live model, the stored JSON and what is on the screen. The store is what links one
 * load to the next, so loading again stands for a restart. Long unlocks are skipped by moving the
 * clock, after which a load or a short wait lets the feature catch up.
 */
#include "engine/prefs/Prefs.h"
#include "meta/RewardsFixture.h"

namespace zembrolt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using enum RewardElementType;

constexpr const char* Key = "RewardResourcesDataManager";
// The exact text stored for a new player, and the base that LoadChangedRecord edits. Counts are
// quoted strings while the date and the unlocking flag are bare, so a pattern to replace must
// match that quoting.
constexpr std::string_view NewRecord =
    R"({"InvasionTickets":"0","ClaimedDailyDeals":[{"Key":"SilverChest","Value":"0"},{"Key":"GoldChest","Value":"0"},)"
    R"({"Key":"EpicChest","Value":"0"}],"ChestUnlockFinishDate":0,"IsChestUnlockingInProcess":false,)"
    R"("HasUnclaimedChest":{"Key":"SilverChest","Value":"False"}})";

class ChestsTest : public RewardsFixture {
protected:
    // Replaces the first occurrence of from and leaves later ones alone. A from that does not
    // occur makes std::string::replace throw std::out_of_range, so a mistyped pattern fails the
    // test instead of leaving the record unchanged. An empty to deletes the match.
    static std::string StoredWith(std::string_view record, std::string_view from, std::string_view to)
    {
        std::string text(record);
        return text.replace(text.find(from), from.size(), to);
    }

    void Grant(RewardElementType type, int count) { _chests->ClaimRewardElement({type, 1, count}); }

    // The store must be written before the load, because the load takes its state from there.
    void LoadChangedRecord(std::string_view from, std::string_view to)
    {
        _store.SetDataValue(Key, StoredWith(NewRecord, from, to), true);
        LoadChests();
    }

    // Moves add up, since each starts from the current simulated time: unlock time minus 100
    // seconds, then 100 seconds more, reaches the deadline.
    static void MoveClock(TimeSpan span) { SimulateWallClock(DateTime::Now() + span); }
    // Taken from the shop table, so the tests keep working when the unlock times there change.
    TimeSpan UnlockTime(RewardElementType type) const
    {
        return std::chrono::minutes(_shop.RequireChest(type).UnlockingMinuets);
    }
};

TEST_F(ChestsTest, AnUnlockIsStoredAndGoesOnAcrossRestarts)
{
    EXPECT_EQ(_store.GetDataValue(Key), NewRecord);
    int announcements = 0;
    // One announcement is expected for the whole sequence: a grant of three chests, two grants of
    // tickets and the start of an unlock.
    Keep(_chests->DataManager().OnChestItemClaimed().Subscribe([&] { ++announcements; }));
    Grant(GoldChest, 3);
    Grant(InvasionTicket, 1);
    Grant(InvasionTicket, 4);
    Wait(1);
    _chests->UnlockChest(GoldChest);
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(_store.GetDataValue(Key), HasSubstr(R"("InvasionTickets":"5")"));

    // Ten seconds of the unlock are left. The five that pass after the reload must not finish it,
    // which shows that the deadline was stored and not started anew.
    MoveClock(UnlockTime(GoldChest) - std::chrono::seconds(10));
    LoadChests();
    Wait(5);
    EXPECT_TRUE(Chests().IsChestUnlockingInProcess.Value());

    // Now the deadline passes between two loads. A few frames after the second one the slot must
    // hold an unlocked chest, and the count is 2 of the 3 granted, although that chest is not
    // opened yet.
    MoveClock(std::chrono::hours(1));
    LoadChests();
    RunFrames(3);
    EXPECT_THAT(
        _store.GetDataValue(Key),
        HasSubstr(R"("IsChestUnlockingInProcess":false,"HasUnclaimedChest":{"Key":"GoldChest","Value":"True"})"));
    EXPECT_EQ(Chests().ChestCount(GoldChest), 2);
}

TEST_F(ChestsTest, ThePopupFollowsAChestFromChoiceToOpeningInEveryLanguage)
{
    // Each round of the loop uses up one chest, so three chests last for three languages. A
    // further language needs a larger grant, or its round finds no gold chest to unlock.
    Grant(GoldChest, 3);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        const int owned = Chests().ChestCount(GoldChest);
        _chests->ShowChestsPopup();
        // Items stand in the order of the record: 0 is silver, 1 gold, 2 epic. No silver chest is
        // owned, so this choice shows the empty text and offers no unlock.
        Tap("chestItem", 0);
        EXPECT_THAT(Texts(), Contains(Localization::Translate("Popups/RewardChestsPopup_Empty")));
        EXPECT_THAT(Buttons("unlockButton"), IsEmpty());

        Tap("chestItem", 1);
        EXPECT_THAT(Texts(), Contains(std::to_string(owned)));
        Tap("unlockButton");
        EXPECT_THAT(Buttons("chestItem"), IsEmpty());
        EXPECT_THAT(Buttons("openButton"), IsEmpty());
        // Leaves 100 seconds, of which the wait uses one, so the countdown reads 1 minute 39
        // seconds. The pattern takes 30 to 39 seconds and any unit without spaces or digits, so it
        // fits each language and a few frames of delay.
        MoveClock(UnlockTime(GoldChest) - std::chrono::seconds(100));
        Wait(1);
        const auto countdown = testing::ContainsRegex("^1[^ 0-9]+ 3[0-9]");
        EXPECT_THAT(Texts(), Contains(countdown));

        MoveClock(std::chrono::seconds(100));
        Wait(1.1);
        EXPECT_THAT(Texts(), Not(Contains(countdown)));
        Tap("openButton");
        Tap("chestOpenButton");
        WaitForButton("claimButton");
        EXPECT_THAT(Texts(), Contains(Localization::Translate("Popups/RewardsClaimPopup_TapToCollect")));
        // Showing the rewards does not yet empty the slot: the chest still counts as unclaimed
        // until the claim button is tapped.
        EXPECT_TRUE(Chests().HasUnclaimedChest.Value.Value());

        Tap("claimButton");
        EXPECT_THAT(Buttons("chestItem"), SizeIs(3));
        EXPECT_THAT(Buttons("openButton"), IsEmpty());
        EXPECT_EQ(Chests().ChestCount(GoldChest), owned - 1);
        Tap("closeButton");
    }
}

TEST_F(ChestsTest, AChestThatLandsInTheEmptyPopupCanBeChosen)
{
    // The popup is opened while no chest is owned and stays open during the grant, so the new
    // chest has to reach items that are already on the screen.
    _chests->ShowChestsPopup();
    Wait(1);
    EXPECT_THAT(Buttons("unlockingChest"), IsEmpty());
    Grant(EpicChest, 1);
    Tap("chestItem", 2);
    Tap("unlockButton");
    EXPECT_EQ(Chests().HasUnclaimedChest.ChestType, EpicChest);
    Tap("unlockingChest");
    EXPECT_THAT(Texts(), Contains(HasSubstr("+")));
}

TEST_F(ChestsTest, EachFaultCostsOnlyItselfAndItsMendIsSavedOnce)
{
    using namespace std::chrono_literals;
    // The cases below compare dates to the tick, and "now" is computed here but expected again
    // after a load. The clock must therefore stand still until the loop ends; a Wait inside it
    // would break the date cases.
    const auto ticks = [](TimeSpan fromNow) { return std::to_string((DateTime::Now() + fromNow).Ticks()); };
    // The longest unlock in the table bounds how far ahead a believable finish date can lie,
    // whichever chest is in the slot.
    int longest = 0;
    for (const ChestsRewardData& chest : _shop.ChestsGroupData.RewardElementData)
        longest = std::max(longest, chest.UnlockingMinuets);
    // Gives dates around the upper limit, which is the longest unlock plus 24 hours. Dates 5
    // seconds or exactly 24 hours past the longest unlock are kept; one at 24 hours and 1 second
    // is pulled back to the longest unlock from now.
    const auto longestAndBack = [&](TimeSpan back) { return std::chrono::minutes(longest) + back; };
    // Two bytes per letter in UTF-8, 80 in all. After the leading "a", 29 whole letters reach byte
    // 59 and the next would pass byte 60, hence the 58 bytes in the expected quote.
    std::string accents;
    for (int i = 0; i < 40; ++i)
        accents += "é";
    const std::string due = ticks(std::chrono::hours(1));
    const std::string farAhead = std::to_string(DateTime::FromCalendar(9999, 1, 1).Ticks());
    // The counts differ from one another and from zero, so a mend that resets more than the
    // damaged field shows up in the comparison.
    const std::string owned =
        R"({"InvasionTickets":"4","ClaimedDailyDeals":[{"Key":"SilverChest","Value":"2"},{"Key":"GoldChest","Value":"1"},)"
        R"({"Key":"EpicChest","Value":"3"}],"ChestUnlockFinishDate":)" +
        due + R"(,"IsChestUnlockingInProcess":false,"HasUnclaimedChest":{"Key":"SilverChest","Value":"False"}})";
    const std::string counts = R"({"Key":"SilverChest","Value":"2"},{"Key":"GoldChest","Value":"1"},)"
                               R"({"Key":"EpicChest","Value":"3"})";
    const auto withSilver = [&](const char* count) {
        return StoredWith(counts, R"("Value":"2")", fmt::format(R"("Value":"{}")", count));
    };
    // Each entry brings its own leading comma, so the run can follow a complete list. Of the
    // 100,000 equal copies the first survives and 99,999 are dropped as repeats; the survivor then
    // meets the original count of 2, and 7 wins as the larger.
    std::string manySilver;
    for (int i = 0; i < 100'000; ++i)
        manySilver += R"(,{"Key":"SilverChest","Value":"7"})";
    // From is looked up in the intact record twice, once to put in To and once to put in Mended,
    // so it has to occur there and its first occurrence must be the field meant.
    struct Damage {
        std::string From;
        std::string To;
        /// What From becomes.
        std::string Mended;
        /// Every change, in order; none if the record reads as it is.
        std::string Changes;
    };
    // Counts and tickets are held between 0 and 2147483647, and what does not read as a number
    // becomes 0. One damage can take two changes: a bare 2 where a string belongs first becomes an
    // empty string, and that then counts as 0; the log joins both with a semicolon. A form that
    // differs but reads well, such as 4.0 for "4", causes no change and no warning.
    const Damage damages[] = {
        {R"("InvasionTickets":"4")", R"("InvasionTickets":4.0)", R"("InvasionTickets":"4")", ""},
        {R"("InvasionTickets":"4")", R"("InvasionTickets":"many")", R"("InvasionTickets":"0")",
         R"(InvasionTickets "many" became its default)"},
        {R"("InvasionTickets":"4")", R"("InvasionTickets":[])", R"("InvasionTickets":"0")",
         "InvasionTickets [] became its default"},
        {R"("InvasionTickets":"4")", R"("InvasionTickets":"-3")", R"("InvasionTickets":"0")",
         "the tickets -3 became 0"},
        {R"("InvasionTickets":"4")", R"("InvasionTickets":"1e30")", R"("InvasionTickets":"2147483647")",
         "the tickets 1000000000000000000000000000000 became 2147483647"},
        {R"("Value":"2")", R"("Value":"-1")", R"("Value":"0")", R"(the count of SilverChest chests, "-1", became 0)"},
        {R"("Value":"2")", R"("Value":"99999999999")", R"("Value":"2147483647")",
         R"(the count of SilverChest chests, "99999999999", became 2147483647)"},
        {R"("Value":"2")", R"("Value":2)", R"("Value":"0")",
         R"(ClaimedDailyDeals[0].Value 2 became ""; the count of SilverChest chests, "", became 0)"},
        {R"({"Key":"GoldChest","Value":"1"},)", R"({"Key":"WoodenChest","Value":"1"},)", "",
         "dropped the count of WoodenChest, which is no chest"},
        {R"(,{"Key":"EpicChest","Value":"3"})", R"(,{"Key":"Premium","Value":"3"})", "",
         "dropped the count of Premium, which is no chest"},
        // Of a type counted twice, the largest count stays in the place of the first.
        {counts, counts + R"(,{"Key":"SilverChest","Value":"5"})", withSilver("5"),
         "dropped a repeat of the count of SilverChest chests, keeping the largest, 5"},
        {counts, counts + manySilver, withSilver("7"),
         "dropped the 99999 entries of ClaimedDailyDeals that repeat earlier ones; dropped a repeat of the count of "
         "SilverChest chests, keeping the largest, 7"},
        {R"(false,"HasUnclaimedChest":{"Key":"SilverChest")", R"(true,"HasUnclaimedChest":{"Key":"Premium")",
         R"(false,"HasUnclaimedChest":{"Key":"SilverChest")", "emptied the chest slot, which held Premium"},
        {R"(false,"HasUnclaimedChest":{"Key":"SilverChest","Value":"False")",
         R"(true,"HasUnclaimedChest":{"Key":"SilverChest","Value":"true")",
         R"(true,"HasUnclaimedChest":{"Key":"SilverChest","Value":"False")",
         "the SilverChest in the slot, both unlocking and unlocked, goes on unlocking"},
        {R"("Value":"False")", R"("Value":"Maybe")", R"("Value":"False")",
         "the SilverChest in the slot, unlocked Maybe, counts as not unlocked"},
        // A long text is quoted as far as whole characters go: the 60th byte here lies inside the 30th "é".
        {R"("Value":"False")", fmt::format(R"("Value":"a{}")", accents), R"("Value":"False")",
         fmt::format("the SilverChest in the slot, unlocked a{}..., counts as not unlocked", accents.substr(0, 58))},
        // A date that does not read makes an unlocking chest due at once; one ahead of any unlock, as far as one goes.
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":"soon")", R"("ChestUnlockFinishDate":0)",
         R"(ChestUnlockFinishDate "soon" became 0)"},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":-5)",
         R"("ChestUnlockFinishDate":)" + ticks({}), "the unlock finish date, -5 ticks, became now"},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":)" + farAhead,
         R"("ChestUnlockFinishDate":)" + ticks(std::chrono::minutes(longest)),
         fmt::format("the unlock finish date, {} ticks, became {} minutes from now", farAhead, longest)},
        // The clock may have stepped back by up to a day since the longest unlock was set.
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":)" + ticks(longestAndBack(5s)),
         R"("ChestUnlockFinishDate":)" + ticks(longestAndBack(5s)), ""},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":)" + ticks(longestAndBack(24h)),
         R"("ChestUnlockFinishDate":)" + ticks(longestAndBack(24h)), ""},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":)" + ticks(longestAndBack(24h + 1s)),
         R"("ChestUnlockFinishDate":)" + ticks(std::chrono::minutes(longest)),
         fmt::format("the unlock finish date, {} ticks, became {} minutes from now", ticks(longestAndBack(24h + 1s)),
                     longest)},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":)" + ticks(std::chrono::days(365)),
         R"("ChestUnlockFinishDate":)" + ticks(std::chrono::minutes(longest)),
         fmt::format("the unlock finish date, {} ticks, became {} minutes from now", ticks(std::chrono::days(365)),
                     longest)},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":7)", R"("ChestUnlockFinishDate":)" + ticks({}),
         "the unlock finish date, 7 ticks, became now"},
        // A new player's record holds no date.
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":0)", R"("ChestUnlockFinishDate":0)", ""},
    };
    for (const auto& [from, to, mended, changes] : damages) {
        // Shortened because the record with 100,000 repeats runs to more than three million
        // characters.
        SCOPED_TRACE(to.substr(0, 300));
        const std::string damaged = StoredWith(owned, from, to);
        // Without this, a copy kept by an earlier case could satisfy the check of the kept text
        // below.
        Prefs::DeleteKey(std::string(Key) + "Damaged");
        _store.SetDataValue(Key, damaged, true);
        LoadChests();
        // Compares the loaded model and not the store, so it also holds for cases without changes,
        // where the stored text may still have its odd form.
        EXPECT_EQ(ToJson(RewardResourcesDataSaveFormat(Chests())), StoredWith(owned, from, mended));
        if (!changes.empty()) {
            // Takes the matching line out of the log, so the check for no warnings further down
            // catches a second or unexpected one.
            EXPECT_EQ(_log.TakeWarnings(fmt::format("but {}; its text", changes)), 1);
            EXPECT_EQ(_store.GetDataValue(Key), StoredWith(owned, from, mended));
            EXPECT_EQ(CommonHoldmark::GetString(std::string(Key) + "Damaged"),
                      damaged.substr(0, CommonHoldmark::LongestKeptText));
        }
        EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
        // The second load reads what the first one left in the store. A warning here would mean
        // that a mend was not saved or is itself judged faulty.
        LoadChests();
        EXPECT_EQ(ToJson(RewardResourcesDataSaveFormat(Chests())), StoredWith(owned, from, mended));
        EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty()) << "the mend holds";
    }
    _chests->ShowChestsPopup();
    Wait(1);
    EXPECT_THAT(Buttons("chestItem"), SizeIs(3));
}

TEST_F(ChestsTest, ACountStopsAtTheLargestThatCanBeStored)
{
    // One below the int limit, so adding 2 would overflow. The count must stop at 2147483647, and
    // the reload proves that this value was stored and reads back.
    LoadChangedRecord(R"("GoldChest","Value":"0")", R"("GoldChest","Value":"2147483646")");
    Grant(GoldChest, 2);
    LoadChests();
    EXPECT_EQ(Chests().ChestCount(GoldChest), std::numeric_limits<int>::max());
}

TEST_F(ChestsTest, ATypeThatTheRecordLacksIsAddedWithItsFirstChest)
{
    // The pattern includes the trailing comma, which keeps the remaining list valid JSON.
    LoadChangedRecord(R"({"Key":"GoldChest","Value":"0"},)", "");
    _chests->ShowChestsPopup();
    Wait(1);
    EXPECT_THAT(Buttons("chestItem"), SizeIs(2));
    Grant(GoldChest, 2);
    // The closing bracket in the pattern pins the new entry to the end of the list, after silver
    // and epic, and not to the middle place it has in a new record.
    EXPECT_THAT(_store.GetDataValue(Key), HasSubstr(R"({"Key":"GoldChest","Value":"2"}])"));
}

} // namespace
} // namespace zembrolt
