/*
 * Follows cards and chests from the shop to the player's holdings, through restarts and quits at
 * awkward moments. The tests take the holdings from the store, work out with the shop's own data
 * what a chest should add, and compare that with the store afterwards. A reward lost or paid twice
 * thus shows as a difference in coins, diamonds or cards.
 */
#include "meta/rewards/ShopServerDataContainer.h"
#include "play/PlayTest.h"

namespace zembrolt {
namespace {

/// What a chest can change, as it is on the disk.
struct Holdings {
    Currency Coins;
    Currency Diamonds;
    int Cards = 0;

    friend bool operator==(const Holdings&, const Holdings&) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print the holdings when a
    // comparison fails.
    friend void PrintTo(const Holdings& holdings, std::ostream* stream)
    {
        *stream << holdings.Coins << " coins, " << holdings.Diamonds << " diamonds, " << holdings.Cards << " cards";
    }
};

/// A player who has reached the shop.
class RewardsTest : public VeteranTest {
protected:
    RewardsTest()
    {
        SeedLevel(2);
        SeedBalances(10, 100'000);
    }

    /// Its first copy unlocks a card and the rest accumulate. Copies spent on levels are not counted.
    Holdings StoredHoldings()
    {
        Holdings holdings{StoredBalance(CurrencyType::SoftCurrency), StoredBalance(CurrencyType::HardCurrency)};
        // An entry with an AccumulatedAmount of 3 stands for 4 cards.
        for (const auto& card : StoredCards())
            holdings.Cards += 1 + card->AccumulatedAmount;
        return holdings;
    }

    // Works on its own copy of the holdings, so the caller's stay as they were. Card counts of 2
    // and 3 in one reward add 5 cards; a reward that is neither money nor cards adds nothing.
    static Holdings WithChest(Holdings holdings, const ChestsRewardData& chest)
    {
        for (const RewardAdvancedData& entry : chest.RewardElementData.RewardsData) {
            // Kept in a local because the pointers from std::get_if point into it.
            const RewardBaseData reward = entry.Parse();
            if (const auto* const money = std::get_if<RewardCurrencyData>(&reward)) {
                Currency& balance =
                    money->CurrencyType == CurrencyType::SoftCurrency ? holdings.Coins : holdings.Diamonds;
                balance = balance + money->Currency;
            } else if (const auto* const cards = std::get_if<RewardCardData>(&reward)) {
                for (const BoosterCardCountingData& card : cards->RewardBoosterCards)
                    holdings.Cards += card.CardsCount;
            }
        }
        return holdings;
    }
};

TEST_F(RewardsTest, BoughtCardsAreLevelledUntilAFieldedSwordsmanIsStronger)
{
    Start();
    // Measured before any card is owned, as the figures to beat. The restart then leaves the
    // battle.
    const PersonalAttributesData plain = FieldFirstWarrior();
    Restart();

    const auto isReady = [](const auto& card) {
        // Ready means that enough copies have gathered for an upgrade, and that the card is one of
        // the two that the final comparison can notice.
        return card->AccumulatedAmount >= card->MaxAmountLocal &&
               (card->BoosterCardName == BoosterCardName::HealthSwordsman ||
                card->BoosterCardName == BoosterCardName::AttackSwordsman);
    };
    Tap("shopButton");
    // The stored cards are read anew each round, and each purchase must add exactly one: after the
    // third, the store holds 3. The limit ends the test before a 200th purchase if no fitting card
    // turns up.
    for (int bought = 1; std::ranges::none_of(StoredCards(), isReady); ++bought) {
        ASSERT_LT(bought, 200);
        Tap("buyButton");
        ClaimRewards();
        ASSERT_EQ(StoredHoldings().Cards, bought);
    }
    Tap("closeButton");

    // All are of one rarity, so the grid has them in the stored order.
    const auto cards = StoredCards();
    Tap("playerBoostButton");
    WaitForButton("boosterCard");
    // The position in the store serves as the index in the grid: if the third card is the first
    // ready one, the difference is 2 and at(2) is tapped.
    Game().Tap(Game().Buttons("boosterCard").at(std::ranges::find_if(cards, isReady) - cards.begin()).Pixel);
    Tap("upgradeButton");
    EXPECT_TRUE(Shows("Level 1"));
    Tap("closeButton");

    const PersonalAttributesData boosted = FieldFirstWarrior();
    // Either card may have been upgraded, so the sum is compared: it grows whether health or
    // attack did.
    EXPECT_GT(boosted.Health + boosted.AttackDamage, plain.Health + plain.AttackDamage);
}

TEST_F(RewardsTest, AChestUnlocksWhileTheGameIsClosedAndPaysOnce)
{
    Start();
    const ChestsRewardData chest = ShopServerDataContainer::Load().RequireChest(RewardElementType::SilverChest);
    Tap("shopButton");
    Tap("freeDeal");
    ClaimRewards();
    Tap("closeButton");

    Tap("chestsButton");
    Tap("unlockButton");
    Restart();
    Tap("chestsButton");
    WaitForButton("unlockingChest");
    EXPECT_FALSE(CanTap("openButton"));
    const Holdings before = StoredHoldings();
    Quit();

    // The whole unlocking time passes between two sessions, so the next start has to work it out
    // from the clock.
    _options.Clock = *_options.Clock + std::chrono::minutes(chest.UnlockingMinuets);
    Start();
    Tap("chestsButton");
    Tap("openButton");
    Tap("chestOpenButton");
    ClaimRewards();
    EXPECT_EQ(StoredHoldings(), WithChest(before, chest));

    Restart();
    Tap("chestsButton");
    WaitForButton("chestItem");
    EXPECT_FALSE(CanTap("openButton") || CanTap("unlockButton"));
    // The same expectation as before the restart, so a chest paid again on loading would fail
    // here.
    EXPECT_EQ(StoredHoldings(), WithChest(before, chest));
}

TEST_F(RewardsTest, AQuitAtAnyStageOfOpeningAChestPaysItOnce)
{
    const std::vector<std::string_view> taps{"openButton", "chestOpenButton", "claimButton"};
    // The first round quits right after openButton, the second after chestOpenButton, the third
    // after claimButton. What a round pays stays in the store, so each round seeds a new chest and
    // takes its expected holdings afresh.
    for (std::size_t tapCount = 1; tapCount <= taps.size(); ++tapCount) {
        SCOPED_TRACE(taps[tapCount - 1]);
        SeedRecord("RewardResourcesDataManager", R"({"HasUnclaimedChest":{"Key":"GoldChest","Value":"True"}})");
        Start();
        Tap("chestsButton");
        const Holdings expected =
            WithChest(StoredHoldings(), ShopServerDataContainer::Load().RequireChest(RewardElementType::GoldChest));
        for (std::size_t i = 0; i < tapCount; ++i)
            Tap(taps[i]);
        Quit();
        EXPECT_EQ(StoredHoldings(), expected);
        EXPECT_EQ(StoredChests().HasUnclaimedChest.Value, "False");
    }
}

TEST_F(RewardsTest, APaidCardIsLostNeitherToATapBesideItNorToAQuit)
{
    Start();
    Tap("shopButton");
    const Holdings before = StoredHoldings();
    Tap("buyButton");
    WaitForButton("claimButton");
    Wait(1);
    Game().Tap(Vec2(5, 5));
    // The tap beside the popup has to deliver the card as a claim would, so it gets the same time
    // to land.
    Wait(FlightSeconds);
    const Holdings afterOne = StoredHoldings();
    EXPECT_EQ(afterOne.Cards, 1);

    Tap("buyButton");
    Quit();
    EXPECT_EQ(StoredHoldings().Cards, 2);
    // The second card must cost what the first did: if one purchase takes 100'000 diamonds to
    // 99'900, the next must leave 99'800.
    EXPECT_EQ(afterOne.Diamonds - StoredHoldings().Diamonds, before.Diamonds - afterOne.Diamonds);
}

} // namespace
} // namespace zembrolt
