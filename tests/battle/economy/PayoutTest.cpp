/*
 * Follows rewards from the end of a battle or a gain of experience until they reach the balance.
 * The tests open the result popup or fill the experience bar, let time pass, and check both what
 * is shown and when coins and diamonds arrive. A recurring concern is that a reward is paid
 * exactly once, even if its popup, banner or flight is interrupted. Quit plays the part of leaving
 * the game, running frames until PendingGrant reports that nothing is left to pay.
 */
#include "battle/economy/EconomyTest.h"
#include "battle/progress/LevelUpPanel.h"
#include "core/commands/Commands.h"
#include "core/utils/PendingGrant.h"
#include "engine/localization/Localization.h"

namespace zembrolt {
namespace {

using testing::HasSubstr;

class PayoutTest : public EconomyTest {
protected:
    // Starting from zero lets the tests compare whole balances instead of differences.
    PayoutTest() { SetCoins(0); }

    IUserProgressData& Progress() const { return _game->Progress.DataManager().Data(); }
    void Gain(double xp) { Keep(Run(_game->Progress.IncrementProgress(xp))); }

    void EndBattle(bool isWin, const Currency& coins)
    {
        // Clears what an earlier battle left, so that repeated calls in one test do not add up.
        _game->Balances.UpdateCurrentBattleCurrency(0, true);
        _game->Balances.UpdateCurrentBattleCurrency(coins);
        _ending = Run(_game->Player.GetCoinsCollectPopup(isWin));
    }

    // Binds the panel to the managers of the current _game, so call it after any Restart.
    void AddLevelUpPanel()
    {
        Layout::Load("Hud/LevelUpPanel")
            .Instantiate<LevelUpPanel>(_canvas)
            .Init(_sounds, _game->Currencies, _game->Progress, _collectables, _popups);
    }

    void Quit()
    {
        // Settle is tried before the first frame, so a quit with nothing pending takes no frames.
        // The limit of 600 turns a grant that never settles into a failure instead of an endless
        // loop.
        for (int frame = 0; !PendingGrant::Settle(); ++frame) {
            ASSERT_LT(frame, 600);
            RunFrames();
        }
    }

