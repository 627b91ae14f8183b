/*
 * Checks what the shop sells, what it charges and when its daily deals come back, with a real
 * manager working on a simulated clock. A purchase has two stages: the price is paid on the tap,
 * and the reward is granted and the deal marked as taken once the claim popup has been collected.
 * The tests look into the gap between them for double purchases, midnight and restarts. Rebuilding
 * the manager makes it read its stored record again, which is how damaged records are fed in. The
 * manager works on the fixture's own copy of the shop table, so a test can change the offers.
 */
#include "meta/shop/ShopManager.h"
#include "battle/progress/UserProgressManager.h"
#include "core/rewards/RewardElementsServerDataContainer.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "meta/RewardsFixture.h"

namespace zembrolt {
namespace {

using enum RewardElementType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class ShopManagerTest : public RewardsFixture {
protected:
    ShopManagerTest() { LoadShop(); }

    /// Reads the record anew, as after a restart.
    void LoadShop()
    {
        _manager.emplace(_store, _sounds, _popups, _balances, _pictures.Boosters, _claims, _progress, _currencies,
                         _table, _pictures.Elements, _pictures.Currencies, _prices, _levels);
    }

    void Open(ShopBlockType blockType = ShopBlockType::DailyDeals)
    {
        _manager->ShowShopPopup(blockType);
        Wait(0.6);
    }

    // The wait matters: balances, chests and the taken mark are settled after the flight, not at
    // the tap.
    void Collect()
    {
        Tap("claimButton");
        Wait(LongestFlightSeconds);
    }

    // All dates lie in January 2026. The wait lets a running shop notice the new time and leaves
    // the clock 1.1 seconds past the time asked for, which tests close to midnight have to allow
    // for.
    void SetClock(int day, int hour, int minute = 0, int second = 0)
    {
        SimulateWallClock(DateTime::FromCalendar(2026, 1, day, hour, minute, second));
        Wait(1.1);
    }

    void GiveDiamonds(int amount) { _currencies.AddCurrency(CurrencyType::HardCurrency, amount); }
    Currency Diamonds() const { return Balance(CurrencyType::HardCurrency); }

    // Reads the store and not the manager, so it shows what would survive a restart, in the order
    // of the record.
    std::vector<std::string> StoredDeals() const
    {
        std::vector<std::string> deals;
        for (const auto& deal : FromJson<ShopDataSaveFormat>(_store.GetDataValue(Key), Key).ClaimedDailyDeals)
            deals.push_back(deal.Key + "=" + deal.Value);
        return deals;
    }

    static constexpr const char* Key = "ShopDataManager";
    // Gold, silver and speed are the deals behind diamondsDeal, freeDeal and bargainDeal, in that
    // order.
    const std::vector<std::string> _freshDeals{"GoldChest=False", "SilverChest=False", "Game2xSpeed=False"};

    // A copy, so a test can change it without touching the fixture's table. The manager sees such
    // changes without being rebuilt.
    ShopServerDataContainer _table = _shop;
    const RewardElementsServerDataContainer _prices = RewardElementsServerDataContainer::Load();
    // Must stay above _progress, which is constructed from it.
    const UserProgressServerData _playerLevels = UserProgressServerData::Load();
    UserProgressManager _progress{_store, _sounds, _playerLevels};
    // Declared last and therefore destroyed first, while the table, prices and progress it was
    // given still exist.
    std::optional<ShopManager> _manager;
};

TEST_F(ShopManagerTest, OpensAtLevelTwo)
{
    // The first level-up brings the level to 1, where the shop is still closed. The assertion
    // stops the test if the starting level ever changes, as the steps below would then prove
    // nothing.
    _progress.ForceLevelUp();
    ASSERT_EQ(_progress.DataManager().Data().Level().Value(), 1);
    EXPECT_FALSE(_manager->IsShopAvailable());
    _progress.ForceLevelUp();
    EXPECT_TRUE(_manager->IsShopAvailable());
}

TEST_F(ShopManagerTest, EachDealIsPaidInItsOwnWayAndMarkedOnceCollected)
{
    const int price = _prices.GetData(GoldChest)->MarketDiamondsCost;
    // Enough for the gold chest at its full price and then, with the 5 that remain, for the
    // bargain deal.
    GiveDiamonds(price + 5);
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf<std::string>({fmt::format(" {}", price), "Free", " 5", "1 left", "12h 00m"}));

