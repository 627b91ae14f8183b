/*
 * Plays battles through the screen: a test seeds records, starts the game, taps buttons by name,
 * and compares unit counts, texts and stored records with what the battle should leave behind.
 * Seeds go in before the start, because the game picks up its records there. A battle runs from
 * startBattleButton through Fight or GiveUp to CollectCoins, whose return value is the pay that
 * the balance checks build on. Several tests restart before they read a record, so that they see
 * what outlives a run.
 */
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "play/PlayTest.h"
#include "shell/startup/GameController.h"
#include "shell/startup/GameManagers.h"

namespace zembrolt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class BattleTest : public PlayTest {
protected:
    void StartNewPlayer()
    {
        Start();
        Tap("agreeButton");
    }

    void StartVeteran()
    {
        SeedLessonsBefore(std::nullopt);
        StartNewPlayer();
    }

    // The intro takes two taps on a button of the same name. A restart after the first tap brings
    // back both, as ARestartInALessonBringsThatLessonBack relies on.
    void ReadTheIntro()
    {
        Tap("introTutorialButton");
        Tap("introTutorialButton");
    }

    // The dump is compared as one string, so a new, missing or reordered field fails the tests as
    // much as a wrong number does.
    std::string EnemyRecord() { return StoredRecord("EnemyBattleDataManager").Dump(); }
    static std::string CastleHealth() { return Scene::Root().Require<Text>("allieCastle/lifeAmount")->GetText(); }
    static float CastleFill() { return Scene::Root().Require<Image>("allieCastle/lifeVisual")->FillAmount(); }
    // Takes the health at the call as the reference and waits for a different text, so call it
    // once the battle has begun and before the first blow lands.
    void WaitForABlow()
    {
        const std::string full = CastleHealth();
        WaitUntil(
            "a blow to the castle", [&] { return CastleHealth() != full; }, BattleLimit);
    }
    Currency StoredCoins() { return StoredBalance(CurrencyType::SoftCurrency); }
};

TEST_F(BattleTest, ANewPlayerIsLedThroughTheFirstBattleToAWin)
{
    StartNewPlayer();
    WaitForButton("startBattleButton");
    const Currency coinsBefore = StoredCoins();
    Wait(1);
    EXPECT_TRUE(Shows("start the battle"));
    Tap("startBattleButton");
    ReadTheIntro();

    // Half a minute without a tap on the card must bring no enemy; the lesson holds the wave back
    // until the warrior is placed.
    Wait(30);
    EXPECT_EQ(Game().Units().Enemy, 0) << "The enemy waits for the lesson";
    Game().Tap(WaitForButton("warriorCard"));
    EXPECT_EQ(Game().Units().Ally, 1) << "in the frame of the tap";
    Fight();
    const int coins = CollectCoins();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(Game().Units().Ally, 0);
    Wait(3);
    EXPECT_TRUE(Shows("Open your army"));

    Restart();
    WaitForButton("resourcesButton");
    // One win moves the wave's index and difficulty from 0 to 1 and counts one win.
    EXPECT_EQ(EnemyRecord(), R"({"WaveIndex":1,"WaveDifficulty":1,"PlayerDefeatsCount":0,"PlayerWinCount":1})");
    EXPECT_THAT(CompletedSteps(), ElementsAre("Intro", "BattlefieldIntro", "WarriorGenerate"));
    EXPECT_EQ(StoredCoins(), coinsBefore + coins);
}

TEST_F(BattleTest, TheFirstBattleIsWonAlsoByAPlayerWhoHurriesThroughTheLessons)
{
    StartNewPlayer();
    Tap("startBattleButton");
    ReadTheIntro();
    Fight();
    CollectCoins();
    EXPECT_EQ(StoredRecord("EnemyBattleDataManager").Get<int>("WaveIndex"), 1);
}

