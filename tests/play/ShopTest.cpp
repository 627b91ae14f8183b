/*
 * Buys and claims in the shop through taps, then checks the stored balances, chests and cards
 * against the prices and rewards in the server data. Each test seeds its player before the game
 * starts, and restarts show whether a purchase was stored completely and only once. The clock is
 * moved forward to bring daily deals back, and two tests go on into a battle to see a bought card
 * or premium take effect.
 */
#include "core/rewards/RewardElementsServerDataContainer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "play/PlayTest.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;

constexpr int Plenty = 10000;

class ShopTest : public VeteranTest {
protected:
    /// As a player of level 2.
    void StartWith(int diamonds)
    {
        SeedLevel(2);
        SeedBalances(0, diamonds);
        Start();
    }

    void OpenShop()
    {
        Tap("shopButton");
        WaitForButton("dealsTab");
    }

    /// One of several buttons that share a name.
    void TapAt(std::string_view name, std::size_t index)
    {
        WaitForButton(name);
        // The index counts from zero, and at() throws if fewer buttons share the name.
        Game().Tap(Game().Buttons(name).at(index).Pixel);
    }

    Currency Diamonds() { return StoredBalance(CurrencyType::HardCurrency); }
    int Chests(RewardElementType type) { return RewardResourcesData(StoredChests()).ChestCount(type); }
};

TEST_F(ShopTest, ADealIsGrantedOnceAndReturnsAfterMidnight)
{
    StartWith(0);
    OpenShop();
    const Vec2 button = WaitForButton("freeDeal");
    // Impatient taps on one spot, while the claim popup opens and closes and after it has gone.
    for (int tap = 0; tap < 100; ++tap)
        Game().Tap(button);
    Wait(FlightSeconds);
    // The extra taps must leave neither a second chest nor another popup behind.
    EXPECT_THAT(Game().Popups(), ElementsAre("ShopPopup"));
    EXPECT_EQ(Chests(RewardElementType::SilverChest), 1);

    Restart();
    OpenShop();
    EXPECT_FALSE(CanTap("freeDeal"));

    // Twelve hours are less than a full day, so the deal returns with the date and not 24 hours
    // after the claim.
    Game().MoveClock(12 * 3600);
    Tap("freeDeal");
    ClaimRewards();
    EXPECT_FALSE(CanTap("freeDeal"));
    EXPECT_EQ(Chests(RewardElementType::SilverChest), 2);
}

TEST_F(ShopTest, AQuitAtAnyMomentOfAPurchaseGrantsTheDealOnceAndMarksIt)
{
    // The game quits right after the purchase, two seconds later, or just after the claim is
    // tapped.
    const std::vector<Action> moments{[] {}, [this] { Wait(2); }, [this] { Tap("claimButton"); }};
    StartWith(Plenty);
    const int price =
        RewardElementsServerDataContainer::Load().GetData(RewardElementType::GoldChest)->MarketDiamondsCost;
    int bought = 0;
    for (const Action& goOn : moments) {
        OpenShop();
        TapAt("diamondsDeal", 0);
        ++bought;
        goOn();
        Restart();

        OpenShop();
        EXPECT_FALSE(CanTap("diamondsDeal"));
        EXPECT_EQ(Chests(RewardElementType::GoldChest), bought);
        // The cost adds up over the rounds: at a price of 300, the second round would expect 10000
        // - 600 = 9400. A lost or repeated charge shows here.
        EXPECT_EQ(Diamonds(), Plenty - price * bought);
        Tap("closeButton");
        // A full day brings the deal back for the next round.
        Game().MoveClock(24 * 3600);
        Wait(1);
    }
}

TEST_F(ShopTest, ARefusedCardCanBeBoughtAfterAPackOfDiamonds)
{
    StartWith(4);
    OpenShop();
    TapAt("buyButton", 2);
    WaitForPopup("MissingResourcesPopup");
    Tap("acceptButton");
    // Accepting the popup must not spend anything, so the four diamonds are still there.
    EXPECT_EQ(Diamonds(), 4);

    Tap("diamondsTab");
    TapAt("packButton", 5);
    ClaimRewards();
    // The offer's index matches the button tapped above, and the 4 are the seeded diamonds.
    const Currency diamonds = ShopServerDataContainer::Load().DiamondsOffersData.at(5).RewardCurrencyData.Currency + 4;
    EXPECT_EQ(Diamonds(), diamonds);

    Tap("dealsTab");
    TapAt("buyButton", 2);
    ClaimRewards();
    EXPECT_EQ(Diamonds(),
              diamonds - PlayerBoosterServerDataContainer::Load().GetData(BoosterCardType::Gold)->MarketDiamondsCost);
    const auto cards = StoredCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->BoosterCardType, BoosterCardType::Gold);
    EXPECT_EQ(cards[0]->AccumulatedAmount, 0) << "the first copy only unlocks the card";
}

TEST_F(ShopTest, BoughtCardsLevelUpToAStrongerWarrior)
{
    // The oldest card is the one that the collection opens on.
    const BoosterItemDataSaveFormat owned{.BoosterCardName = BoosterCardName::HealthSwordsman,
                                          .BoosterAttributesDataArray = {{BoosterAttributeDataSafeFormat{}}},
                                          .MaxAmountLocal = 1};
    SeedRecord("PlayerBoostDataManager", ToJson(PlayerBoostDataSaveFormat{{owned}}));
    StartWith(Plenty);
    // Measured with the card already owned, so the later gain comes from the upgrade and not from
    // unlocking the card.
    const float plainHealth = FieldFirstWarrior().Health;
    Restart();

    OpenShop();
    // A purchase need not bring the seeded card, so buying goes on until a copy of it has been
    // counted.
    while (StoredCards().at(0)->AccumulatedAmount == 0) {
        Tap("buyButton");
        ClaimRewards();
    }
    Tap("closeButton");
    Tap("playerBoostButton");
    Tap("upgradeButton");
    Tap("closeButton");

    EXPECT_GT(FieldFirstWarrior().Health, plainHealth);
}

TEST_F(ShopTest, PremiumFromAnOfferDoublesABattlesCoins)
{
    StartWith(0);
    OpenShop();
    Tap("offersTab");
    TapAt("packButton", 1);
    Tap("claimButton");
    const Text& timeLeft = *Scene::Root().Require<Text>("premiumIcon/timerText");
    // The timer reads 0d until premium starts. An empty text would also end this wait, which is
    // why it is checked separately below.
    WaitUntil("premium", [&] { return timeLeft.GetText() != "0d"; });
    EXPECT_NE(timeLeft.GetText(), "") << "The time shows without waiting for a tick";
    Wait(FlightSeconds);
    Tap("closeButton");
    // Read after the offer is claimed, so that nothing it brought is taken for battle coins.
    const Currency coinsBefore = StoredBalance(CurrencyType::SoftCurrency);

    Tap("startBattleButton");
    Fight();
    const int coins = CollectCoins();
    // With no coins the doubling below would hold trivially, as 2 * 0 is 0. With 15 collected, the
    // balance must grow by 30.
    ASSERT_GT(coins, 0);
    Wait(FlightSeconds);
    EXPECT_EQ(StoredBalance(CurrencyType::SoftCurrency), coinsBefore + 2 * coins);
}

} // namespace
} // namespace zembrolt