    Tap("diamondsDeal");
    // The diamonds are gone at the tap while the record still shows the deal as free to take; the
    // mark follows with the collection.
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(StoredDeals(), _freshDeals);
    Collect();
    Tap("freeDeal");
    Collect();
    EXPECT_EQ(Diamonds(), 5);
    Tap("bargainDeal");
    Collect();

    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Chests().ChestCount(GoldChest), 1);
    EXPECT_EQ(Chests().ChestCount(SilverChest), 1);
    EXPECT_THAT(StoredDeals(), ElementsAre("GoldChest=True", "SilverChest=True", "Game2xSpeed=True"));
    EXPECT_THAT(Texts(), AllOf(Contains("0 left").Times(3), Not(Contains("Free"))));
}

TEST_F(ShopManagerTest, AShortBalanceBuysNothing)
{
    // One diamond short of the bargain deal, which costs 5.
    GiveDiamonds(4);
    Open();
    for (const char* const button : {"diamondsDeal", "bargainDeal", "buyButton"}) {
        Tap(button);
        EXPECT_TRUE(Buttons("claimButton").empty()) << button;
        // Dismisses the message that a refused purchase brings up, so the next button can be
        // reached.
        Tap("acceptButton");
    }
    EXPECT_EQ(Diamonds(), 4);
    EXPECT_EQ(StoredDeals(), _freshDeals);
}

TEST_F(ShopManagerTest, NothingElseIsSoldWhileAPurchaseWaitsAndATakenDealStaysTaken)
{
    GiveDiamonds(100);
    Open();
    // Calls the manager directly because the open claim popup would stand in the way of taps. This
    // way of paying costs 5 diamonds.
    const auto buyDeal = [this] { _manager->OnDailyDealsClaimed(GoldChest, DealPresentationType::RV); };
    buyDeal();
    // Sent while the first purchase still waits to be collected, so neither this nor the card
    // purchase may go through.
    buyDeal();
    _manager->OnBoosterCardBought(BoosterCardType::Common);
    Collect();
    buyDeal();
    // The deal must stay taken after a restart too. Over all the attempts 5 diamonds are spent and
    // one chest is granted.
    LoadShop();
    buyDeal();
    Wait(1);

    EXPECT_TRUE(Buttons("claimButton").empty());
    EXPECT_EQ(Diamonds(), 95);
    EXPECT_EQ(Chests().ChestCount(GoldChest), 1);
}

TEST_F(ShopManagerTest, MidnightRenewsTheDealsOfAnOpenShopOnce)
{
    Open();
    Tap("freeDeal");
    Collect();
    // With the wait inside SetClock the time is now about 23:59:51. The ten seconds below carry
    // the open shop just past midnight, where almost a full day is left until the next renewal.
    SetClock(1, 23, 59, 50);
    EXPECT_TRUE(Buttons("freeDeal").empty());

    Wait(10);
    EXPECT_THAT(Texts(), Contains("23h 59m"));
    Tap("freeDeal");
    Collect();
    EXPECT_TRUE(Buttons("freeDeal").empty());
    EXPECT_EQ(Chests().ChestCount(SilverChest), 2);

    // Going back to the first day and forward to the second again must not count as a new day,
    // since the deals of the second were already renewed and taken.
    SetClock(1, 12);
    SetClock(2, 12);
    EXPECT_TRUE(Buttons("freeDeal").empty()) << "a clock set back and forth brings nothing back";
}

TEST_F(ShopManagerTest, ADealCollectedAfterMidnightLeavesTodaysAlone)
{
    Open();
    Tap("freeDeal");
    // Midnight passes while the claim popup is open. The reward still belongs to the player, but
    // the mark must not fall on the deal of the new day.
    SetClock(2, 0);
    Collect();
    EXPECT_EQ(Chests().ChestCount(SilverChest), 1);
    EXPECT_EQ(StoredDeals(), _freshDeals);
}

TEST_F(ShopManagerTest, AStartOnALaterDayTakesTheDealsFromTheTable)
{
    // Removed before the clock moves, so the renewal has to come from the next start and not from
    // a shop that is still running. It also keeps the table from changing under a live manager.
    _manager.reset();
    std::vector<RewardElementData>& deals = _table.DailyDealsData.RewardElementData;
    // Puts the last deal, the speed one, in front as well. The table now lists it twice, yet the
    // record is expected to hold it once, in its new first place.
    deals.insert(deals.begin(), deals.back());
    SetClock(2, 8);
    LoadShop();
    EXPECT_THAT(StoredDeals(), ElementsAre("Game2xSpeed=False", "GoldChest=False", "SilverChest=False"));
}

