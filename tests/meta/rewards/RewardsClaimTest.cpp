/*
 * Follows rewards from the claim popup to the balances, boosts, chests and timers they belong to,
 * and checks the parsing and display of reward data along the way. A test shows a popup, taps it
 * and then waits, because tapping only closes the popup while the grant is made once the rewards
 * have flown to their place. Many checks sit in that gap: a second click, a second popup or a quit
 * must neither lose a reward nor grant it twice. Coins are measured against the balance at the
 * start, and a counter tells how often a popup sequence ran to its end.
 */
#include "core/utils/PendingGrant.h"
#include "meta/RewardsFixture.h"
#include "meta/rewards/RewardInfoPanel.h"
#include "support/TableFaults.h"

#include <set>

namespace zembrolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using enum RewardElementType;

class RewardsClaimTest : public RewardsFixture {
protected:
    // Starts the popup and returns without waiting for it. The step after the popup counts a
    // closing only when the popup's own sequence has finished, and Keep holds on to the running
    // sequence.
    void Show(RewardList rewards)
    {
        Keep(Run(Sequence(_claims.ShowRewardsClaimPopup(std::move(rewards)), Do(*this, [this] { ++_closings; }))));
    }

    Currency CoinsGained() const { return Balance(CurrencyType::SoftCurrency) - _coinsAtStart; }

    // Read while the fixture is constructed, before a test body can grant anything, so CoinsGained
    // does not depend on the starting balance.
    const Currency _coinsAtStart = Balance(CurrencyType::SoftCurrency);
    const RewardCurrencyData _coins{CurrencyType::SoftCurrency, 300};
    int _closings = 0;
};

TEST_F(RewardsClaimTest, EveryKindReachesItsOwnerOnceAndOnlyWhenItLands)
{
    // Remembered first because the reward adds to this allowance and does not replace it.
    const float allowance = _process.DataManager().Data().Game2xSpeedSec().Value();
    // The fourth number of an element is in minutes: 3 shows as "3m" and adds 180 seconds, 90
    // shows as "1h 30m" and puts the premium end 5400 seconds ahead.
    Show({_coins, RewardCardData{{{BoosterCardName::AttackArcher, BoosterCardType::Gold, 3}}},
          RewardElementData{{{GoldChest, 1, 2}, {InvasionTicket, 1, 4}, {Game2xSpeed, 1, 1, 3}, {Premium, 1, 1, 90}}}});
    Wait(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"+300", "+3", "+2", "+4", "3m", "1h 30m", "Tap to collect"}));

    // Both clicks reach the same button with no frame in between, so the popup has no chance to
    // close first. The second must not claim again.
    Button& claim = *Buttons("claimButton").at(0);
    claim.InvokeClick();
    claim.InvokeClick();
    // The popup is gone by now, yet no coins have arrived: closing and granting are separate
    // moments.
    Wait(0.6);
    EXPECT_EQ(_closings, 1);
    EXPECT_EQ(CoinsGained(), 0);

    Wait(LongestFlightSeconds);
    EXPECT_EQ(CoinsGained(), 300);
    EXPECT_EQ(_boosts.DataManager().Data().BoosterItemsData.at(0).AccumulatedAmount.Value(), 2);
    EXPECT_EQ(Chests().ChestCount(GoldChest), 2);
    EXPECT_EQ(Chests().InvasionTickets.Value(), 4);
    EXPECT_EQ(_process.DataManager().Data().Game2xSpeedSec().Value(), allowance + 180);
    EXPECT_NEAR(TotalSeconds(_process.DataManager().Data().PremiumFeatureFinishDate() - DateTime::Now()), 5400, 3);
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());
}

TEST_F(RewardsClaimTest, AnAmountBeyond32BitsIsGrantedInFullWhileThePopupIsUsedAgain)
{
    // Built from a string and far above 4294967296, so a 32-bit step anywhere on the way would
    // change the sum.
    const Currency fortune("9000000000001");
    Show({RewardCurrencyData{CurrencyType::SoftCurrency, fortune}});
    Tap("claimButton");
    // Reuses the popup while the first reward is still in flight. The exact list of texts shows
    // that nothing of the first reward is left in it, and the final sum needs both grants.
    Show({_coins});
    Wait(1);
    EXPECT_THAT(Texts(), ElementsAre("Your reward!", "Tap to collect", "+300"));
    Tap("claimButton");
    Wait(LongestFlightSeconds);
    EXPECT_EQ(CoinsGained(), fortune + 300);
}

TEST_F(RewardsClaimTest, TheBackgroundDoesNotThrowAChestAway)
{
    Keep(Run(_claims.ShowChestClaimPopup(GoldChest)));
    Wait(1);
    EXPECT_THAT(Texts(), ElementsAre("Gold Chest", "Tap to open"));
    EXPECT_THAT(Buttons("claimButton"), IsEmpty());

    // The background lies bare while the rewards pop out.
    Tap("chestOpenButton");
    EXPECT_THAT(Buttons("claimButton"), IsEmpty());
    // This tap comes before the claim button exists. It must be ignored, or the opened chest's
    // rewards would go with the popup.
    Tap("backgroundCloseButton");
    WaitForButton("claimButton");
    EXPECT_THAT(Texts(), Contains("Tap to collect"));
    Tap("claimButton");
    Wait(LongestFlightSeconds);
    EXPECT_TRUE(_boosts.IsBoosterSectionAvailable().Value());
    EXPECT_FALSE(_popups.IsAnyPopupShown());
}

