#include "battle/resources/BattleResourcesData.h"
#include "battle/runtime/EnemyBattleDataManager.h"
#include "battle/runtime/PlayerBattleDataManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "core/currency/CurrenciesData.h"
#include "engine/localization/Localization.h"
#include "support/GameTest.h"
#include "ui/tutorials/TutorialDataManager.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum TutorialsStepName;
using enum WarriorType;
using testing::Contains;
using testing::IsEmpty;

constexpr int StepCost = 10;
constexpr int Riches = 100'000'000;

class UpgradesTest : public GameTest {
protected:
    UpgradesTest() { SeedPref("PrivacyPolicy", ""); }

    void SeedCoins(int coins)
    {
        const CurrenciesDataSaveFormat balances{
            {{CurrencyType::SoftCurrency, coins, coins}, {CurrencyType::HardCurrency, 0, 0}}};
        SeedRecord("CurrenciesDataManager", ToJson(balances));
    }

    void SeedWave(int waveIndex) { SeedRecord("EnemyBattleDataManager", ToJson(EnemyBattleDataSaveFormat{waveIndex})); }

    void SeedStepsBefore(std::optional<TutorialsStepName> firstOpenStep)
    {
        TutorialDataSaveFormat tutorials;
        for (const TutorialsStepName step : EnumMembers<TutorialsStepName>()) {
            if (!firstOpenStep || step < *firstOpenStep)
                tutorials.CompletedSteps.emplace_back(EnumName(step));
        }
        SeedRecord("TutorialDataManager", ToJson(tutorials));
    }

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
        SeedRecord("PlayerBattleDataManager", ToJson(PlayerDataSaveFormat{UniverseType::UniverseN1, culture}));
    }

    void WaitForHint(const std::string& key)
    {
        const auto isShowing = [&] {
            const std::string hint = Localization::Translate("TutorialHints/" + key);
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

    void WinBattle()
    {
        for (int second = 0; second < 180 && !Game().IsPopupShowing("BattleCompletePopup"); ++second) {
            Game().Tap("warriorCard");
            Wait(1);
        }
        Tap("collectCoinsButton");
    }

    void ClosePopup()
    {
        Tap("closeButton");
        WaitForNoPopup();
    }

    std::vector<std::string> CompletedSteps()
    {
        return StoredRecord("TutorialDataManager").As<TutorialDataSaveFormat>().CompletedSteps;
    }

    CultureType StoredCulture()
    {
        return StoredRecord("PlayerBattleDataManager").As<PlayerDataSaveFormat>().CultureType;
    }

    BattleResourcesData StoredArmy()
    {
        return BattleResourcesData(StoredRecord("BattleResourcesDataManager").As<BattleResourcesDataSaveFormat>());
    }
};

class WholeTutorialTest : public UpgradesTest, public testing::WithParamInterface<const char*> {};

TEST_P(WholeTutorialTest, AllNineStepsLeadToTheFirstEvolution)
{
    _options.Locale = GetParam();
    SeedArmy(StoneAge, {0});
    SeedCoins(Riches);
    Start();
    FollowHint("Intro_BattleStart", "startBattleButton");
    FollowHint("BattlefieldIntro_1", "introTutorialButton");
    FollowHint("BattlefieldIntro_2", "introTutorialButton");
    FollowHint("WarriorGenerate", "warriorCard");
    WinBattle();

    FollowHint("OpenResourcesPopup", "resourcesButton");
    for (const char* const key : {"ResourcesPopup1_a", "ResourcesPopup1_b", "ResourcesPopup1_c"})
        FollowHint(key, "introTutorialButton");
    FollowHint("ResourcesPopup2_a", "warriorUpgradeButton");
    FollowHint("ResourcesPopup2_b", "warriorAddButton");
    ClosePopup();
    EXPECT_TRUE(StoredArmy().IsSelected(Archer, StoneAge));

    Quit();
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
    EXPECT_THAT(CompletedSteps(), testing::SizeIs(EnumMembers<TutorialsStepName>().size()));
    Tap("resourcesButton");
    Tap("warriorUpgradeButton");
    EXPECT_TRUE(StoredArmy().GetWarriorData(Archer, FarmAge));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, WholeTutorialTest, testing::Values("en_US", "es_ES", "ru_RU"));

TEST_F(UpgradesTest, TheUpgradeLessonResumesAfterAKillWithoutTheCoinsToFinishIt)
{
    SeedArmy(StoneAge, {0});
    SeedCoins(3 * StepCost);
    SeedWave(1);
    SeedStepsBefore(ResourcesPopup2);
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
    SeedArmy(StoneAge, {0});
    SeedCoins(StepCost - 1);
    SeedWave(1);
    SeedStepsBefore(ResourcesPopup2);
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
    SeedCoins(Riches);
    SeedWave(5);
    SeedStepsBefore(UniverseInfoPopup2);
    Start();
    Tap("universeInfoButton");
    FollowHint("UniverseInfoPopup2", "upgradeButton");
    ASSERT_EQ(StoredCulture(), StoneAge);
    Quit();
    EXPECT_EQ(StoredCulture(), FarmAge);

    SeedArmy(FarmAge, {3, 3, 3});
    SeedStepsBefore(UniverseInfoPopup2);
    Start();
    Tap("universeInfoButton");
    ClosePopup();
    EXPECT_THAT(CompletedSteps(), Contains("UniverseInfoPopup2"));
    EXPECT_EQ(StoredCulture(), FarmAge);
}

TEST_F(UpgradesTest, ADragMovesTheStripWithoutEvolvingAndATravellerFightsOn)
{
    SeedArmy(ModernAge, {3, 3, 3});
    SeedCoins(Riches);
    SeedWave(5);
    SeedStepsBefore(std::nullopt);
    Start();
    Tap("universeInfoButton");
    const Vec2 before = WaitForButton("upgradeButton");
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