TEST_F(ShopManagerTest, EachFaultCostsOnlyItselfTheMendHoldsAndNothingIsGrantedTwice)
{
    using namespace std::chrono_literals;
    // The deals that can be claimed, in the order of the record: a fresh record's would be all three.
    const auto claimable = [this] {
        Open();
        // One sign per deal, gold, silver, speed: "-+-" means that only the free silver deal can
        // be taken.
        std::string deals;
        for (const char* deal : {"diamondsDeal", "freeDeal", "bargainDeal"})
            deals += Buttons(deal).empty() ? "-" : "+";
        Tap("closeButton");
        return deals;
    };
    // The ticks are passed as text so that a case can put in something that is no number. Doubled
    // braces are fmt's way of writing a single one.
    const auto record = [](std::string_view ticks, std::string_view deals) {
        return fmt::format(R"({{"LastResetTimeTicks":{},"ClaimedDailyDeals":[{}]}})", ticks, deals);
    };
    const auto deal = [](std::string_view key, std::string_view value) {
        return fmt::format(R"({{"Key":"{}","Value":"{}"}})", key, value);
    };
    // Ends with a comma, so another entry has to follow it in the list.
    const auto repeated = [&](const std::string& entry) {
        std::string entries;
        for (int i = 0; i < 100'000; ++i)
            entries += entry + ",";
        return entries;
    };
    // The ticks below are computed at this time, and the loop sets the same time before each load.
    // That keeps "24 hours ahead" exactly 24 hours ahead when the record is read, which the cases
    // at the limit depend on.
    SetClock(1, 12);
    const auto ticksFromNow = [](TimeSpan span) { return std::to_string((DateTime::Now() + span).Ticks()); };
    const std::string now = std::to_string(DateTime::Now().Ticks());
    // Ahead of the clock but on the same day, so it is accepted as it is.
    const std::string laterToday = std::to_string(DateTime::FromCalendar(2026, 1, 1, 23, 59).Ticks());
    const std::string farAhead = std::to_string(DateTime::FromCalendar(9999, 1, 1).Ticks());
    // The odd capitals are deliberate input: the claimed mark must be recognised whatever its
    // case.
    const std::string taken = deal("GoldChest", "tRUE");
    const std::string silver = deal("SilverChest", "False");
    const std::string takenAndSilver = taken + "," + silver;
    const std::string everyDeal = taken + "," + deal("SilverChest", "True") + "," + deal("Game2xSpeed", "True");
    struct Case {
        std::string Record;
        /// Every change, in order; none if the record reads as it is.
        std::string Changes;
        std::string Claimable;
        /// The day of the month on which the deals are renewed: the day after that of the reset.
        int RenewalDay = 2;
    };
    // A deal that the record lacks cannot be claimed until the next renewal. That is why the speed
    // deal is "-" wherever it is absent, and why dropping an unreadable silver deal turns "-+-"
    // into "---": damage may cost a deal for a day but never gives one twice. For the same reason
    // a bad reset time becomes now, which leaves the taken marks standing until tomorrow.
    const Case cases[] = {
        {record(now, takenAndSilver), "", "-+-"},
        {record(now, taken + "," + deal("Premium", "False") + "," + silver),
         "dropped the deal Premium, which the shop does not offer", "-+-"},
        {record(now, deal("Dragon", "False") + "," + takenAndSilver),
         "dropped the deal Dragon, which the game does not know", "-+-"},
        {record(now, taken + R"(,{"Key":"SilverChest","Value":false})"),
         R"(ClaimedDailyDeals[1].Value false became ""; dropped the deal SilverChest, claimed "")", "---"},
        {record(now, taken + "," + deal("SilverChest", "Maybe")), R"(dropped the deal SilverChest, claimed "Maybe")",
         "---"},
        // Of a deal stored twice, the claimed copy stays, in the place of the first.
        {record(now, takenAndSilver + "," + deal("GoldChest", "False")),
         "dropped a repeat of the deal GoldChest, which counts as claimed", "-+-"},
        {record(now, deal("GoldChest", "False") + "," + silver + "," + taken),
         "dropped a repeat of the deal GoldChest, which counts as claimed", "-+-"},
        {record(now, takenAndSilver + "," + silver), "dropped a repeat of the deal SilverChest", "-+-"},
        // A reset that cannot be is one made now, so that the deals taken today come back tomorrow. Only its day
        // counts.
        {record(laterToday, takenAndSilver), "", "-+-"},
        {record("-1", takenAndSilver), "the time of the last reset, -1 ticks, became now", "-+-"},
        {record("7", takenAndSilver), "the time of the last reset, 7 ticks, became now", "-+-"},
        {record(R"("today")", everyDeal),
         R"(LastResetTimeTicks "today" became 0; the time of the last reset, 0 ticks, became now)", "---"},
        {record(farAhead, everyDeal), fmt::format("the time of the last reset, {} ticks, became now", farAhead), "---"},
        // The game sets it to now, and the clock may have stepped back by up to a day since.
        {record(ticksFromNow(5s), takenAndSilver), "", "-+-"},
        {record(ticksFromNow(24h), takenAndSilver), "", "-+-", 3},
        {record(ticksFromNow(24h + 1s), takenAndSilver),
         fmt::format("the time of the last reset, {} ticks, became now", ticksFromNow(24h + 1s)), "-+-"},
        {record(ticksFromNow(std::chrono::days(365)), takenAndSilver),
         fmt::format("the time of the last reset, {} ticks, became now", ticksFromNow(std::chrono::days(365))), "-+-"},
        // A new player's record holds no reset, and so takes the day's deals; claimed deals show that one was made.
        {record("0", ""), "", "+++"},
        {record("0", takenAndSilver), "the time of the last reset, 0 ticks, became now", "-+-"},
        // Padded with copies, the list keeps the claimed copy at its end.
        {record(now, silver + "," + repeated(deal("GoldChest", "False")) + taken),
         "dropped the 99999 entries of ClaimedDailyDeals that repeat earlier ones; dropped a repeat of the deal "
         "GoldChest, which counts as claimed",
         "+--"},
    };
    for (const auto& [text, changes, deals, renewalDay] : cases) {
        SCOPED_TRACE(text.substr(0, 300));
        // Set before the record is written and loaded, because the load judges the reset time
        // against the clock.
        SetClock(1, 12);
        // Clears the copy kept by an earlier case, which could otherwise pass for this one's.
        Prefs::DeleteKey("ShopDataManagerDamaged");
        _store.SetDataValue(Key, text, true);
        LoadShop();
        EXPECT_EQ(claimable(), deals);
        if (!changes.empty()) {
            EXPECT_EQ(_log.TakeWarnings(fmt::format("but {}; its text", changes)), 1);
            EXPECT_EQ(CommonHoldmark::GetString("ShopDataManagerDamaged"),
                      text.substr(0, CommonHoldmark::LongestKeptText));
        }
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());

        // A second start later on the same day must offer the same deals and find nothing left to
        // mend.
        SetClock(1, 23);
        LoadShop();
        EXPECT_EQ(claimable(), deals);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty()) << "the mend holds";
        // Just after midnight of the renewal day the manager that is already running must have
        // renewed the deals, whatever the record looked like before.
        SetClock(renewalDay, 0, 0, 1);
        EXPECT_EQ(StoredDeals(), _freshDeals);
    }
}