TEST_F(RewardsClaimTest, AQuitCollectsOnceAtAnyMoment)
{
    int expected = 0;
    // Seconds between the claim tap and the quit; -1 means that the quit comes right after the
    // popup is shown, with no tap at all.
    for (const double secondsAfterTap : {-1.0, 0.0, 0.3, 0.8, 1.3}) {
        Show({_coins});
        if (secondsAfterTap >= 0) {
            Wait(1);
            Buttons("claimButton").at(0)->InvokeClick();
            Wait(secondsAfterTap);
        }
        // Settle is asked again after each frame until it reports that nothing is pending. The
        // limit of 600 frames turns a grant that never settles into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 600 && !PendingGrant::Settle(); ++frame)
            RunFrames();

        ++expected;
        // Totals grow over the rounds, 300 then 600 and so on, so an extra grant from a late
        // flight or from the repeated Settle below also shows in the next round.
        EXPECT_EQ(CoinsGained(), 300 * expected) << secondsAfterTap;
        EXPECT_EQ(_closings, expected) << secondsAfterTap;
        EXPECT_TRUE(PendingGrant::Settle());
    }
}

TEST_F(RewardsClaimTest, EachReadingOfAGroupDrawsItsNamesAnewAndABadEntrySpoilsIt)
{
    RewardsGroupData group{
        {{RewardType::BoosterCard, R"({"RewardElements":[{"IsRandomName":true},{"CardName":10}]})"}}};
    std::set<BoosterCardName> names;
    // Twenty draws make a chance failure unlikely: even with just two equally likely names, all
    // draws would agree once in 524,288 runs.
    for (int i = 0; i < 20; ++i) {
        const auto cards = std::get<RewardCardData>(_claims.GetRewardsData(group).value().at(0)).RewardBoosterCards;
        names.insert(cards.at(0).CardName);
        EXPECT_FALSE(cards.at(0).IsRandomName);
        EXPECT_EQ(cards.at(1).CardName, BoosterCardName::CoinPerKill);
    }
    EXPECT_GT(names.size(), 1u);

    // The text breaks off after its first brace. One such entry leaves the whole group without a
    // result, although the entry before it still reads.
    group.RewardsData.push_back({RewardType::Currency, "{"});
    EXPECT_FALSE(_claims.GetRewardsData(group));
    EXPECT_EQ(_log.TakeErrors("RewardsClaimManager.GetRewardsData() \n"), 1);
}

TEST_F(RewardsClaimTest, TheInfoBubbleStaysOnTheScreenAndFitsEveryElementInEveryLanguage)
{
    Node& owner = _canvas.AddChild("owner");
    owner.SetSize({100, 100});
    auto& panel = Layout::Load("Rewards/RewardInfoPanel").Instantiate<RewardInfoPanel>(owner);
    const Rect screen = _canvas.WorldRect();
    bool isAtTop = false;

    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const RewardElementType element : {EpicChest, InvasionTicket, Game2xSpeed, Premium, SilverChest}) {
            // Flips for each element and is not reset per language. With five elements, an odd
            // number, an element shown near one corner in one language is near the opposite one in
            // the next.
            isAtTop = !isAtTop;
            owner.SetWorldPosition(isAtTop ? screen.Max - 60.0f : screen.Min + 60.0f);
            panel.ShowElement(element, _claims, _shop);
            Wait(1);
            const Rect bubble = owner.Require("bubble")->WorldRect();
            EXPECT_TRUE(screen.Contains(bubble.Min) && screen.Contains(bubble.Max)) << EnumName(element);
            EXPECT_FALSE(bubble.Contains(owner.WorldPosition()));
            const ChestsRewardData* const chest = _shop.GetRewardChestsData(element);
            // A chest lists one text per reward inside it; for other elements the lookup gives
            // null and a single text is expected.
            EXPECT_EQ(Texts().size(), chest ? chest->RewardElementData.RewardsData.size() : 1);
            // Hidden before the next element is shown, or leftover texts would spoil its count.
            panel.Hide();
            Wait(1);
            EXPECT_THAT(Texts(), IsEmpty());
        }
    }
}

TEST_F(RewardsClaimTest, TheShopTableRefusesAMissingChestAndAGroupThatDoesNotRead)
{
    const auto fault = std::bind_front(TableFault<ShopServerDataContainer>, "data/shop.json");
    // Renaming the epic row leaves gold twice and epic without a row, and the message names the
    // missing one.
    EXPECT_THAT(fault(R"("ChestType": "EpicChest")", R"("ChestType": "GoldChest")"), HasSubstr("a row for EpicChest"));
    // The backslash is part of the pattern: the rewards are JSON kept as a string inside the
    // table, so their quotes are escaped there.
    EXPECT_THAT(fault(R"(\"HardCurrency)", R"(\"Shells)"), HasSubstr("RemoteData"));
}

} // namespace
} // namespace zembrolt
