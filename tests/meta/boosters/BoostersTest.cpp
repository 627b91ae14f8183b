#include "core/save/DataManager.h"
#include "engine/prefs/Prefs.h"
#include "meta/boosters/BoostRules.h"
#include "meta/boosters/BoosterTypeUtil.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "support/EngineTest.h"
#include "support/TableFaults.h"

namespace zembrolt {
namespace {

using testing::HasSubstr;
using enum BoosterCardName;
using enum BoosterCardType;
using Attribute = BoostedAttributeType;

class BoostersTest : public EngineTest {
protected:
    static constexpr const char* Key = "PlayerBoostDataManager";

    void Grant(BoosterCardName name, BoosterCardType type, int count)
    {
        for (int i = 0; i < count; ++i)
            _boosts.AddBooster(name, type);
    }

    void GrantLevel(BoosterCardName name, BoosterCardType type)
    {
        Grant(name, type, 1);
        _boosts.LevelUp(name, type);
    }

    const PlayerBoosterServerDataContainer _table{
        .Cards = {
            {AttackArcher,
             Gold,
             {{1, 3, {{Attribute::Attack, 1.5f}, {Attribute::CoinPerKill, 1.25f}}}, {2, 2, {{Attribute::Attack, 2}}}}},
            {AttackArcher, Epic, {{1, 1, {{Attribute::Attack, 9}}}}},
            {CoinPerKill, Common, {{1, 1, {{Attribute::CoinPerKill, 1.5f}}}}},
            {HealthArcher, Common, {{1, 1, {{Attribute::Health, 2}, {Attribute::XpPerKill, 3}}}}},
            {SpeedGuardian, Common, {{1, 1, {{Attribute::Speed, 2}}}}},
            {DefenceAll, Common, {{1, 1, {{Attribute::Defence, 4}}}}},
            {XpPerKill, Silver, {}},
        }};
    DataManager _store;
    PlayerBoostDataManager _boosts{_store, _table};
};

TEST_F(BoostersTest, TheFirstCopyUnlocksAndTheRestPayForLevels)
{
    Grant(AttackArcher, Gold, 6);
    EXPECT_EQ(DataManager().GetDataValue(Key),
              R"({"BoosterItemsData":[{"BoosterCardName":4,"BoosterCardType":2,"BoosterAttributesDataArray":)"
              R"({"BoosterAttributesData":[{"BoostedAttributeType":1,"BoosterMultiplier":1},)"
              R"({"BoostedAttributeType":4,"BoosterMultiplier":1}]},"AccumulatedAmount":5,"Level":0,)"
              R"("MaxAmountLocal":3}],"EnemyBoosterMultiplier":1})");

    const auto levelUpAndRestart = [&] {
        _boosts.LevelUp(AttackArcher, Gold);
        const PlayerBoostDataManager restarted(_store, _table);
        IBoosterItemData& item = restarted.Data().BoosterItemsData.at(0);
        return fmt::format("level {}, {}/{}, attack {}, coins {}", item.Level.Value(), item.AccumulatedAmount.Value(),
                           item.MaxAmount, restarted.GetMultiplier(AttackArcher, Attribute::Attack),
                           restarted.GetKillCostMultiplayer());
    };
    EXPECT_EQ(levelUpAndRestart(), "level 1, 2/2, attack 1.5, coins 1.25");
    EXPECT_EQ(levelUpAndRestart(), "level 2, 0/2, attack 2, coins 1.25");
    EXPECT_EQ(levelUpAndRestart(), "level 3, -2/2, attack 2, coins 1.25");
}

TEST_F(BoostersTest, ACardWithoutLevelsIsNotGranted)
{
    GrantLevel(XpPerKill, Silver);
    EXPECT_EQ(_log.TakeErrors("Can't find BoosterAttributeData for Silver XpPerKill"), 1);
    EXPECT_THROW(Grant(XpPerKill, Gold, 1), std::out_of_range);
    EXPECT_TRUE(_boosts.Data().BoosterItemsData.empty());
}

TEST_F(BoostersTest, FirstOwnedRaritiesAddUpAndEnemiesShareThem)
{
    GrantLevel(AttackArcher, Gold);
    GrantLevel(AttackArcher, Epic);
    for (const BoosterCardName name : {CoinPerKill, HealthArcher, SpeedGuardian, DefenceAll})
        GrantLevel(name, Common);
    _boosts.SetEnemyBoostMultiplier(0.75f);

    const auto boosted = [&](WarriorType type, bool isAllie) {
        return ApplyBoosts(_boosts, {.WarriorType = type, .IsAllie = isAllie}, {{8, 8, 8, 8, 8, 8}, {8, 8, 8, 8}});
    };
    EXPECT_EQ(boosted(WarriorType::Archer, true), (WarriorElementData{{16, 32, 12, 8, 8, 8}, {8, 14, 24, 8}}));
    EXPECT_EQ(boosted(WarriorType::Guardian, false), (WarriorElementData{{6, 24, 6, 12, 8, 8}, {8, 14, 24, 8}}));
}

TEST_F(BoostersTest, TheEnemyFollowsStreaks)
{
    const std::vector<std::pair<std::string, float>> cases{
        {"WW", 1}, {"WWW", 1.1f},  {"WWWWWWLL", 1.2f},           {std::string(15, 'W'), 1.3f},
        {"LL", 1}, {"LLLL", 0.9f}, {std::string(18, 'L'), 0.6f}, {"LLLLLLW", 1}};
    for (const auto& [results, expected] : cases) {
        float multiplier = 1;
        int wins = 0;
        int defeats = 0;
        for (const char result : results) {
            wins = result == 'W' ? wins + 1 : 0;
            defeats = result == 'L' ? defeats + 1 : 0;
            multiplier = NextEnemyMultiplier(multiplier, result == 'W', defeats, wins);
        }
        _boosts.SetEnemyBoostMultiplier(multiplier);
        EXPECT_FLOAT_EQ(PlayerBoostDataManager(_store, _table).Data().EnemyBoosterMultiplier, expected) << results;
    }
}

TEST_F(BoostersTest, ARecordThatDoesNotReadGivesWayToANewPlayers)
{
    const auto withItem = [](const std::string& item) { return R"({"BoosterItemsData":[null,{)" + item + "}]}"; };
    for (const std::string& text : {withItem(R"("BoosterCardName":[15])"), withItem(R"("Level":"1")")}) {
        _store.SetDataValue(Key, text, true);
        const PlayerBoostDataManager boosts(_store, _table);
        EXPECT_EQ(_log.TakeErrors(""), 1) << text;
        EXPECT_EQ(boosts.GetDataAsJson(), R"({"BoosterItemsData":[],"EnemyBoosterMultiplier":1})");
    }

    _store.SetDataValue(Key, withItem(R"("BoosterAttributesDataArray":{"BoosterAttributesData":[null]})"), true);
    EXPECT_EQ(PlayerBoostDataManager(_store, _table).Data().BoosterItemsData.size(), 1u);
}

TEST_F(BoostersTest, OneBadValueCostsOnlyItself)
{
    GrantLevel(AttackArcher, Gold);
    Grant(CoinPerKill, Common, 1);
    _boosts.SetEnemyBoostMultiplier(1.2f);
    const std::string sound = _boosts.GetDataAsJson();
    struct Damage {
        const char* From;
        const char* To;
        const char* Mended;
        const char* Change;
    };
    const Damage damages[] = {
        {R"("Level":1)", R"("Level":-1)", R"("Level":0)", "the level of Gold AttackArcher -1 became 0"},
        {R"("MaxAmountLocal":2)", R"("MaxAmountLocal":-1)", R"("MaxAmountLocal":0)",
         "the copies that Gold AttackArcher needs -1 became 0"},
        {R"("AccumulatedAmount":-3)", R"("AccumulatedAmount":2147483647)", R"("AccumulatedAmount":1000000)",
         "the copies of Gold AttackArcher 2147483647 became 1000000"},
        // The multiplier that the table gives at the card's level.
        {R"("BoosterMultiplier":1.5)", R"("BoosterMultiplier":0)", R"("BoosterMultiplier":1.5)",
         "the Attack multiplier 0 of Gold AttackArcher became 1.5"},
        {R"("BoosterMultiplier":1.25)", R"("BoosterMultiplier":1e38)", R"("BoosterMultiplier":1.25)",
         "the CoinPerKill multiplier 1e+38 of Gold AttackArcher became 1.25"},
        {R"("EnemyBoosterMultiplier":1.2)", R"("EnemyBoosterMultiplier":1.31)", R"("EnemyBoosterMultiplier":1.3)",
         "the enemy multiplier 1.31 became 1.3"},
        {R"("EnemyBoosterMultiplier":1.2)", R"("EnemyBoosterMultiplier":0)", R"("EnemyBoosterMultiplier":0.6)",
         "the enemy multiplier 0 became 0.6"},
    };
    for (const auto& [from, to, mended, change] : damages) {
        SCOPED_TRACE(to);
        ASSERT_THAT(sound, HasSubstr(from));
        const auto with = [&](const char* text) {
            std::string record = sound;
            return record.replace(record.find(from), std::string_view(from).size(), text);
        };
        _store.SetDataValue(Key, with(to), true);
        const PlayerBoostDataManager boosts(_store, _table);
        EXPECT_EQ(_log.TakeWarnings(change), 1);
        EXPECT_EQ(boosts.GetDataAsJson(), with(mended));
        EXPECT_EQ(Prefs::GetString("PlayerBoostDataManagerDamaged"), with(to));
    }
}

TEST_F(BoostersTest, ACardOrAnAttributeThatTheGameNoLongerKnowsIsDroppedAlone)
{
    GrantLevel(AttackArcher, Gold);
    const std::string sound = _boosts.GetDataAsJson();
    std::string damaged = sound;
    damaged.insert(damaged.find('[') + 1, R"({"BoosterCardName":15,"Level":3},null,)");
    const std::string_view attributes = R"("BoosterAttributesData":[)";
    damaged.insert(damaged.find(attributes) + attributes.size(), R"({"BoostedAttributeType":"Luck"},)");
    _store.SetDataValue(Key, damaged, true);
    const PlayerBoostDataManager boosts(_store, _table);
    EXPECT_EQ(_log.TakeWarnings(R"(dropped the card {"BoosterCardName":15,"Level":3}, which the game does not know; )"
                                R"(dropped the attribute {"BoostedAttributeType":"Luck"} of Gold AttackArcher, which )"
                                "the game does not know"),
              1);
    EXPECT_EQ(_log.TakeErrors(""), 0);
    EXPECT_EQ(boosts.GetDataAsJson(), sound);
    EXPECT_EQ(Prefs::GetString("PlayerBoostDataManagerDamaged"), damaged);
}

TEST_F(BoostersTest, CardsKnowTheirWarriorsAndAttributes)
{
    EXPECT_EQ(BoosterTypeUtil::GetBoosterWarriorType(SpeedGuardian), WarriorType::Guardian);
    EXPECT_FALSE(BoosterTypeUtil::GetBoosterWarriorType(DefenceAll));
    EXPECT_THROW(BoosterTypeUtil::GetBoosterWarriorType(BoosterCardName{15}), ArgumentOutOfRange);
    EXPECT_THROW(BoosterTypeUtil::GetWarriorBoostCards(WarriorType::Archer, Attribute::Defence), ArgumentOutOfRange);
    EXPECT_THROW(BoosterTypeUtil::GetBoostCards(Attribute::Health), ArgumentOutOfRange);
}

TEST_F(BoostersTest, EveryAuthoredLevelImprovesAnAttributeThatItsCardFeeds)
{
    for (const BoosterTypeData& card : PlayerBoosterServerDataContainer::Load().Cards) {
        SCOPED_TRACE(fmt::format("{} {}", card.BoosterCardType, card.BoosterCardName));
        for (const auto& boosted : card.LevelData.front().BoosterAttributeData) {
            const Attribute type = boosted.BoostedAttributeType;
            const auto warrior = BoosterTypeUtil::GetBoosterWarriorType(card.BoosterCardName);
            EXPECT_THAT(type <= Attribute::Speed ? BoosterTypeUtil::GetWarriorBoostCards(warrior.value(), type)
                                                 : BoosterTypeUtil::GetBoostCards(type),
                        testing::Contains(card.BoosterCardName));
            float previous = 1;
            for (const BoosterLevelData& level : card.LevelData) {
                ASSERT_TRUE(level.FindAttribute(type));
                const float multiplier = level.FindAttribute(type)->BoosterMultiplier;
                EXPECT_GT(multiplier, std::exchange(previous, multiplier));
            }
        }
    }
}

TEST_F(BoostersTest, TheTablesAreCompleteAndSayWhenTheyAreNot)
{
    EXPECT_EQ(PlayerBoosterAssetsDataContainer::Load().GetCardSprite(XpPerKill, Epic).Path(),
              "boosters/xp_per_kill_epic");
    EXPECT_THAT(
        TableFault<PlayerBoosterAssetsDataContainer>("data/booster_visuals.json", "boosters/health_archer_gold", ""),
        HasSubstr("at Cards[1]: expected a picture for Gold"));
    EXPECT_THAT(TableFault<PlayerBoosterServerDataContainer>("data/boosters.json", R"("Level": 2)", R"("Level": 3)"),
                HasSubstr("for Common HealthSwordsman"));
}

} // namespace
} // namespace zembrolt
