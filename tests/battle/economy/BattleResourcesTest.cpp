#include "battle/economy/EconomyTest.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Device.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum WarriorType;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string Record = "BattleResourcesDataManager";

/// The text with the first `from` in it changed to `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    return text.replace(text.find(from), from.size(), to);
}

class BattleResourcesTest : public EconomyTest {
protected:
    BattleResourcesTest() { SetCoins(1000); }

    BattleResourcesManager& Resources() { return _game->Resources; }
    IBattleResourcesData& Data() { return Resources().DataManager().Data(); }

    /// -1 for a locked warrior.
    int StageOf(WarriorType warrior, CultureType culture)
    {
        IWarriorResourceData* const record = Data().GetWarriorData(warrior, culture);
        return record ? record->UpgradingStageData.UpgradingStage : -1;
    }

    void Buy(int steps, WarriorType warrior, CultureType culture)
    {
        for (int i = 0; i < steps; ++i)
            Resources().SetWarriorNextLevel(warrior, culture);
    }
};

TEST_F(BattleResourcesTest, ANewPlayerHasOneSwordsmanStoredInTheLastingForm)
{
    EXPECT_EQ(Stored(Record), R"({"EnergyLimitation":8,"WarriorResourcesData":[{"BattlefieldWarriorData":)" +
                                  ToJson(_warriors.Universes[0].WarriorsData[0]) +
                                  R"(,"UpgradingStageData":{"UpgradingStageCost":)" + ToJson(4.0f) +
                                  R"(,"UpgradingStage":0}}],"SelectedWarriors":[{"UniverseType":0,"WarriorUnitType":0,)"
                                  R"("CultureType":0,"IsAllie":true}],"EnergyPerSecondData":{"Key":"0.2","Value":"6"},)"
                                  R"("CastleHealthData":{"Key":"10","Value":"6"}})");
}

TEST_F(BattleResourcesTest, ThreeStepsStrengthenAndUnlockAndTheFourthLevelsUp)
{
    std::vector<WarriorType> unlocked;
    Keep(Resources().DataManager().OnNewWarriorUnlocked().Subscribe(
        [&](WarriorUnitData unit) { unlocked.push_back(unit.WarriorType); }));
    Buy(3, Swordsman, StoneAge);
    EXPECT_EQ(Coins(), 988);
    EXPECT_EQ(Data().GetWarriorData(Swordsman, StoneAge)->BattlefieldWarriorData.WarriorElementData.AttributesData,
              (PersonalAttributesData{28, 19, 14, 1, 1, 0}));
    Buy(3, Archer, StoneAge);
    EXPECT_FALSE(Resources().IsAllWarriorsUpgraded());
    Buy(3, Guardian, StoneAge);
    EXPECT_TRUE(Resources().IsAllWarriorsUpgraded());
    EXPECT_EQ(Resources().UpgradedWarriorsRatio(StoneAge), 1);

    Buy(1, Swordsman, StoneAge);
    EXPECT_THAT(unlocked, ElementsAre(Archer, Guardian, Swordsman));
    EXPECT_EQ(TimesPlayed(SfxText::UnitLevelUp), 1);
    Buy(3, Swordsman, FarmAge);
    Restart();
    EXPECT_EQ(StageOf(Swordsman, StoneAge), 4);
    EXPECT_EQ(StageOf(Swordsman, FarmAge), 3);
    EXPECT_EQ(StageOf(Archer, FarmAge), -1);
    EXPECT_EQ(Data().SelectedWarriors.size(), 1u);
}

TEST_F(BattleResourcesTest, ARefusedOrImpossibleStepChangesNothing)
{
    const std::string before = Stored(Record);
    Buy(1, Archer, StoneAge);
    EXPECT_EQ(_log.TakeErrors("SetWarriorNextLevel StoneAge Archer data in WarriorResourcesData doesn't exist"), 1);
    EXPECT_EQ(Coins(), 1000);
    SetCoins(3);
    Buy(1, Swordsman, StoneAge);
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateCastleHealth();
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Stored(Record), before);
}