TEST_F(BattleTest, AnUndefendedCastleFallsRightAfterAWin)
{
    StartVeteran();
    Tap("startBattleButton");
    Fight();
    CollectCoins();

    // What is left of the beaten wave's counts must not win this battle too.
    Tap("startBattleButton");
    // No warrior is sent this time, so the castle falls. No kill means no pay, hence exactly 0.
    EXPECT_EQ(CollectCoins(), 0);
    EXPECT_EQ(Game().Units().Enemy, 0);

    Restart();
    WaitForButton("startBattleButton");
    // The defeat keeps the wave reached by the win at 1, but sets the win count back from 1 to 0.
    EXPECT_EQ(EnemyRecord(), R"({"WaveIndex":1,"WaveDifficulty":1,"PlayerDefeatsCount":1,"PlayerWinCount":0})");
}

// A castle that has fallen is the exception: it shows none until the next battle begins.
TEST_F(BattleTest, BetweenBattlesTheCastleShowsTheHealthThatTheNextBattleStartsWith)
{
    // Pays for the first castle upgrade. Health goes from 10 to 30 with it, and to 50 with the
    // second one further down.
    SeedBalances(100);
    StartVeteran();
    WaitForButton("startBattleButton");
    EXPECT_EQ(CastleHealth(), "10");
    Tap("resourcesButton");
    Tap("castleUpgradeButton");
    EXPECT_EQ(CastleHealth(), "30") << "as soon as it is bought";
    Tap("closeButton");
    WaitForNoPopup();

    Tap("startBattleButton");
    // Without a blow first, the health would read 30 after the win even if nothing restored it.
    WaitForABlow();
    Fight();
    EXPECT_EQ(CastleHealth(), "30") << "after a win";
    CollectCoins();
    EXPECT_EQ(CastleHealth(), "30");

    Tap("startBattleButton");
    WaitForPopup("BattleCompletePopup", BattleLimit);
    EXPECT_EQ(CastleHealth(), "0") << "behind the result of its fall";
    EXPECT_EQ(CastleFill(), 0);
    Wait(3);
    EXPECT_EQ(CastleHealth(), "0") << "while the result shows";
    CollectCoins();
    EXPECT_EQ(CastleHealth(), "0") << "after the result";
    EXPECT_EQ(CastleFill(), 0);
    // The upgrade is bought while the castle lies fallen. The text stays at 0 until the next
    // battle begins, and then jumps straight to 50.
    Tap("resourcesButton");
    Tap("castleUpgradeButton");
    Tap("closeButton");
    WaitForNoPopup();
    EXPECT_EQ(CastleHealth(), "0") << "after a purchase for the castle";

    Tap("startBattleButton");
    EXPECT_EQ(CastleHealth(), "50") << "as the next battle begins";
    EXPECT_EQ(CastleFill(), 1);
    WaitForABlow();
    GiveUp();
    Wait(3);
    EXPECT_EQ(CastleHealth(), "50") << "while the enemy goes on striking behind the result";
    CollectCoins();
    EXPECT_EQ(CastleHealth(), "50");
}

TEST_F(BattleTest, AQuitIsALossThatPaysForTheKillsSoFar)
{
    StartVeteran();
    WaitForButton("startBattleButton");
    const Currency coinsBefore = StoredCoins();
    Tap("startBattleButton");
    int enemies = 0;
    // The exchange stores the present count and yields the one from the check before, so counts of
    // 0, 1, 2, 1 end the fight at the last step. A kill in the same frame as an arrival leaves the
    // count level and goes unnoticed, and the fight runs on to a later one.
    FightUntil("a kill", [&] { return std::exchange(enemies, Game().Units().Enemy) > Game().Units().Enemy; });
    GiveUp();
    const int coins = CollectCoins();
    EXPECT_GT(coins, 0);

    Wait(30);
    EXPECT_EQ(Game().Units().Ally + Game().Units().Enemy, 0);
    Restart();
    WaitForButton("startBattleButton");
    // Unlike a win, a loss leaves the wave at 0, though the kills are still paid.
    EXPECT_EQ(EnemyRecord(), R"({"WaveIndex":0,"WaveDifficulty":0,"PlayerDefeatsCount":1,"PlayerWinCount":0})");
    EXPECT_EQ(StoredCoins(), coinsBefore + coins);
}

