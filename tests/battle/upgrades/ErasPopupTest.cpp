/*
 * Plays the popup in which the player evolves to the next era or travels to the second universe.
 * Evolve and TrainWarriors bring the player to the era under test, then taps and simulated waiting
 * drive the popup. A paid evolution takes the coins at once but changes the culture seconds later,
 * so several tests look at the state in between. The rest cover the scrolling strip, the fit of
 * the texts in the listed languages and the tutorial.
 */
#include "battle/upgrades/UpgradePopupsTest.h"
#include "core/utils/PendingGrant.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Screen.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum TutorialsStepName;

class ErasPopupTest : public UpgradePopupsTest {
protected:
    Node& Strip() const { return *_ui.GetNode().Require("infoItemsContainer"); }
    int FirstCost() const { return _cultures.GetData(StoneAge).CultureUpgradeCost; }
    CultureType Culture() const { return _game->Player.CurrentCulture(); }
};

TEST_F(ErasPopupTest, TheStripOpensWithTheWholeOfTheCurrentEraInView)
{
    // One position for each of the six eras of the first universe. The player starts in the first,
    // so the pass with 0 does not evolve.
    for (const float x : {0.f, -100.f, -600.f, -1100.f, -1550.f, -1740.f}) {
        if (x != 0)
            Evolve(1);
        OpenEras();
        EXPECT_EQ(Strip().AnchoredPosition().x, x);
        ASSERT_EQ(Strip().Children().size(), 6);
        // The rows stand in the order of the enum, so the culture's number is the row's index. The
        // size check above stops the test before an index could go out of range.
        const Rect row = Strip().Children()[static_cast<int>(Culture())]->WorldRect();
        const Rect view = Strip().Parent()->WorldRect();
        // Both corners must lie inside the view, so a row that is partly cut off fails.
        EXPECT_TRUE(view.Contains(row.Min) && view.Contains(row.Max)) << x;
        Press("closeButton");
    }
}

TEST_F(ErasPopupTest, EvolutionTakesTrainedWarriorsAndTheCoins)
{
    OpenEras();
    EXPECT_EQ(Reads("buttonText"), fmt::format("<sprite=2> {}", FirstCost()));
    // The fixture's million coins are there, so it is the untrained warriors who keep the button
    // closed.
    EXPECT_FALSE(CanTap("upgradeButton"));
    TrainWarriors();
    EXPECT_TRUE(CanTap("upgradeButton"));
    // Tries both sides of the limit: one coin less than the price closes the button and the exact
    // price opens it, with the popup open throughout.
    SetCoins(FirstCost() - 1);
    EXPECT_FALSE(CanTap("upgradeButton"));
    SetCoins(FirstCost());
    EXPECT_TRUE(CanTap("upgradeButton"));
}

