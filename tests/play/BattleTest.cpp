#include "core/currency/CurrenciesData.h"
#include "core/utils/FindRow.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"

namespace zembrolt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class BattleTest : public GameTest {
protected:
    static constexpr double BattleLimit = 180;

    void StartNewPlayer()
    {
        Start();
        Tap("agreeButton");
    }

    void StartVeteran()
    {
        SeedRecord("TutorialDataManager", R"({"CompletedSteps":["Intro","BattlefieldIntro","WarriorGenerate",
            "OpenResourcesPopup","ResourcesPopup1","ResourcesPopup2","OpenUniverseInfoPopup","UniverseInfoPopup1",
            "UniverseInfoPopup2"]})");
        StartNewPlayer();
    }

    void ReadTheIntro()
    {
        Tap("introTutorialButton");
        Tap("introTutorialButton");
    }

    /// Fields a warrior whenever a card lights up.
    void FightUntil(std::string_view awaited, const std::function<bool()>& condition)
    {
        const auto tapAndAsk = [&] {
            Game().Tap("warriorCard");
            return condition();
        };
        WaitUntil(awaited, tapAndAsk, BattleLimit);
    }

    void Fight()
    {
        FightUntil("the result", [&] { return Game().IsPopupShowing("BattleCompletePopup"); });
    }

    /// Returns the coins that the popup promised.
    int Collect()
    {
        WaitForButton("collectCoinsButton", BattleLimit);
        const int coins = std::stoi(Scene::Root().Require<Text>("collectedCoinsAmount")->GetText());
        Tap("collectCoinsButton");
        WaitForNoPopup();
        return coins;
    }

    std::string EnemyRecord() { return StoredRecord("EnemyBattleDataManager").Dump(); }

    std::vector<std::string> CompletedSteps()
    {
        return StoredRecord("TutorialDataManager").Get<std::vector<std::string>>("CompletedSteps");
    }

    int StoredCoins()
    {
        const auto items = StoredRecord("CurrenciesDataManager").As<CurrenciesDataSaveFormat>().CurrencyDataItems;
        return FindRow(items, &CurrencyDataItemSaveFormat::ProgressType, CurrencyType::SoftCurrency)
            ->Currency.ToClampedInt();
    }
};

TEST_F(BattleTest, ANewPlayerIsLedThroughTheFirstBattleToAWin)
{
    StartNewPlayer();
    WaitForButton("startBattleButton");
    const int coinsBefore = StoredCoins();
    Wait(1);
    EXPECT_TRUE(Shows("start the battle"));
    Tap("startBattleButton");
    ReadTheIntro();

    Wait(30);
    EXPECT_EQ(Game().Units().Enemy, 0) << "The enemy waits for the lesson";
    Tap("warriorCard");
    EXPECT_EQ(Game().Units().Ally, 1);
    Fight();
    const int coins = Collect();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(Game().Units().Ally, 0);
    Wait(3);
    EXPECT_TRUE(Shows("Open your army"));

    Restart();
    WaitForButton("resourcesButton");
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
    Collect();
    EXPECT_EQ(StoredRecord("EnemyBattleDataManager").Get<int>("WaveIndex"), 1);
}

TEST_F(BattleTest, AnUndefendedCastleFallsRightAfterAWin)
{
    StartVeteran();
    Tap("startBattleButton");
    Fight();
    Collect();

    // What is left of the beaten wave's counts must not win this battle too.
    Tap("startBattleButton");
    EXPECT_EQ(Collect(), 0);
    EXPECT_EQ(Game().Units().Enemy, 0);

    Restart();
    WaitForButton("startBattleButton");
    EXPECT_EQ(EnemyRecord(), R"({"WaveIndex":1,"WaveDifficulty":1,"PlayerDefeatsCount":1,"PlayerWinCount":0})");
}

TEST_F(BattleTest, AQuitIsALossThatPaysForTheKillsSoFar)
{
    StartVeteran();
    WaitForButton("startBattleButton");
    const int coinsBefore = StoredCoins();
    Tap("startBattleButton");
    int enemies = 0;
    FightUntil("a kill", [&] { return std::exchange(enemies, Game().Units().Enemy) > Game().Units().Enemy; });
    Tap("pauseButton");
    Tap("quitBattleButton");
    const int coins = Collect();
    EXPECT_GT(coins, 0);

    Wait(30);
    EXPECT_EQ(Game().Units().Ally + Game().Units().Enemy, 0);
    Restart();
    WaitForButton("startBattleButton");
    EXPECT_EQ(EnemyRecord(), R"({"WaveIndex":0,"WaveDifficulty":0,"PlayerDefeatsCount":1,"PlayerWinCount":0})");
    EXPECT_EQ(StoredCoins(), coinsBefore + coins);
}

TEST_F(BattleTest, AQuitBetweenTwoLessonsLeavesTheRestForTheNextBattle)
{
    StartNewPlayer();
    Tap("startBattleButton");
    Tap("introTutorialButton");
    Game().Tap(WaitForButton("introTutorialButton"));
    WaitUntil(
        "the gap between the lessons", [&] { return CanTap("pauseButton"); }, 2);
    Game().Tap("pauseButton");
    Tap("quitBattleButton");
    Collect();
    Wait(15);
    EXPECT_EQ(Game().Units().Enemy, 0);
    EXPECT_THAT(CompletedSteps(), testing::Not(Contains("WarriorGenerate")));

    Tap("startBattleButton");
    Wait(1);
    EXPECT_TRUE(Shows("Tap the card"));
    Fight();
    Collect();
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
    EXPECT_THAT(CompletedSteps(), ElementsAre("Intro", "BattlefieldIntro", "WarriorGenerate"));
}

TEST_F(BattleTest, TheThirdWinLeadsToTheEras)
{
    SeedRecord("TutorialDataManager", R"({"CompletedSteps":["Intro","BattlefieldIntro","WarriorGenerate"]})");
    SeedRecord("EnemyBattleDataManager", R"({"WaveIndex":3})");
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
