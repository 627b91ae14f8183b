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
constexpr std::string_view NewRecord =
    R"({"InvasionTickets":"0","ClaimedDailyDeals":[{"Key":"SilverChest","Value":"0"},{"Key":"GoldChest","Value":"0"},)"
    R"({"Key":"EpicChest","Value":"0"}],"ChestUnlockFinishDate":0,"IsChestUnlockingInProcess":false,)"
    R"("HasUnclaimedChest":{"Key":"SilverChest","Value":"False"}})";

class ChestsTest : public RewardsFixture {
protected:
    static std::string StoredWith(std::string_view record, std::string_view from, std::string_view to)
    {
        std::string text(record);
        return text.replace(text.find(from), from.size(), to);
    }

    void Grant(RewardElementType type, int count) { _chests->ClaimRewardElement({type, 1, count}); }

    void LoadChangedRecord(std::string_view from, std::string_view to)
    {
        _store.SetDataValue(Key, StoredWith(NewRecord, from, to), true);
        LoadChests();
    }

    static void MoveClock(TimeSpan span) { SimulateWallClock(DateTime::Now() + span); }
    TimeSpan UnlockTime(RewardElementType type) const
    {
        return std::chrono::minutes(_shop.RequireChest(type).UnlockingMinuets);
    }
};

