/*
 * Plays the tutorial lessons, the warrior upgrades and the step from one culture to the next
 * through the real buttons. SeedArmy, SeedBalances, SeedWave and SeedLessonsBefore put a player at
 * a chosen point and have to run while no game is up, before Start reads the records. The tests
 * then follow the hints and compare what is stored with what the player did, often across a Quit
 * or a Kill.
 */
#include "battle/resources/BattleResourcesData.h"
#include "battle/runtime/PlayerBattleDataManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "engine/localization/Localization.h"
#include "play/PlayTest.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum TutorialsStepName;
using enum WarriorType;
using testing::Contains;
using testing::IsEmpty;

// The price of one upgrade in every seeded army. The tests on scarce coins count in it: 3 *
// StepCost is 30 and StepCost - 1 is 9, one coin short.
constexpr int StepCost = 10;
constexpr int Riches = 100'000'000;

class UpgradesTest : public PlayTest {
protected:
    UpgradesTest() { SeedPrivacyAgreed(); }

    /// Puts the player in that culture with its warriors at those stages, swordsman first. They win any early battle.
    void SeedArmy(CultureType culture, const std::vector<int>& stages)
    {
        const WarriorElementData champion{{10'000, 0, 10'000, 4, 2, 0}, {1, 1, 0, 2}};
        BattleResourcesData army;
        army.EnergyPerSecondData.Value = 0.9f;
        army.CastleHealthData.Value = 10'000;
        army.SelectedWarriors = {{UniverseType::UniverseN1, culture, Swordsman, true}};
        if (culture != StoneAge)
            army.WarriorResourcesData.push_back({{StoneAge, Swordsman, champion}, {StepCost, 4}});
        for (std::size_t i = 0; i < stages.size(); ++i)
            army.WarriorResourcesData.push_back(
                {{culture, BattleTypeUtil::WarriorTypes[i], champion}, {StepCost, stages[i]}});
        SeedRecord("BattleResourcesDataManager", ToJson(BattleResourcesDataSaveFormat(army)));
        // Both records have to name the same culture, since one holds the army and the other the
        // player's place.
        SeedRecord("PlayerBattleDataManager", ToJson(PlayerDataSaveFormat{UniverseType::UniverseN1, culture}));
    }

    void WaitForHint(const std::string& key)
    {
        const auto isShowing = [&] {
            const std::string hint = Localization::Translate("TutorialHints/" + key);
            // Compares only the text before the first sprite tag. A hint without a tag is compared
            // whole, because find then returns npos and substr takes everything.
            return Shows(hint.substr(0, hint.find("<sprite")));
        };
        WaitUntil("the hint " + key, isShowing);
        Wait(1.5);
        EXPECT_THAT(Game().TakeLook().Overflows, IsEmpty()) << key;
    }

    void FollowHint(const std::string& key, std::string_view button)
    {
        WaitForHint(key);
        Tap(button);
    }

    void ClosePopup()
    {
        Tap("closeButton");
        WaitForNoPopup();
    }

    CultureType StoredCulture()
    {
        // Throws if the record holds no culture, which fails the test instead of comparing a
        // made-up value.
        return StoredRecord("PlayerBattleDataManager").As<PlayerDataSaveFormat>().CultureType.value();
    }
};

class WholeTutorialTest : public UpgradesTest, public testing::WithParamInterface<const char*> {};

TEST_P(WholeTutorialTest, AllNineStepsLeadToTheFirstEvolution)
{
    _options.Locale = GetParam();
    // A single swordsman at stage 0; the archer has to be won in the lesson itself.
    SeedArmy(StoneAge, {0});
    SeedBalances(Riches);
    Start();
    FollowHint("Intro_BattleStart", "startBattleButton");
    FollowHint("BattlefieldIntro_1", "introTutorialButton");
    FollowHint("BattlefieldIntro_2", "introTutorialButton");
    FollowHint("WarriorGenerate", "warriorCard");
    Fight();
    CollectCoins();

    FollowHint("OpenResourcesPopup", "resourcesButton");
    for (const char* const key : {"ResourcesPopup1_a", "ResourcesPopup1_b", "ResourcesPopup1_c"})
        FollowHint(key, "introTutorialButton");
    FollowHint("ResourcesPopup2_a", "warriorUpgradeButton");
    FollowHint("ResourcesPopup2_b", "warriorAddButton");
    ClosePopup();
    EXPECT_TRUE(StoredArmy().IsSelected(Archer, StoneAge));

    Quit();
    // The wave is changed between two runs because the game reads it at its start. The universe
    // lesson is then the next to appear.
    SeedWave(3);
    Start();
    FollowHint("OpenUniverseInfoPopup", "universeInfoButton");
    FollowHint("UniverseInfoPopup1", "introTutorialButton");
    ClosePopup();

    Tap("resourcesButton");
    for (int step = 0; step < 6; ++step)
        Tap("warriorUpgradeButton");
    EXPECT_THAT(Game().TakeLook().Overflows, IsEmpty());
    ClosePopup();
    Tap("universeInfoButton");
    FollowHint("UniverseInfoPopup2", "upgradeButton");
    ClosePopup();

    EXPECT_EQ(StoredCulture(), FarmAge);
    // Counts against the enum, so a step added there fails this test until the tutorial completes
    // it too.
    EXPECT_THAT(CompletedSteps(), testing::SizeIs(EnumMembers<TutorialsStepName>().size()));
    Tap("resourcesButton");
    Tap("warriorUpgradeButton");
    EXPECT_TRUE(StoredArmy().GetWarriorData(Archer, FarmAge));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, WholeTutorialTest, testing::Values("en_US", "es_ES", "ru_RU"));