TEST_F(BattleTest, AQuitBetweenTwoLessonsLeavesTheRestForTheNextBattle)
{
    StartNewPlayer();
    Tap("startBattleButton");
    Tap("introTutorialButton");
    Game().Tap(WaitForButton("introTutorialButton"));
    // The pause button answers again while the intro's button has gone: that is the short gap
    // before the card lesson, and the quit has to fall into it.
    WaitUntil(
        "the gap between the lessons", [&] { return CanTap("pauseButton") && !CanTap("introTutorialButton"); }, 2);
    Game().Tap("pauseButton");
    Tap("quitBattleButton");
    CollectCoins();
    Wait(15);
    EXPECT_EQ(Game().Units().Enemy, 0);
    EXPECT_THAT(CompletedSteps(), testing::Not(Contains("WarriorGenerate")));

    Tap("startBattleButton");
    Wait(1);
    EXPECT_TRUE(Shows("Tap the card"));
    Fight();
    CollectCoins();
    EXPECT_THAT(CompletedSteps(), Contains("WarriorGenerate"));
}

TEST_F(BattleTest, ARestartInALessonBringsThatLessonBack)
{
    StartNewPlayer();
    Tap("startBattleButton");
    Tap("introTutorialButton");
    Restart();
    Tap("startBattleButton");
    ReadTheIntro();
    WaitForButton("warriorCard");
    Restart();
    Tap("startBattleButton");
    Wait(1);
    EXPECT_TRUE(Shows("Tap the card"));
    Tap("warriorCard");
    WaitUntil("the enemy", [&] { return Game().Units().Enemy > 0; });
    // The list is exact, so a lesson that was shown twice must still be recorded once and in
    // order.
    EXPECT_THAT(CompletedSteps(), ElementsAre("Intro", "BattlefieldIntro", "WarriorGenerate"));
}

TEST_F(BattleTest, TheEnemyComesEvenIfAnotherLessonKeepsTheFirstFromStarting)
{
    SeedLessonsBefore(TutorialsStepName::WarriorGenerate);
    StartNewPlayer();
    WaitForButton("startBattleButton");
    // Managers() gives a const pointer, and starting a step changes the state, hence the cast. The
    // other lesson has to be running before the battle starts.
    const GameManagers& managers = *Scene::Root().GetAll<GameController>().at(0)->Managers();
    const_cast<GameManagers&>(managers).Tutorials.StartStep(TutorialsStepName::ResourcesPopup1);
    Tap("startBattleButton");
    WaitUntil("the enemy", [&] { return Game().Units().Enemy > 0; });
}

TEST_F(BattleTest, ALessonThatTheNextBattleForestallsComesAfterIt)
{
    SeedLessonsBefore(TutorialsStepName::OpenResourcesPopup);
    StartNewPlayer();
    Tap("startBattleButton");
    Fight();
    Game().Tap(WaitForButton("collectCoinsButton"));
    // The condition itself taps, and is true once a tap lands. Trying again at each check starts
    // the battle at the first chance, before the lesson can take the button away.
    WaitUntil("the moment before the lesson", [&] { return Game().Tap("startBattleButton"); });
    Wait(1);
    GiveUp();
    CollectCoins();
    Wait(1);
    EXPECT_FALSE(CanTap("startBattleButton"));
    Tap("resourcesButton");
    WaitForPopup("BattleResourcesPopup");
}

TEST_F(BattleTest, TheThirdWinLeadsToTheEras)
{
    SeedLessonsBefore(TutorialsStepName::OpenResourcesPopup);
    // No battle is fought here; the seeded wave stands for the three wins, as waves count from 0.
    SeedWave(3);
    StartNewPlayer();
    WaitUntil("the hint", [&] { return Shows("Open the eras"); });
    EXPECT_FALSE(CanTap("startBattleButton"));
    Tap("universeInfoButton");
    WaitForPopup("UniverseInfoPopup");
    Wait(1);
    EXPECT_THAT(CompletedSteps(), Contains("OpenUniverseInfoPopup"));
}

} // namespace
} // namespace zembrolt