TEST_F(ChestsTest, AnUnlockIsStoredAndGoesOnAcrossRestarts)
{
    EXPECT_EQ(_store.GetDataValue(Key), NewRecord);
    int announcements = 0;
    Keep(_chests->DataManager().OnChestItemClaimed().Subscribe([&] { ++announcements; }));
    Grant(GoldChest, 3);
    Grant(InvasionTicket, 1);
    Grant(InvasionTicket, 4);
    Wait(1);
    _chests->UnlockChest(GoldChest);
    EXPECT_EQ(announcements, 1);
    EXPECT_THAT(_store.GetDataValue(Key), HasSubstr(R"("InvasionTickets":"5")"));

    MoveClock(UnlockTime(GoldChest) - std::chrono::seconds(10));
    LoadChests();
    Wait(5);
    EXPECT_TRUE(Chests().IsChestUnlockingInProcess.Value());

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
    Grant(GoldChest, 3);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        const int owned = Chests().ChestCount(GoldChest);
        _chests->ShowChestsPopup();
        Tap("chestItem", 0);
        EXPECT_THAT(Texts(), Contains(Localization::Translate("Popups/RewardChestsPopup_Empty")));
        EXPECT_THAT(Buttons("unlockButton"), IsEmpty());

        Tap("chestItem", 1);
        EXPECT_THAT(Texts(), Contains(std::to_string(owned)));
        Tap("unlockButton");
        EXPECT_THAT(Buttons("chestItem"), IsEmpty());
        EXPECT_THAT(Buttons("openButton"), IsEmpty());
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

TEST_F(ChestsTest, ARecordThatDoesNotReadIsSetAsideAndThePopupStillOpens)
{
    for (const std::string_view to : {R"("InvasionTickets":"many")", R"("InvasionTickets":[])"}) {
        LoadChangedRecord(R"("InvasionTickets":"0")", to);
        EXPECT_EQ(_log.TakeErrors(""), 1) << to;
        EXPECT_EQ(CommonHoldmark::GetString(std::string(Key) + "Damaged"),
                  StoredWith(NewRecord, R"("InvasionTickets":"0")", to));
        _chests->ShowChestsPopup();
        Wait(1);
        EXPECT_THAT(Buttons("chestItem"), SizeIs(3)) << to;
        Tap("closeButton");
    }
}

TEST_F(ChestsTest, OneBadCountOrSlotCostsOnlyItself)
{
    const std::string due = std::to_string((DateTime::Now() + std::chrono::hours(1)).Ticks());
    const std::string owned =
        R"({"InvasionTickets":"4","ClaimedDailyDeals":[{"Key":"SilverChest","Value":"2"},{"Key":"GoldChest","Value":"1"},)"
        R"({"Key":"EpicChest","Value":"3"}],"ChestUnlockFinishDate":)" +
        due + R"(,"IsChestUnlockingInProcess":false,"HasUnclaimedChest":{"Key":"SilverChest","Value":"False"}})";
    struct Damage {
        std::string From;
        std::string To;
        std::string Mended;
        const char* Change;
    };
    const Damage damages[] = {
        {R"("Value":"2")", R"("Value":"-1")", R"("Value":"0")", "the count of SilverChest chests, -1, became 0"},
        {R"("Value":"2")", R"("Value":"99999999999")", R"("Value":"2147483647")",
         "the count of SilverChest chests, 99999999999, became 2147483647"},
        {R"("Value":"2")", R"("Value":"two")", R"("Value":"0")", "the count of SilverChest chests, two, became 0"},
        {R"("InvasionTickets":"4")", R"("InvasionTickets":"-3")", R"("InvasionTickets":"0")",
         "the tickets -3 became 0"},
        {R"({"Key":"GoldChest","Value":"1"},)", R"({"Key":"WoodenChest","Value":"1"},)", "",
         "dropped the count of WoodenChest, which is no chest"},
        {R"({"Key":"GoldChest","Value":"1"},)", R"({"Key":"SilverChest","Value":"1"},)", "",
         "dropped the second count of SilverChest chests"},
        {R"(,{"Key":"EpicChest","Value":"3"})", R"(,{"Key":"Premium","Value":"3"})", "",
         "dropped the count of Premium, which is no chest"},
        {R"(false,"HasUnclaimedChest":{"Key":"SilverChest")", R"(true,"HasUnclaimedChest":{"Key":"Premium")",
         R"(false,"HasUnclaimedChest":{"Key":"SilverChest")", "emptied the chest slot, which held Premium"},
        {R"(false,"HasUnclaimedChest":{"Key":"SilverChest","Value":"False")",
         R"(true,"HasUnclaimedChest":{"Key":"SilverChest","Value":"true")",
         R"(true,"HasUnclaimedChest":{"Key":"SilverChest","Value":"False")",
         "the SilverChest in the slot, both unlocking and unlocked, goes on unlocking"},
        {R"("Value":"False")", R"("Value":"Maybe")", R"("Value":"False")",
         "the SilverChest in the slot, unlocked Maybe, counts as not unlocked"},
        {R"("ChestUnlockFinishDate":)" + due, R"("ChestUnlockFinishDate":-5)",
         R"("ChestUnlockFinishDate":)" + std::to_string(DateTime::Now().Ticks()),
         "the unlock finish date, -5 ticks, became now"},
    };
    for (const auto& [from, to, mended, change] : damages) {
        SCOPED_TRACE(to);
        const std::string damaged = StoredWith(owned, from, to);
        _store.SetDataValue(Key, damaged, true);
        LoadChests();
        EXPECT_EQ(_log.TakeWarnings(change), 1);
        EXPECT_EQ(ToJson(RewardResourcesDataSaveFormat(Chests())), StoredWith(owned, from, mended));
        EXPECT_EQ(CommonHoldmark::GetString(std::string(Key) + "Damaged"), damaged);
    }
    _chests->ShowChestsPopup();
    Wait(1);
    EXPECT_THAT(Buttons("chestItem"), SizeIs(3));
}

TEST_F(ChestsTest, ACountStopsAtTheLargestThatCanBeStored)
{
    LoadChangedRecord(R"("GoldChest","Value":"0")", R"("GoldChest","Value":"2147483646")");
    Grant(GoldChest, 2);
    LoadChests();
    EXPECT_EQ(Chests().ChestCount(GoldChest), std::numeric_limits<int>::max());
}

TEST_F(ChestsTest, ATypeThatTheRecordLacksIsAddedWithItsFirstChest)
{
    LoadChangedRecord(R"({"Key":"GoldChest","Value":"0"},)", "");
    _chests->ShowChestsPopup();
    Wait(1);
    EXPECT_THAT(Buttons("chestItem"), SizeIs(2));
    Grant(GoldChest, 2);
    EXPECT_THAT(_store.GetDataValue(Key), HasSubstr(R"({"Key":"GoldChest","Value":"2"}])"));
}

} // namespace
} // namespace zembrolt
