/*
 * Plays the popup where coins buy warrior stages, energy and castle health, and where the squad is
 * put together. The tests set up progress and coins through the game objects, open the popup, tap
 * nodes by name and compare the texts on show. The tutorial tests call EnableTutorials before
 * OpenArmy, since without the step controller there is no tutorial to start. The last suite
 * resumes the second tutorial part from many starting stages and balances.
 */
#include "battle/upgrades/UpgradePopupsTest.h"
#include "engine/localization/Localization.h"
#include "engine/skeleton/Skeleton.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum TutorialsStepName;
using enum WarriorType;

class ArmyPopupTest : public UpgradePopupsTest {
protected:
    // The key goes in the middle: "OutOfCoins" looks up
    // "Popups/BattleResourcesPopup_OutOfCoins_message".
    static std::string Message(const std::string& key)
    {
        return Localization::Translate("Popups/BattleResourcesPopup_" + key + "_message");
    }

    // Reads through the pointer without a check, so the warrior must already have data in that
    // culture.
    int StageOf(WarriorType type, CultureType culture = StoneAge)
    {
        return Resources().GetWarriorData(type, culture)->UpgradingStageData.UpgradingStage;
    }

    void FinishTour()
    {
        // Needs the popup open with tutorials enabled. The keys stand in the order of the hints,
        // and a press brings up the next.
        for (const char* const key : {"ResourcesPopup1_a", "ResourcesPopup1_b", "ResourcesPopup1_c"}) {
            EXPECT_EQ(Reads("hintText"), Localization::Translate(std::string("TutorialHints/") + key));
            Press("introTutorialButton");
        }
    }
};

TEST_F(ArmyPopupTest, ThreeUpgradesUnlockTheNextWarriorWhoIsThenShown)
{
    SetCoins(100);
    OpenArmy();
    EXPECT_EQ(Reads("nameText"), "Stone Age\nSwordsman");
    EXPECT_EQ(Reads("costText"), "<sprite=2> 4");
    EXPECT_EQ(Reachable("warriorButton").size(), 1);

    Press("warriorUpgradeButton");
    EXPECT_EQ(Reads("skillCurrentValueText"), "20|17|10");
    EXPECT_EQ(Reads("skillUpgradingValueText"), "+4|+1|+2");
    Press("warriorUpgradeButton");
    Press("warriorUpgradeButton");

    // Three steps at 4 coins: 100 - 12 = 88. The third also moves the popup on to the archer
    // without a tap on him.
    EXPECT_EQ(Coins(), 88);
    EXPECT_EQ(TimesPlayed(SfxText::ButtonClick), 3);
    EXPECT_EQ(Reads("nameText"), "Stone Age\nArcher");
    EXPECT_EQ(Reads("skillCurrentValueText"), "16|16|8");
    EXPECT_EQ(_ui.GetNode().Require<Skeleton>("preview")->AnimationName(), "idle_archer");
    EXPECT_EQ(Reachable("warriorButton").size(), 2);
}

TEST_F(ArmyPopupTest, TheUpgradeButtonFollowsTheBalanceTheStageAndTheEra)
{
    TrainWarriors();
    OpenArmy();
    EXPECT_EQ(Reads("upgradingStageText"), "Level up");
    EXPECT_EQ(Reads("upgradeDescriptionText"), Message("CultureUpgrading"));
    EXPECT_FALSE(CanTap("warriorUpgradeButton"));
    // The era still holds the level-up back here, yet the message is now about coins, so a low
    // balance is named first.
    SetCoins(3);
    EXPECT_EQ(Reads("upgradeDescriptionText"), Message("OutOfCoins"));

    _game->Player.EvolveCulture();
    EXPECT_EQ(Reads("upgradeDescriptionText"), Message("LevelUp"));
    EXPECT_FALSE(CanTap("warriorUpgradeButton"));
    // The level-up costs 4, so 3 was one short. Paying it leaves 0, which closes the button again.
    SetCoins(4);
    Press("warriorUpgradeButton");
    EXPECT_EQ(Reads("nameText"), "Farm Age\nSwordsman");
    EXPECT_EQ(Reads("upgradeDescriptionText"), Message("UpgradeAllow"));
    EXPECT_FALSE(CanTap("warriorUpgradeButton"));

    SetCoins(100);
    Press("warriorButton");
    EXPECT_EQ(Reads("upgradeDescriptionText"), Message("UpgradeNotAllow"));
    EXPECT_EQ(Reads("upgradingStageText"), "");
    EXPECT_EQ(Reads("skillUpgradingValueText"), "");
}