TEST_F(BattleResourcesTest, TheLastCulturesTopStageIsSavedAndTakesNoPayment)
{
    // The player is ahead of the warriors, which must still be able to catch up.
    RestartWith("PlayerBattleDataManager", R"({"UniverseType":0,"CultureType":5})");
    for (const CultureType culture : {StoneAge, FarmAge, SpartanAge, Renaissance, ModernAge})
        Buy(4, Swordsman, culture);
    const Currency coins = Coins();
    Buy(3, Swordsman, SpaceAge);
    Restart();
    EXPECT_EQ(StageOf(Swordsman, SpaceAge), 4);
    Buy(1, Swordsman, SpaceAge);
    Buy(1, Swordsman, StoneAge);
    EXPECT_EQ(Coins(), coins - 3 * 6);
}

TEST_F(BattleResourcesTest, EnergyAndCastleStepsGrowDearerAndANewCultureReplacesThem)
{
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateEnergyPerSecond();
    Resources().UpdateCastleHealth();
    EXPECT_EQ(Data().EnergyPerSecondData, (UpgradableValue{0.26f, 10}));
    EXPECT_EQ(Data().CastleHealthData, (UpgradableValue{12.5f, 8}));
    EXPECT_EQ(Coins(), 980);

    _game->Player.EvolveCulture();
    EXPECT_FLOAT_EQ(Resources().GeneratingTimer(), 1 / 0.3f);
    EXPECT_EQ(Data().CastleHealthData, (UpgradableValue{101, 7}));
    EXPECT_EQ(Data().EnergyLimitation, 10);

    _game->Player.TravelToNextUniverse();
    Resources().UpdateEnergyPerSecond();
    EXPECT_FLOAT_EQ(Data().EnergyPerSecondData.NextCost, 8.06f);
    Resources().UpdateEnergyPerSecond();
    EXPECT_FLOAT_EQ(Data().EnergyPerSecondData.NextCost, 10.08f);

    RestartWith(Record, StoredWith(Record, R"("0.36")", R"("0.99")"));
    Resources().UpdateEnergyPerSecond();
    EXPECT_EQ(Data().EnergyPerSecondData.Value, 1);
}

TEST_F(BattleResourcesTest, TheSquadHasNoDoublesAndIsNeverEmpty)
{
    Buy(3, Swordsman, StoneAge);
    IBattleResourcesDataManager& squad = Resources().DataManager();
    squad.AddSelectedType(UniverseType::UniverseN1, StoneAge, Archer);
    squad.AddSelectedType(UniverseType::UniverseN1, StoneAge, Archer);
    squad.RemoveSelectedType(StoneAge, Swordsman);
    squad.RemoveSelectedType(StoneAge, Archer);
    Restart();
    EXPECT_THAT(Data().SelectedWarriors,
                ElementsAre(WarriorUnitData{UniverseType::UniverseN1, StoneAge, Archer, true}));

    // The second journey, after the player's record was lost, finds its swordsman unlocked already.
    for (int journey = 0; journey < 2; ++journey) {
        _game->Player.TravelToNextUniverse();
        RestartWith("PlayerBattleDataManager", "");
        EXPECT_THAT(Data().SelectedWarriors,
                    ElementsAre(WarriorUnitData{UniverseType::UniverseN2, NeolithicAge, Swordsman, true}));
        EXPECT_EQ(StageOf(Swordsman, StoneAge), 3);
    }
}

TEST_F(BattleResourcesTest, PairsAreWrittenWithAPointAndReadWithEitherSeparator)
{
    Device::Start("ru_RU", true);
    RestartWith(Record, StoredWith(Record, R"({"Key":"0.2","Value":"6"})", R"({"Key":"0,35","Value":"8,06"})"));
    Resources().UpdateCastleHealth();
    EXPECT_THAT(Stored(Record), HasSubstr(R"({"Key":"0.35","Value":"8.06"},"CastleHealthData":{"Key":"12.5")"));
    Restart();
    EXPECT_EQ(Data().EnergyPerSecondData, (UpgradableValue{0.35f, 8.06f}));
}