// The claimed copies of the deals lie beyond what the reader keeps of a long list, behind entries that do not read.
TEST_F(ShopManagerTest, AListThatTheReaderCutLeavesNoClaimedDealClaimable)
{
    SetClock(1, 12);
    std::string deals = R"({"Key":"GoldChest","Value":"False"},{"Key":"SilverChest","Value":"False"})";
    // Bare numbers do not read as deals but still take up places. With the two deals ahead of them
    // they fill the 1000 entries that are kept, so the three deals appended next are cut off.
    for (int i = 0; i < ForgivenListLength - 2; ++i)
        deals += fmt::format(",{}", i);
    deals += R"(,{"Key":"GoldChest","Value":"True"},{"Key":"SilverChest","Value":"True"})"
             R"(,{"Key":"Game2xSpeed","Value":"False"})";
    _store.SetDataValue(
        Key, fmt::format(R"({{"LastResetTimeTicks":{},"ClaimedDailyDeals":[{}]}})", DateTime::Now().Ticks(), deals),
        true);
    LoadShop();
    EXPECT_EQ(_log.TakeWarnings("dropped the 3 entries of ClaimedDailyDeals after the first 1000"), 1);
    Open();
    for (const char* deal : {"diamondsDeal", "freeDeal", "bargainDeal"})
        EXPECT_THAT(Buttons(deal), testing::IsEmpty()) << deal;
    // The copies that were kept said False, yet they are stored as claimed, since the part cut off
    // might have held a claim. The speed deal was cut away altogether and is therefore absent and
    // not claimable.
    EXPECT_THAT(StoredDeals(), ElementsAre("GoldChest=True", "SilverChest=True"));
}