TEST_F(ErasPopupTest, APaidEvolutionKeepsThePopupOpenAndAQuitWaitingUntilItHasHappened)
{
    TrainWarriors();
    SetCoins(FirstCost());
    OpenEras();
    Press("upgradeButton", 0, 0.5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(CanTap("closeButton"));
    // New coins must not allow a second purchase while the first is still under way.
    SetCoins(1000);
    EXPECT_FALSE(CanTap("upgradeButton"));
    // This tap comes while the evolution is pending and is ignored. About 2.5 seconds after the
    // purchase the culture is still the old one; the 0.4 seconds below carry it past the change.
    Press("backgroundCloseButton", 0, 2);
    EXPECT_TRUE(IsPopupOpen());
    EXPECT_EQ(Culture(), StoneAge);
    EXPECT_TRUE(PendingGrant::IsAnyUnderWay());

    Wait(0.4);
    EXPECT_EQ(Culture(), FarmAge);
    EXPECT_FALSE(PendingGrant::IsAnyUnderWay());
    // The strip has moved to the Farm Age position from the first test, and the button already
    // asks for the next price.
    EXPECT_EQ(Strip().AnchoredPosition().x, -100);
    EXPECT_EQ(Reads("buttonText"), fmt::format("<sprite=2> {}", _cultures.GetData(FarmAge).CultureUpgradeCost));
    Press("backgroundCloseButton");
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(ErasPopupTest, ACloseFromElsewhereStillGrantsAPaidEvolutionOnce)
{
    TrainWarriors();
    OpenEras();
    Press("upgradeButton", 0, 0.5);
    _popups.CloseAllActivePopups();
    // Long enough for the evolution to arrive without its popup. Granted twice, it would have
    // passed the Farm Age.
    Wait(4);
    EXPECT_EQ(Culture(), FarmAge);
    OpenEras();
    EXPECT_TRUE(CanTap("closeButton"));
}

TEST_F(ErasPopupTest, TravelIsExplainedUntilItIsEarnedAndEndsInTheSecondUniverse)
{
    Evolve(5);
    OpenEras();
    Press("travelButton");
    EXPECT_TRUE(_ui.GetNode().Require("travelInfoPanel")->IsActiveSelf());
    EXPECT_EQ(Culture(), SpaceAge);
    // The explanation covers the button until a tap puts it away.
    TapPixel(Screen::CanvasToPixel(Screen::CanvasSize() / 2.0f));
    Wait(1);

    // Travel asks for trained warriors of the last era, as evolution does, but costs no coins.
    TrainWarriors();
    const Currency coins = Coins();
    Press("travelButton");
    EXPECT_EQ(Culture(), NeolithicAge);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(IsPopupOpen());

    Evolve(5);
    OpenEras();
    EXPECT_EQ(Reads("titleText"), "Second Universe");
    EXPECT_FALSE(CanTap("travelButton"));
}

TEST_F(ErasPopupTest, EveryEraHasItsStoryAndNeitherPopupOverflowsInAnyLanguage)
{
    // Leaves the last language switched on. Later checks still hold, because they translate the
    // expected text in the language of the moment.
    const auto expectAllToFit = [this] {
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            for (const Text* const text : _ui.GetNode().GetAll<Text>())
                EXPECT_FALSE(IsShowing(*text) && text->Overflows()) << text->GetText();
        }
    };
    for (const CultureType culture : EnumMembers<CultureType>()) {
        TrainWarriors();
        OpenEras();
        Press("infoButton", Reachable("infoButton").size() - 1);
        EXPECT_EQ(Reads("infoText"), Localization::Translate(fmt::format("AgeInfo/{}_Info", culture)));
        expectAllToFit();
        Press("closeButton");
        OpenArmy();
        Press("warriorButton", Reachable("warriorButton").size() - 1, 0);
        expectAllToFit();
        Press("closeButton");
        // The progress must keep step with the loop over the enum: the first universe's last era
        // is left by travelling, and after the last era of the second there is nowhere to go.
        if (culture == SpaceAge)
            _game->Player.TravelToNextUniverse();
        else if (culture != RobotAge)
            _game->Player.EvolveCulture();
    }
}

TEST_F(ErasPopupTest, TheTutorialExplainsFirstAndPointsAtTheEvolutionWhenItCanBePaid)
{
    EnableTutorials();
    _game->Tutorials.StartStep(OpenUniverseInfoPopup);
    OpenEras();
    _game->Tutorials.CompleteStep(OpenUniverseInfoPopup);
    Wait(1);
    Press("introTutorialButton");
    EXPECT_TRUE(_game->Tutorials.IsStepComplete(UniverseInfoPopup1));
    // The second part stays open because the warriors are not trained yet, so the popup may be
    // closed in between.
    EXPECT_FALSE(_game->Tutorials.IsStepComplete(UniverseInfoPopup2));
    Press("closeButton");

    TrainWarriors();
    OpenEras();
    EXPECT_FALSE(CanTap("closeButton"));
    Press("upgradeButton", 0, 4);
    EXPECT_EQ(Culture(), FarmAge);
    EXPECT_TRUE(_game->Tutorials.IsStepComplete(UniverseInfoPopup2));
    EXPECT_TRUE(CanTap("closeButton"));
}

TEST_F(ErasPopupTest, ATutorialResumedAfterTheFirstEvolutionDoesNotWaitForItsHiddenButton)
{
    Evolve(1);
    TrainWarriors();
    EnableTutorials();
    OpenEras();
    // The evolution this step points at has already happened. Opening the popup completes the step
    // without evolving again, though warriors and coins would allow it.
    EXPECT_TRUE(_game->Tutorials.IsStepComplete(UniverseInfoPopup2));
    EXPECT_TRUE(CanTap("closeButton"));
    EXPECT_EQ(Culture(), FarmAge);
}

} // namespace
} // namespace zembrolt