TEST_F(ArmyPopupTest, AWarriorSeveralErasBehindCanStillLevelUp)
{
    TrainWarriors();
    _game->Player.EvolveCulture();
    _game->Player.EvolveCulture();
    OpenArmy();
    Press("warriorUpgradeButton");
    // A level-up moves the swordsman one era on, to stage 0 of the Farm Age, though the player is
    // two eras ahead.
    EXPECT_EQ(StageOf(Swordsman, FarmAge), 0);
}

TEST_F(ArmyPopupTest, TheSquadHoldsOneToSixInTheOrderOfAdding)
{
    Evolve(2);
    TrainWarriors();
    OpenArmy();
    EXPECT_FALSE(CanTap("warriorRemoveButton"));
    EXPECT_EQ(Reads("fullSpotDescriptionText"), Message("LastInSpot"));

    // Five additions to the one already in the squad make six, so a seventh is refused.
    for (int i = 1; i < 6; ++i) {
        Press("warriorButton", i);
        Press("warriorAddButton");
    }
    Press("warriorButton", 6);
    EXPECT_FALSE(CanTap("warriorAddButton"));
    EXPECT_EQ(Reads("fullSpotDescriptionText"), Message("FreeUpSpot"));

    // Taking out the card at index 1 moves the later cards up, and the newcomer goes to the end.
    // Index 1 then shows a warrior who was there before, not the one just added.
    Press("squadCard", 1);
    Press("warriorRemoveButton");
    EXPECT_EQ(Reachable("squadCard").size(), 5);
    Press("warriorButton", 6);
    Press("warriorAddButton");
    Press("squadCard", 1);
    EXPECT_EQ(Reads("nameText"), "Spartan Age\nSwordsman");

    Press("closeButton");
    OpenArmy();
    EXPECT_EQ(Reads("nameText"), "Stone Age\nGuardian");
    EXPECT_EQ(Reachable("squadCard").size(), 6);
}

TEST_F(ArmyPopupTest, EnergyAndCastleAreBoughtUntilTheCoinsOrTheRateRunOut)
{
    OpenArmy();
    Press("castleUpgradeButton");
    EXPECT_EQ(Reads("castleHealth"), fmt::to_string(10 + _cultures.GetCastleUpgradeData(StoneAge).UpgradePoint));
    EXPECT_EQ(Reads("castleHealthCost"), "<sprite=2>8");
    EXPECT_EQ(Reads("energyPerSec"), "0.2/s");
    // The limit of 100 taps ends the loop even if the button never closes.
    for (int i = 0; i < 100 && CanTap("energyUpgradeButton"); ++i)
        Press("energyUpgradeButton", 0, 0);
    EXPECT_EQ(Reads("energyPerSec"), "1/s");
    EXPECT_FALSE(CanTap("energyUpgradeButton"));

    // One coin short of the price of 8 read above. The button can still be tapped, but it leads to
    // an accept button and takes nothing.
    SetCoins(7);
    Press("castleUpgradeButton");
    EXPECT_TRUE(CanTap("acceptButton"));
    EXPECT_EQ(Coins(), 7);
}

TEST_F(ArmyPopupTest, SectionsListenOnceAndNotAfterThePopupHasClosed)
{
    // In the last culture every redraw of an attribute line logs one warning, which makes the listeners countable.
    Evolve(5);
    _game->Resources.SetWarriorNextLevel(Swordsman, ModernAge);
    _game->Resources.DataManager().AddSelectedType(UniverseType::UniverseN1, SpaceAge, Swordsman);
    // The second round shows that closing took the listeners away: had the first ones stayed, the
    // tap on the card would log more than 3 warnings.
    for (int i = 0; i < 2; ++i) {
        OpenArmy();
        Press("warriorUpgradeButton");
        // Drops the warnings logged so far, so that the next count covers the tap on the card
        // alone.
        _log.TakeWarnings("is the last culture");
        Press("squadCard", 1);
        EXPECT_EQ(_log.TakeWarnings("is the last culture"), 3);
        Press("closeButton");
    }

    // Read straight from the components, because Reads and CanTap pass over what is hidden. The
    // popup is closed, so none of the changes below may reach its texts or its button, not even a
    // balance of 0.
    const Text& counter = *_ui.GetNode().Require<Text>("softCurrencyButton/counterText");
    const std::string shown = counter.GetText();
    SetCoins(50);
    _game->Resources.SetWarriorNextLevel(Archer, ModernAge);
    SetCoins(0);
    Wait(1);
    EXPECT_EQ(counter.GetText(), shown);
    EXPECT_TRUE(_ui.GetNode().Require<Button>("warriorUpgradeButton")->IsInteractable());
    EXPECT_EQ(_ui.GetNode().Require<Text>("nameText")->GetText(), "Space Age\nSwordsman");
}