TEST_F(ShopManagerTest, PacksAndOffersGrantWhatTheyShow)
{
    const RewardsOfferDataContainer offer{{{
        {RewardType::Currency, ToJson(RewardCurrencyData{CurrencyType::HardCurrency, 50})},
        {RewardType::BoosterCard, ToJson(RewardCardData{{{.CardsCount = 1, .IsRandomName = true}}})},
        {RewardType::Element, ToJson(RewardElementData{{{SilverChest, 1, 2, 0}, {Premium, 1, 1, 60}}})},
    }}};
    // Changed after the manager was built and before the popup opens, so the shop must take its
    // offers from the table when it is shown.
    _table.OffersRewardData = {offer, offer};
    // An amount that nothing else on the screen shows. One "201" is the pack; a second after the
    // purchase is the balance.
    _table.DiamondsOffersData.at(1).RewardCurrencyData.Currency = 201;
    Open(ShopBlockType::Diamonds);
    EXPECT_THAT(Texts(), AllOf(Contains("Free").Times(6), Contains("201")));
    Tap("packButton", 1);
    Collect();
    EXPECT_EQ(Diamonds(), 201);
    EXPECT_THAT(Texts(), Contains("201").Times(2)) << "the pack and the balance";

    Tap("offersTab");
    EXPECT_EQ(Buttons("packButton").size(), 2u);
    EXPECT_EQ(Buttons("infoButton").size(), 4u);
    EXPECT_THAT(Texts(), IsSupersetOf({"Diamonds\n+50", "Silver Chest\n+2", "Premium\n1h"}));
    Tap("packButton");
    Collect();
    // The 201 from the pack plus 50 from the offer.
    EXPECT_EQ(Diamonds(), 251);
    EXPECT_TRUE(_process.IsPremiumActive());
    EXPECT_EQ(Chests().ChestCount(SilverChest), 2);
}

TEST_F(ShopManagerTest, ATabPulsesOnceAndRestsWhenLeft)
{
    Open();
    const Image& icon = *_canvas.Require<Image>("diamondsTab/icon");
    const Color restingColor = icon.GetColor();
    // The second tap lands 0.27 seconds into the pulse. Had it started a new one, the icon would
    // be near its largest at the check, 0.27 seconds later; instead it is back at scale 1 and
    // keeps the colour of the chosen tab.
    for (int tap = 0; tap < 2; ++tap) {
        Buttons("diamondsTab").at(0)->InvokeClick();
        Wait(0.27);
    }
    EXPECT_EQ(icon.GetNode().Scale().x, 1);
    EXPECT_NE(icon.GetColor(), restingColor);

    // The earlier pulse is over, so this tap starts another, which is near its peak of 1.3 after a
    // quarter of a second.
    Buttons("diamondsTab").at(0)->InvokeClick();
    Wait(0.25);
    EXPECT_NEAR(icon.GetNode().Scale().x, 1.3, 0.02);
    // Leaving in the middle of the pulse must put scale and colour back within one frame, not let
    // the pulse run out.
    Buttons("dealsTab").at(0)->InvokeClick();
    RunFrames();
    EXPECT_EQ(icon.GetNode().Scale().x, 1);
    EXPECT_EQ(icon.GetColor(), restingColor);
}

TEST_F(ShopManagerTest, EveryTabAndInfoPanelFitsInEveryLanguage)
{
    for (const char* const language : {"English", "Spanish", "Russian"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        for (const ShopBlockType blockType : EnumMembers<ShopBlockType>()) {
            Open(blockType);
            std::size_t textCount = Texts().size();
            for (Button* const infoButton : Buttons("infoButton")) {
                infoButton->InvokeClick();
                Wait(0.6);
                // Stores the new count and returns the previous one, so each info button has to
                // add texts to what was showing after the button before it.
                const std::size_t countBefore = std::exchange(textCount, Texts().size());
                EXPECT_GT(textCount, countBefore);
            }
            Tap("closeButton");
        }
    }
}

} // namespace
} // namespace zembrolt