// After the kill the lesson goes on with its second hint instead of repeating the first, and the
// archer can still be added.
TEST_F(UpgradesTest, TheUpgradeLessonResumesAfterAKillWithoutTheCoinsToFinishIt)
{
    SeedArmy(StoneAge, {0});
    SeedBalances(3 * StepCost);
    SeedWave(1);
    SeedLessonsBefore(ResourcesPopup2);
    Start();
    Tap("resourcesButton");
    WaitForHint("ResourcesPopup2_a");
    Kill();

    Start();
    Tap("resourcesButton");
    FollowHint("ResourcesPopup2_b", "warriorAddButton");
    ClosePopup();
    EXPECT_THAT(CompletedSteps(), Contains("ResourcesPopup2"));
    EXPECT_TRUE(StoredArmy().IsSelected(Archer, StoneAge));
}

TEST_F(UpgradesTest, APennilessPlayerGetsPastTheUpgradeLesson)
{
    // With 9 coins against a price of 10 the upgrade cannot be bought, so the lesson has to let
    // the player out through acceptButton. The battle afterwards shows that nothing keeps blocking
    // the screen.
    SeedArmy(StoneAge, {0});
    SeedBalances(StepCost - 1);
    SeedWave(1);
    SeedLessonsBefore(ResourcesPopup2);
    Start();
    Tap("resourcesButton");
    Tap("acceptButton");
    ClosePopup();
    EXPECT_THAT(CompletedSteps(), Contains("ResourcesPopup2"));
    Tap("startBattleButton");
    WaitForButton("warriorCard");
}

TEST_F(UpgradesTest, AQuitRightAfterPayingKeepsTheEvolutionAndItsLessonDoesNotComeBackToHang)
{
    SeedArmy(StoneAge, {3, 3, 3});
    SeedBalances(Riches);
    SeedWave(5);
    SeedLessonsBefore(UniverseInfoPopup2);
    Start();
    Tap("universeInfoButton");
    FollowHint("UniverseInfoPopup2", "upgradeButton");
    // The tap has paid but the evolution is not stored yet. Were it stored already, the Quit below
    // would prove nothing, so the test stops here in that case.
    ASSERT_EQ(StoredCulture(), StoneAge);
    Quit();
    EXPECT_EQ(StoredCulture(), FarmAge);

    SeedArmy(FarmAge, {3, 3, 3});
    // Marks the lesson as open again although the player has already evolved. It has to complete
    // without a second evolution, and the culture stays FarmAge.
    SeedLessonsBefore(UniverseInfoPopup2);
    Start();
    Tap("universeInfoButton");
    ClosePopup();
    EXPECT_THAT(CompletedSteps(), Contains("UniverseInfoPopup2"));
    EXPECT_EQ(StoredCulture(), FarmAge);
}

TEST_F(UpgradesTest, ADragMovesTheStripWithoutEvolvingAndATravellerFightsOn)
{
    SeedArmy(ModernAge, {3, 3, 3});
    SeedBalances(Riches);
    SeedWave(5);
    SeedLessonsBefore(std::nullopt);
    Start();
    Tap("universeInfoButton");
    const Vec2 before = WaitForButton("upgradeButton");
    // The drag begins on the button itself, so it would evolve the player if the release counted
    // as a tap.
    Game().Drag(before, before + Vec2(60, 0));
    Wait(4);
    EXPECT_EQ(StoredCulture(), ModernAge);
    EXPECT_NE(Game().FindButton("upgradeButton"), before);
    ClosePopup();

    Quit();
    SeedArmy(SpaceAge, {4, 4, 4});
    Start();
    Tap("universeInfoButton");
    Tap("travelButton");
    WaitForNoPopup();
    // From the Space Age the journey leads to another culture, whose swordsman has to be listed
    // and able to fight without any further seed.
    EXPECT_EQ(StoredCulture(), NeolithicAge);

    Tap("resourcesButton");
    WaitForButton("closeButton");
    EXPECT_TRUE(Shows("Neolithic Age\nSwordsman"));
    ClosePopup();
    Tap("startBattleButton");
    Tap("warriorCard");
    EXPECT_EQ(Game().Units().Ally, 1);
}

} // namespace
} // namespace zembrolt