TEST_F(ArmyPopupTest, TheTutorialToursThePopupAndEndsWithAnArcherInTheSquad)
{
    EnableTutorials();
    _game->Tutorials.StartStep(OpenResourcesPopup);
    OpenArmy();
    EXPECT_FALSE(CanTap("closeButton"));
    FinishTour();
    // The tour has brought the swordsman to stage 2, so the one upgrade tapped next is the third,
    // which unlocks the archer.
    EXPECT_EQ(StageOf(Swordsman), 2);
    Press("warriorUpgradeButton", 0, 2);
    EXPECT_EQ(Reads("hintText"), Localization::Translate("TutorialHints/ResourcesPopup2_b"));
    Press("warriorAddButton");

    EXPECT_TRUE(Resources().IsSelected(Archer, StoneAge));
    for (const TutorialsStepName step : {OpenResourcesPopup, ResourcesPopup1, ResourcesPopup2})
        EXPECT_TRUE(_game->Tutorials.IsStepComplete(step));
    EXPECT_EQ(Reads("hintText"), "");
    EXPECT_TRUE(CanTap("closeButton"));
}

TEST_F(ArmyPopupTest, ATutorialThatIsClosedOnPaysNothingMoreAndComesAgain)
{
    EnableTutorials();
    OpenArmy();
    FinishTour();
    // Closing between the two parts must not add a stage or leave a step in progress; the
    // unfinished second part starts anew at the next opening.
    _popups.CloseAllActivePopups();
    Wait(2);
    EXPECT_EQ(StageOf(Swordsman), 2);
    EXPECT_FALSE(_game->Tutorials.IsAnyStepInProgress());
    EXPECT_FALSE(CanTap("warriorUpgradeButton"));

    OpenArmy();
    EXPECT_TRUE(_game->Tutorials.IsStepInProgress(ResourcesPopup2));
}

using StageAndCoins = std::tuple<int, int>;
class ResumedArmyTutorialTest : public ArmyPopupTest, public testing::WithParamInterface<StageAndCoins> {};

TEST_P(ResumedArmyTutorialTest, Ends)
{
    const auto [stage, coins] = GetParam();
    for (int i = 0; i < stage; ++i)
        _game->Resources.SetWarriorNextLevel(Swordsman, StoneAge);
    SetCoins(coins);
    // With the first part marked complete before the popup opens, the tutorial resumes at the
    // second.
    _game->Tutorials.CompleteStep(ResourcesPopup1);
    EnableTutorials();
    OpenArmy();

    // Listed in the order in which the tutorial may need them. Which of them can be tapped depends
    // on stage and coins, so one out of reach is passed over.
    for (const char* const name : {"acceptButton", "warriorUpgradeButton", "warriorAddButton"}) {
        if (CanTap(name))
            Press(name, 0, 2);
    }
    EXPECT_TRUE(_game->Tutorials.IsStepComplete(ResourcesPopup2));
    EXPECT_TRUE(CanTap("closeButton"));
    EXPECT_EQ(Reads("hintText"), "");
}

// Range leaves out its end, so stages 0 to 3 meet four balances in 16 tests. At 4 coins a step,
// the balances pay for none, one, two or plenty.
INSTANTIATE_TEST_SUITE_P(ByStageAndCoins, ResumedArmyTutorialTest,
                         testing::Combine(testing::Range(0, 4), testing::Values(0, 4, 8, 100)));

} // namespace
} // namespace zembrolt