    Tie _ending;
};

TEST_F(PayoutTest, OnlyCollectingClosesTheResultAndTheCoinsArriveWithTheirFirstIcon)
{
    _game->Player.TryAddExtraXp(5);
    EndBattle(false, 37);
    Wait(1);
    EXPECT_EQ(TextOf("collectedCoinsAmount"), "37");
    EXPECT_EQ(TextOf("infoText"), Localization::Translate("Popups/BattleCompletePopup_Lose_message"));
    EXPECT_TRUE(IsShown("loseBeltImage"));
    EXPECT_FALSE(IsShown("winBeltImage") || IsShown("premiumContainer"));
    EXPECT_EQ(TimesPlayed(SfxText::BattleLose), 1);

    Tap("backgroundCloseButton");
    Wait(1);
    // This tap can only land if the background tap a second earlier left the popup open.
    Tap("collectCoinsButton");
    Wait(0.6);
    // The popup has closed by now, but the icons are still flying, so the balance has not changed.
    EXPECT_FALSE(_ending.IsActive());
    EXPECT_EQ(Coins(), 0);
    Wait(2);
    EXPECT_EQ(Coins(), 37);
    // Without premium the 5 extra experience are not paid.
    EXPECT_EQ(Progress().CurrentProgress().Value(), 0);
}

TEST_F(PayoutTest, PremiumDoublesAnyNumberOfCoinsAndPaysTheExperienceAgain)
{
    _game->Process.DataManager().IncreasePremiumMinutes(0.1);
    _game->Player.TryAddExtraXp(5);
    _game->Player.TryAddExtraXp(7.5f);
    // The sum exceeds a signed 32-bit integer, and its double exceeds an unsigned one.
    EndBattle(true, Currency("3000000000"));
    // Premium ends while the popup promises its bonus.
    Wait(10);
    EXPECT_TRUE(IsShown("winBeltImage") && IsShown("premiumContainer"));
    EXPECT_EQ(TextOf("premiumCoinsAmount"), "+3000000000");
    EXPECT_EQ(TextOf("premiumXpAmount"), "+12.5");
    Tap("collectCoinsButton");
    EXPECT_EQ(_collectables.UsedObjects().size(), 15u);
    Wait(3);
    EXPECT_EQ(Coins(), Currency("6000000000"));
    EXPECT_EQ(Progress().CurrentProgress().Value(), 12.5);

    _game->Process.DataManager().IncreasePremiumMinutes(1);
    // With no coins and the extra experience already paid out, premium has nothing to add, so its
    // container stays hidden and no icon flies.
    EndBattle(true, 0);
    Wait(1);
    EXPECT_FALSE(IsShown("premiumContainer"));
    Tap("collectCoinsButton");
    EXPECT_TRUE(_collectables.UsedObjects().empty());
    Wait(1);
    EXPECT_FALSE(_ending.IsActive());
    EXPECT_EQ(Progress().CurrentProgress().Value(), 12.5);
}

TEST_F(PayoutTest, AQuitAtAnyMomentOfTheResultPaysTheCoinsOnce)
{
    // The three moments are the frame in which the result opens, a second later with the popup
    // standing, and right after the tap while the icons fly.
    for (const auto& [wait, taps] : {std::pair{0.0, false}, {1.0, false}, {1.0, true}}) {
        SetCoins(0);
        EndBattle(true, 37);
        Wait(wait);
        if (taps)
            Tap("collectCoinsButton");
        Quit();
        EXPECT_EQ(Coins(), 37);
        EXPECT_FALSE(_ending.IsActive());
        // Gives any flight left over time to land, which would show as 74 coins.
        Wait(3);
        EXPECT_EQ(Coins(), 37);
    }
}

TEST_F(PayoutTest, AQuitWaitsForTheDiamondsOfALevelThatPremiumExperienceBrings)
{
    AddLevelUpPanel();
    const Currency diamonds = Diamonds();
    _game->Process.DataManager().IncreasePremiumMinutes(60);
    // Exactly fills level 0, so the quit has to see through a chain: the result pays experience,
    // that raises the level, and the level owes 11 diamonds.
    _game->Player.TryAddExtraXp(100);
    EndBattle(true, 0);
    Quit();
    EXPECT_EQ(Diamonds(), diamonds + 11);
}

TEST_F(PayoutTest, APriceIsPaidInFullOrTheShortfallIsShown)
{
    SetCoins(100);
    // A refused purchase takes nothing: the 100 coins are still there for the exact payment below.
    EXPECT_FALSE(_game->Currencies.TryGetCurrency(CurrencyType::SoftCurrency, 150));
    EXPECT_THAT(TextOf("missingResourcesText"), testing::ContainsRegex("<sprite=2> ?50 "));
    Wait(1);
    Tap("acceptButton");
    Wait(1);
    EXPECT_TRUE(_game->Currencies.TryGetCurrency(CurrencyType::SoftCurrency, 100));
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(_popups.IsAnyPopupShown());

    EXPECT_FALSE(_game->Currencies.TryGetCurrency(CurrencyType::HardCurrency, Diamonds() + 7));
    EXPECT_THAT(TextOf("missingResourcesText"), testing::ContainsRegex("<sprite=1> ?7 "));
}

TEST_F(PayoutTest, ExperienceCarriesOverFromLevelToLevelAndWaitsAtTheTop)
{
    Gain(90);
    Gain(30);
    Restart();
    EXPECT_EQ(Progress().Level().Value(), 1);
    // Of the 120 gained, 100 went into level 0, leaving 20 of the 200 that level 1 needs.
    EXPECT_EQ(Progress().Ratio(), 0.1);

    Gain(1000);
    EXPECT_EQ(Progress().Level().Value(), 3);
    // 20 + 1000 is 1020; levels 1 and 2 take 200 and 300, leaving 520. The bar holds 300 at the
    // top and the other 220 wait in ArchiveProgress.
    EXPECT_EQ(Progress().CurrentProgress().Value(), 300);
    EXPECT_EQ(Progress().ArchiveProgress.Value(), 220);
    // Includes the level gained before the restart, as the list of played sounds outlives it.
    EXPECT_EQ(TimesPlayed(SfxText::LevelUp), 3);
    _game->Progress.ForceLevelUp();
    EXPECT_EQ(Progress().Level().Value(), 3);
    EXPECT_EQ(_game->Progress.GetProgressServerData().Diamonds, 22);
}

TEST_F(PayoutTest, ABarThatIsLoadedFullLevelsUpAtTheNextGain)
{
    RestartWith("UserUserProgressDataManager", R"({"CurrentProgress":120,"MaxProgress":150,"Level":0})");
    Gain(5);
    EXPECT_EQ(Progress().Level().Value(), 1);
    // The table's 100 applies, not the saved 150, which 125 would not fill. The loaded 120 counts
    // as a full bar and no more, or 25 would be left instead of 5.
    EXPECT_EQ(Progress().CurrentProgress().Value(), 5);
}

TEST_F(PayoutTest, TheBannerShowsAndFliesTheFirstOfTwoLevelsAndTheSecondIsPaidAtOnce)
{
    AddLevelUpPanel();
    const Currency diamonds = Diamonds();
    Gain(300);
    Wait(1.5);
    EXPECT_EQ(TextOf("levelText"), "1");
    EXPECT_EQ(TextOf("currencyText"), "+11 <sprite=1>");
    EXPECT_TRUE(IsShown("particleObject"));
    // The second level's 22 are in the balance already, while the first level's 11 still wait for
    // the banner's flight.
    EXPECT_EQ(Diamonds(), diamonds + 22);
    Wait(3.5);
    EXPECT_EQ(Diamonds(), diamonds + 33);
    EXPECT_FALSE(IsShown("levelText") || IsShown("particleObject"));

    _game->Progress.ForceLevelUp();
    EXPECT_EQ(TextOf("levelText"), "3");
}

TEST_F(PayoutTest, ALevelThatTheLastKillBringsShowsOnceTheResultHasClosedAndIsPaidOnce)
{
    AddLevelUpPanel();
    const Currency diamonds = Diamonds();
    // As in a battle, whose last kill is counted before its result opens in the same frame.
    Gain(120);
    EndBattle(true, 37);
    // Far longer than a banner takes, so its absence shows that it waits for the popup and has not
    // merely been late.
    Wait(6);
    EXPECT_FALSE(IsShown("levelText"));
    EXPECT_EQ(Diamonds(), diamonds);

    Tap("collectCoinsButton");
    Wait(1.5);
    EXPECT_TRUE(IsShown("levelText"));
    EXPECT_EQ(TextOf("levelText"), "1");
    EXPECT_EQ(Diamonds(), diamonds);
    Wait(3.5);
    EXPECT_EQ(Diamonds(), diamonds + 11);
    Wait(5);
    EXPECT_EQ(Diamonds(), diamonds + 11);
    EXPECT_EQ(Coins(), 37);
}

TEST_F(PayoutTest, AQuitPaysTheDiamondsOfABannerThatWaitsUnderAPopup)
{
    AddLevelUpPanel();
    const Currency diamonds = Diamonds();
    // Asking for one diamond too many is a quick way to put up a popup that holds the banner back.
    EXPECT_FALSE(_game->Currencies.TryGetCurrency(CurrencyType::HardCurrency, diamonds + 1));
    Gain(120);
    Wait(1);
    ASSERT_TRUE(_popups.IsAnyPopupShown());
    Quit();
    EXPECT_EQ(Diamonds(), diamonds + 11);
}

TEST_F(PayoutTest, TheBannersDiamondsComeEvenWithoutTheirIcons)
{
    AddLevelUpPanel();
    const Currency diamonds = Diamonds();
    Gain(120);
    // _collectables refers to a destroyed component from here on and must not be used again in
    // this test.
    _collectables.GetNode().Destroy();
    Quit();
    EXPECT_EQ(Diamonds(), diamonds + 11);
    EXPECT_EQ(TimesPlayed(SfxText::CoinsCollect), 1);
}

TEST_F(PayoutTest, ABannerCutShortByAChangeOfLocationStillPaysOnceAndShowsAgainLater)
{
    AddLevelUpPanel();
    const Currency diamonds = Diamonds();
    Gain(120);
    Wait(0.5);
    // What a change of location does to everything that runs.
    Keep(Run(Command::TrySkipAllSkipActiveCommands()));
    Wait(0.1);
    // The skipped banner pays at once instead of at the end of its flight. The later checks make
    // sure that nothing follows: no grant is pending, the balance stays and the collecting sound
    // has played once.
    EXPECT_EQ(Diamonds(), diamonds + 11);
    EXPECT_FALSE(IsShown("levelText") || IsShown("particleObject"));
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());
    Wait(5);
    EXPECT_EQ(Diamonds(), diamonds + 11);
    EXPECT_EQ(TimesPlayed(SfxText::CoinsCollect), 1);

    Command::TryActivateSkipMode();
    _game->Progress.ForceLevelUp();
    Wait(1.5);
    EXPECT_TRUE(IsShown("levelText"));
    // The next banner runs its normal course again: the 22 for level 2 arrive only with its
    // flight, making 33 in all.
    EXPECT_EQ(Diamonds(), diamonds + 11);
    Wait(3.5);
    EXPECT_EQ(Diamonds(), diamonds + 33);
}

} // namespace

} // namespace zembrolt