TEST_F(BattleResourcesTest, EnergyIsSpentOnlyWhenThereIsEnough)
{
    EXPECT_FALSE(Resources().TryDecreaseEnergy(0));
    Resources().IncreaseEnergy(9);
    EXPECT_FALSE(Resources().TryDecreaseEnergy(10));
    EXPECT_TRUE(Resources().TryDecreaseEnergy(9));
    EXPECT_EQ(Resources().EnergyCount().Value(), 0);
}

TEST_F(BattleResourcesTest, ThePopupsOpenUpWithWinsOrTheirTutorialSteps)
{
    _game->Enemy.OnBattleComplete(false);
    EXPECT_FALSE(Resources().IsResourcesPopupAvailable());
    for (const bool isAvailable : {false, false, true}) {
        _game->Enemy.OnBattleComplete(true);
        EXPECT_TRUE(Resources().IsResourcesPopupAvailable());
        EXPECT_EQ(Resources().IsUniverseInfoPopupAvailable(), isAvailable);
    }
    RestartWith("EnemyBattleDataManager", "");
    _game->TutorialData.AddCompletedTutorialStep(TutorialsStepName::OpenUniverseInfoPopup);
    EXPECT_TRUE(Resources().IsUniverseInfoPopupAvailable());
    EXPECT_FALSE(Resources().IsResourcesPopupAvailable());
}

TEST_F(BattleResourcesTest, ARecordThatDoesNotReadGivesWayToANewPlayers)
{
    const std::tuple<std::string, const char*, const char*> damages[] = {
        {"PlayerBattleDataManager", R"("CultureType":0)", R"("CultureType":true)"},
        {Record, R"("SelectedWarriors":)", R"("SelectedWarriors":7,"Unread":)"},
    };
    for (const auto& [record, from, to] : damages) {
        SCOPED_TRACE(to);
        const std::string sound = Stored(record);
        const std::string damaged = StoredWith(record, from, to);
        RestartWith(record, damaged);
        EXPECT_EQ(_log.TakeErrors(""), 1);
        EXPECT_EQ(Prefs::GetString(record + "Damaged"), damaged);
        EXPECT_EQ(_game->Player.CurrentCulture(), StoneAge);
        EXPECT_EQ(Data().SelectedWarriors.size(), 1u);
        EXPECT_FLOAT_EQ(Resources().GeneratingTimer(), 5);
        RestartWith(record, sound);
    }
}

