#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "support/EngineTest.h"
#include "support/TableFaults.h"

namespace zembrolt {
namespace {

using BattleTypesTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum CultureType;
using enum UniverseType;
using enum WarriorType;

TEST_F(BattleTypesTest, SequencesGoOnToTheirEndAndStayThere)
{
    EXPECT_EQ(BattleTypeUtil::GetNextCultureType(UniverseN1, Renaissance), ModernAge);
    EXPECT_EQ(BattleTypeUtil::GetNextUniverse(UniverseN2), UniverseN3);
    EXPECT_EQ(BattleTypeUtil::GetNextWarriorType(Archer), Guardian);

    EXPECT_EQ(BattleTypeUtil::GetNextCultureType(UniverseN1, SpaceAge), SpaceAge);
    EXPECT_EQ(BattleTypeUtil::GetNextUniverse(UniverseN5), UniverseN5);
    EXPECT_EQ(BattleTypeUtil::GetNextWarriorType(Guardian), Guardian);
    EXPECT_THAT(_log.Lines(LogLevel::Warning),
                testing::ElementsAre("SpaceAge is the last culture type of this universe",
                                     "UniverseN5 is the last universe!", "Guardian is the last warriorType!"));

    EXPECT_TRUE(BattleTypeUtil::IsUniverseLastCulture(UniverseN2, RobotAge));
    EXPECT_FALSE(BattleTypeUtil::IsUniverseLastCulture(UniverseN2, SpaceAge));
    EXPECT_FALSE(BattleTypeUtil::IsUniverseLastCulture(UniverseN3, RobotAge));
}

TEST_F(BattleTypesTest, StrangersAreErrors)
{
    EXPECT_THAT([] { BattleTypeUtil::GetNextCultureType(UniverseN2, SpaceAge); },
                ThrowsMessage<std::invalid_argument>("SpaceAge next type is not declared!"));
    EXPECT_THROW(BattleTypeUtil::GetUniverseCultureTypes(UniverseType{5}), ArgumentOutOfRange);
    EXPECT_EQ(BattleTypeUtil::Parse("Archer"), Archer);
    EXPECT_THAT([] { BattleTypeUtil::Parse("archer"); }, ThrowsMessage<FormatError>("archer is not declared!"));
}

TEST_F(BattleTypesTest, WarriorRecordsKeepTheirStoredForms)
{
    const WarriorUnitData unit{UniverseN2, SamuraiAge, Guardian, true};
    EXPECT_EQ(ToJson(unit), R"({"UniverseType":1,"WarriorUnitType":2,"CultureType":8,"IsAllie":true})");
    EXPECT_EQ(FromJson<WarriorUnitData>(ToJson(unit), "unit"), unit);

    WarriorElementData element{{1, 2, 3, 4, 5, 0.2f}, {6, 7, 8, 9}};
    element.AttributesData.Upgrade(10, 20, 30);
    EXPECT_EQ(
        ToJson(element),
        R"({"AttributesData":{"Health":11,"Defence":22,"Damage":33,"Speed":4,"AttackRange":5,"ImpactRadius":0.2},)"
        R"("WarriorsMarketData":{"UnlockCost":6,"KillRewardCost":7,"ProgressXp":8,"EnergyCost":9}})");
    EXPECT_EQ(FromJson<WarriorElementData>(ToJson(element), "element"), element);
}

TEST_F(BattleTypesTest, OnlyTheFirstBlockOfAUniverseIsRead)
{
    auto table = BattlefieldWarriorsDataContainer::Load();
    table.Universes.push_back({UniverseN1, {{RobotAge, Archer}}});
    EXPECT_THAT(
        [&] {
            table.GetWarriorElementData({UniverseN1, RobotAge, Archer});
        },
        ThrowsMessage<std::out_of_range>("Can't find a Archer warrior in the UniverseN1 RobotAge culture!"));
}

// An upgrade costs and adds a share of the difference to the next culture, which therefore must not be negative.
TEST_F(BattleTypesTest, NoWarriorIsWeakerOrCheaperThanItsForerunner)
{
    const auto table = BattlefieldWarriorsDataContainer::Load();
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        SCOPED_TRACE(fmt::format("{} {}", culture, warrior));
        const auto now = table.GetWarriorElementData(universe, culture, warrior);
        const auto next =
            table.GetWarriorElementData(universe, BattleTypeUtil::GetNextCultureType(universe, culture), warrior);
        EXPECT_GE(next.AttributesData.Health, now.AttributesData.Health);
        EXPECT_GE(next.AttributesData.Defence, now.AttributesData.Defence);
        EXPECT_GE(next.AttributesData.AttackDamage, now.AttributesData.AttackDamage);
        EXPECT_GE(next.WarriorsMarketData.UnlockCost, now.WarriorsMarketData.UnlockCost);
    }
}

TEST_F(BattleTypesTest, TheTablesAreCompleteAndSayWhenTheyAreNot)
{
    const auto visuals = WarriorsVisualDataContainer::Load();
    EXPECT_EQ(visuals.GetData(UniverseN2, WorldWar, Archer)->ViewSprite.Path(), "warriors/worldwar_age/archer/card");
    EXPECT_TRUE(visuals.GetWarriorAnimationData(UniverseN2).HasSkin("robot_age"));
    EXPECT_FALSE(visuals.GetData(UniverseN1, WorldWar, Archer));

    EXPECT_THAT(TableFault<WarriorsVisualDataContainer>("data/warrior_visuals.json", "BronzeAge", "RobotAge"),
                HasSubstr("Swordsman of BronzeAge"));
    EXPECT_THAT(TableFault<BattlefieldWarriorsDataContainer>("data/warriors.json", "FarmAge", "RobotAge"),
                HasSubstr("Swordsman of FarmAge"));
    EXPECT_THAT(TableFault<BattlefieldWarriorsDataContainer>("data/warriors.json", R"("Health": )", R"("Health": -)"),
                HasSubstr("Swordsman of StoneAge"));
}

} // namespace
} // namespace zembrolt