TEST_F(BattleResourcesTest, OneBadValueOrSquadMemberCostsOnlyItself)
{
    Buy(3, Swordsman, StoneAge);
    Resources().DataManager().AddSelectedType(UniverseType::UniverseN1, StoneAge, Archer);
    Resources().UpdateEnergyPerSecond();
    _game->Enemy.OnBattleComplete(true);
    const std::string upgraded = ToJson(Data().GetWarriorData(Swordsman, StoneAge)->BattlefieldWarriorData);
    const std::string archer = R"(,{"UniverseType":0,"WarriorUnitType":1,"CultureType":0,"IsAllie":true})";
    const auto current = [&](const std::string& record) {
        if (record == "PlayerBattleDataManager")
            return ToJson(PlayerDataSaveFormat(_game->Player.PlayerBattleDataManager().Data()));
        return ToJson(BattleResourcesDataSaveFormat(Data()));
    };

    struct Damage {
        std::string Record;
        std::string From;
        std::string To;
        std::string Mended;
        const char* Change;
    };
    const Damage damages[] = {
        {"PlayerBattleDataManager", R"("CultureType":0)", R"("CultureType":6)", R"("CultureType":0)",
         "the culture NeolithicAge, which is not of UniverseN1, became StoneAge"},
        {"PlayerBattleDataManager", R"("UniverseType":0)", R"("UniverseType":2)", R"("UniverseType":0)",
         "the universe UniverseN3, which has no cultures, became UniverseN1 of StoneAge"},
        {Record, archer, R"(,{"UniverseType":0,"WarriorUnitType":2,"CultureType":0,"IsAllie":true})", "",
         "dropped the squad's StoneAge Guardian, which the player has not unlocked"},
        {Record, archer, R"(,{"UniverseType":0,"WarriorUnitType":1,"CultureType":0,"IsAllie":false})", "",
         "dropped the squad's StoneAge Archer, which the player has not unlocked"},
        {Record, archer, R"(,{"UniverseType":1,"WarriorUnitType":1,"CultureType":0,"IsAllie":true})", "",
         "dropped the squad's StoneAge Archer, whose culture is not of UniverseN2"},
        {Record, R"("UpgradingStage":3)", R"("UpgradingStage":5)", R"("UpgradingStage":4)",
         "the stage of the StoneAge Swordsman 5 became 4"},
        {Record, R"("UpgradingStage":0)", R"("UpgradingStage":-1)", R"("UpgradingStage":0)",
         "the stage of the StoneAge Archer -1 became 0"},
        {Record, R"("UpgradingStageCost":4)", R"("UpgradingStageCost":-4)", R"("UpgradingStageCost":4)",
         "the price of a step of the StoneAge Swordsman, -4, became 4"},
        {Record, upgraded, Replaced(upgraded, R"("Defence":)", R"("Defence":3.4e38,"Unread":)"),
         ToJson(_warriors.Universes[0].WarriorsData[0]),
         "the figures of the StoneAge Swordsman, which cannot fight, became those of the table"},
        // Each part of a pair on its own, as it was on entering the culture.
        {Record, R"({"Key":"0.23")", R"({"Key":"nan")", R"({"Key":"0.2")", "the energy rate nan became 0.2"},
        {Record, R"("CastleHealthData":{"Key":"10","Value":"6")", R"("CastleHealthData":{"Key":"10","Value":"-6")",
         R"("CastleHealthData":{"Key":"10","Value":"6")", "the price of the next castle health -6 became 6"},
        {Record, R"("EnergyLimitation":8)", R"("EnergyLimitation":0)", R"("EnergyLimitation":8)",
         "the energy limit 0 became 8"},
    };
    for (const auto& [record, from, to, mended, change] : damages) {
        SCOPED_TRACE(to);
        const std::string sound = Stored(record);
        ASSERT_THAT(sound, HasSubstr(from));
        const auto with = [&](const std::string& text) { return Replaced(sound, from, text); };
        RestartWith(record, with(to));
        EXPECT_EQ(_log.TakeWarnings(change), 1);
        EXPECT_EQ(current(record), with(mended));
        EXPECT_EQ(Prefs::GetString(record + "Damaged"), with(to));
        RestartWith(record, sound);
    }

    // The game can stop between emptying the squad and choosing anew; the start chooses the first Swordsman again.
    RestartWith(Record, StoredWith(Record, R"("SelectedWarriors":[)", R"("SelectedWarriors":[],"Unread":[)"));
    EXPECT_THAT(Data().SelectedWarriors,
                ElementsAre(WarriorUnitData{UniverseType::UniverseN1, StoneAge, Swordsman, true}));
    EXPECT_EQ(StageOf(Swordsman, StoneAge), 3);
    EXPECT_EQ(StageOf(Archer, StoneAge), 0);
}

TEST_F(BattleResourcesTest, TheGamesOwnTablesLoad)
{
    EXPECT_EQ(CultureUpgradeDataContainer::Load().GetAssetsData(RobotAge).View.Path(), "castles/robot_age");
    EXPECT_GT(UserProgressServerData::Load().MaxLevel(), 2);
}

} // namespace

} // namespace zembrolt
