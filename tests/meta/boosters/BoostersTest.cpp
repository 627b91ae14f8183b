/*
 * Checks the rules of owning and levelling boosters, the multipliers they give to warriors and
 * rewards, and how a damaged record is repaired on load. Most tests use a small table written out
 * in the fixture, so their expected numbers can be worked out by hand; the last two look at the
 * tables of the game itself. A restart is played by building a second PlayerBoostDataManager on
 * the same store, which shows what was really saved. The largest test damages a sound record in
 * one place at a time and compares the mended record, the warning and the kept text.
 */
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

    // Adds copies one by one. The first unlocks the card at level 0, and the rest are gathered for
    // its levels.
    void Grant(BoosterCardName name, BoosterCardType type, int count)
    {
        for (int i = 0; i < count; ++i)
            _boosts.AddBooster(name, type);
    }

    // Brings a card to level 1 without gathering the copies for it, which is enough for tests that
    // look only at multipliers.
    void GrantLevel(BoosterCardName name, BoosterCardType type)
    {
        Grant(name, type, 1);
        _boosts.LevelUp(name, type);
    }

    // Each level holds its number, the copies it needs and its multipliers. Gold AttackArcher
    // needs 3 copies and then 2, and its second level names Attack alone, so its coin multiplier
    // has to carry over from the first. The 9 of the Epic one stands out if it is ever used, and
    // Silver XpPerKill has no levels on purpose.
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
    // Read through a new DataManager, so the record must already have been written without a
    // separate save. Of six copies one unlocked the card and five are left; both multipliers are 1
    // at level 0, and 3 copies are needed for level 1.
    EXPECT_EQ(DataManager().GetDataValue(Key),
              R"({"BoosterItemsData":[{"BoosterCardName":4,"BoosterCardType":2,"BoosterAttributesDataArray":)"
              R"({"BoosterAttributesData":[{"BoostedAttributeType":1,"BoosterMultiplier":1},)"
              R"({"BoostedAttributeType":4,"BoosterMultiplier":1}]},"AccumulatedAmount":5,"Level":0,)"
              R"("MaxAmountLocal":3}],"EnemyBoosterMultiplier":1})");

    const auto levelUpAndRestart = [&] {
        _boosts.LevelUp(AttackArcher, Gold);
        // The numbers come from the restarted manager, so they show what was stored and not what
        // the first one holds in memory.
        const PlayerBoostDataManager restarted(_store, _table);
        IBoosterItemData& item = restarted.Data().BoosterItemsData.at(0);
        return fmt::format("level {}, {}/{}, attack {}, coins {}", item.Level.Value(), item.AccumulatedAmount.Value(),
                           item.MaxAmount, restarted.GetMultiplier(AttackArcher, Attribute::Attack),
                           restarted.GetKillCostMultiplayer());
    };
    // Level 1 takes 3 of the 5 copies, and level 2 needs just the 2 that are left.
    EXPECT_EQ(levelUpAndRestart(), "level 1, 2/2, attack 1.5, coins 1.25");
    // Those 2 are spent. The needed count stays at 2 since no level follows, and the coins keep
    // 1.25.
    EXPECT_EQ(levelUpAndRestart(), "level 2, 0/2, attack 2, coins 1.25");
    EXPECT_EQ(levelUpAndRestart(), "level 2, 0/2, attack 2, coins 1.25") << "the last level buys nothing more";
}

TEST_F(BoostersTest, ACardWithoutLevelsIsNotGranted)
{
    GrantLevel(XpPerKill, Silver);
    // GrantLevel also tries to level the card up, but the error is logged once.
    EXPECT_EQ(_log.TakeErrors("Can't find BoosterAttributeData for Silver XpPerKill"), 1);
    // Silver is in the table without levels and is refused with an error; Gold has no entry at
    // all, and that throws.
    EXPECT_THROW(Grant(XpPerKill, Gold, 1), std::out_of_range);
    EXPECT_TRUE(_boosts.Data().BoosterItemsData.empty());
}

TEST_F(BoostersTest, FirstOwnedRaritiesAddUpAndEnemiesShareThem)
{
    // Gold is owned before Epic, so its Attack of 1.5 counts and the 9 does not.
    GrantLevel(AttackArcher, Gold);
    GrantLevel(AttackArcher, Epic);
    for (const BoosterCardName name : {CoinPerKill, HealthArcher, SpeedGuardian, DefenceAll})
        GrantLevel(name, Common);
    _boosts.SetEnemyBoostMultiplier(0.75f);

    const auto boosted = [&](WarriorType type, bool isAllie) {
        return ApplyBoosts(_boosts, {.WarriorType = type, .IsAllie = isAllie}, {{8, 8, 8, 8, 8, 8}, {8, 8, 8, 8}});
    };
    // Every value starts at 8. Health is doubled, Defence is four times as much, and Attack is 8 *
    // 1.5 = 12. The coin bonuses add up instead of multiplying: 1 + 0.25 + 0.5 = 1.75, which gives
    // 14. Experience is tripled.
    EXPECT_EQ(boosted(WarriorType::Archer, true), (WarriorElementData{{16, 32, 12, 8, 8, 8}, {8, 14, 24, 8}}));
    // The enemy gets the player's boosts too, scaled by 0.75: Defence 8 * 4 * 0.75 = 24 and Speed
    // 8 * 2 * 0.75 = 12. Health and Attack belong to the archer, so a guardian has 8 * 0.75 = 6
    // for both. The coins and experience are not scaled.
    EXPECT_EQ(boosted(WarriorType::Guardian, false), (WarriorElementData{{6, 24, 6, 12, 8, 8}, {8, 14, 24, 8}}));
}

TEST_F(BoostersTest, TheEnemyFollowsStreaks)
{
    // W is a win and L a defeat. Six wins reach 1.2 and two defeats leave it there; fifteen wins
    // stop at 1.3 and eighteen defeats at 0.6. A single win after six defeats brings the enemy
    // straight back to 1.
    const std::vector<std::pair<std::string, float>> cases{
        {"WW", 1}, {"WWW", 1.1f},  {"WWWWWWLL", 1.2f},           {std::string(15, 'W'), 1.3f},
        {"LL", 1}, {"LLLL", 0.9f}, {std::string(18, 'L'), 0.6f}, {"LLLLLLW", 1}};
    for (const auto& [results, expected] : cases) {
        float multiplier = 1;
        int wins = 0;
        int defeats = 0;
        for (const char result : results) {
            // The battle just played is counted before the rule is asked, and it ends a streak of
            // the other kind.
            wins = result == 'W' ? wins + 1 : 0;
            defeats = result == 'L' ? defeats + 1 : 0;
            multiplier = NextEnemyMultiplier(multiplier, result == 'W', defeats, wins);
        }
        _boosts.SetEnemyBoostMultiplier(multiplier);
        // Read back through a new manager, so each result also passes through the saved record and
        // its range check.
        EXPECT_FLOAT_EQ(PlayerBoostDataManager(_store, _table).Data().EnemyBoosterMultiplier, expected) << results;
    }
}

TEST_F(BoostersTest, EachFaultCostsOnlyItselfAndItsMendIsSavedOnce)
{
    // Leaves the archer at level 1 with 2 copies, since 6 - 1 - 3 = 2, and CoinPerKill unlocked at
    // level 0.
    Grant(AttackArcher, Gold, 6);
    _boosts.LevelUp(AttackArcher, Gold);
    Grant(CoinPerKill, Common, 1);
    _boosts.SetEnemyBoostMultiplier(1.2f);
    const std::string sound = _boosts.GetDataAsJson();
    // Its attack and coin multipliers, then its copies and its level.
    const auto archer = [](const char* attack, const char* coins, const char* copies) {
        // Braces are doubled because this is a format string. The last argument brings all three
        // closing fields as ready text, so that a case can put an odd number into any of them.
        return fmt::format(R"({{"BoosterCardName":4,"BoosterCardType":2,"BoosterAttributesDataArray":)"
                           R"({{"BoosterAttributesData":[{{"BoostedAttributeType":1,"BoosterMultiplier":{}}},)"
                           R"({{"BoostedAttributeType":4,"BoosterMultiplier":{}}}]}},{}}})",
                           attack, coins, copies);
    };
    const std::string owned = archer("1.5", "1.25", R"("AccumulatedAmount":2,"Level":1,"MaxAmountLocal":2)");
    // What the archer becomes when its level is lost: the copies stay, while the multipliers and
    // the needed count go back to those of level 0.
    const std::string unlocked = archer("1", "1", R"("AccumulatedAmount":2,"Level":0,"MaxAmountLocal":3)");
    // The cases below replace parts of this text, so they mean something only if it looks exactly
    // like this.
    ASSERT_EQ(sound, R"({"BoosterItemsData":[)" + owned +
                         R"(,{"BoosterCardName":10,"BoosterCardType":0,"BoosterAttributesDataArray":)"
                         R"({"BoosterAttributesData":[{"BoostedAttributeType":4,"BoosterMultiplier":1}]},)"
                         R"("AccumulatedAmount":0,"Level":0,"MaxAmountLocal":1}],"EnemyBoosterMultiplier":1.2})");
    // Counting what its levels cost, this one holds 3 + 2 + 1 = 6 copies, against 3 + 2 = 5 for
    // the owned one, so it wins as a repeat although fewer are left over. A repeat at level 0 with
    // 4 copies loses to those 5.
    const std::string levelTwo = archer("2", "1.25", R"("AccumulatedAmount":1,"Level":2,"MaxAmountLocal":2)");
    const std::string unknown = R"({"BoosterCardName":99})";
    // Starts with the brace that closes the last card. A case puts that brace back itself, adds
    // its entries, and goes on with the rest from substr(1).
    const std::string end = R"(}],"EnemyBoosterMultiplier")";
    const auto repeated = [](const std::string& entry) {
        std::string entries;
        // Each entry brings its own leading comma, as it follows the last card. Of 100000 equal
        // unknown ones, 99999 go as repeats and one as unknown; copies of the owned card all
        // repeat the one already there.
        for (int i = 0; i < 100'000; ++i)
            entries += "," + entry;
        return entries;
    };
    const std::string unknownDropped = "dropped the card " + unknown + ", which the game does not know";
    // One lost level brings three further changes, listed in the order in which the warning names
    // them.
    const std::string unlocking = "the copies that Gold AttackArcher needs 2 became 3; the Attack multiplier 1.5 of "
                                  "Gold AttackArcher became 1; the CoinPerKill multiplier 1.25 of Gold AttackArcher "
                                  "became 1";
    struct Damage {
        // Has to occur in the sound record; its first occurrence is the one replaced.
        std::string From;
        std::string To;
        /// What From becomes.
        std::string Mended;
        /// Every change, in order; none if the record reads as it is.
        std::string Changes;
    };
    // A level of 1.5 is no whole number and falls to 0, while 3 is only above the top and becomes
    // 2, with the Attack multiplier of 2 that belongs to it. The needed count and the multipliers
    // are always taken from the table, so a wrong one is simply put right. Copies stop at 1000000
    // and the enemy multiplier at 1.3. A long list of changes is cut to five and a count of the
    // rest.
    const Damage damages[] = {
        {R"("Level":1)", R"("Level":1.0)", R"("Level":1)", ""},
        // A card's multipliers and the copies that it needs follow its level.
        {owned, archer("1.5", "1.25", R"("AccumulatedAmount":2,"Level":1.5,"MaxAmountLocal":2)"), unlocked,
         "BoosterItemsData[0].Level 1.5 became 0; " + unlocking},
        {owned, archer("1.5", "1.25", R"("AccumulatedAmount":2,"Level":-1,"MaxAmountLocal":2)"), unlocked,
         "the level of Gold AttackArcher -1 became 0; " + unlocking},
        {owned, archer("1.5", "1.25", R"("AccumulatedAmount":2,"Level":3,"MaxAmountLocal":2)"),
         archer("2", "1.25", R"("AccumulatedAmount":2,"Level":2,"MaxAmountLocal":2)"),
         "the level of Gold AttackArcher 3 became 2; the Attack multiplier 1.5 of Gold AttackArcher became 2"},
        {R"("MaxAmountLocal":2)", R"("MaxAmountLocal":"NaN")", R"("MaxAmountLocal":2)",
         R"(BoosterItemsData[0].MaxAmountLocal "NaN" became 0; the copies that Gold AttackArcher needs 0 became 2)"},
        {R"("AccumulatedAmount":2)", R"("AccumulatedAmount":2147483647)", R"("AccumulatedAmount":1000000)",
         "the copies of Gold AttackArcher 2147483647 became 1000000"},
        {R"("BoosterMultiplier":1.5)", R"("BoosterMultiplier":0)", R"("BoosterMultiplier":1.5)",
         "the Attack multiplier 0 of Gold AttackArcher became 1.5"},
        {R"("BoosterMultiplier":1.25)", R"("BoosterMultiplier":1e38)", R"("BoosterMultiplier":1.25)",
         "the CoinPerKill multiplier 1e+38 of Gold AttackArcher became 1.25"},
        {R"("EnemyBoosterMultiplier":1.2)", R"("EnemyBoosterMultiplier":1.31)", R"("EnemyBoosterMultiplier":1.3)",
         "the enemy multiplier 1.31 became 1.3"},
        {R"("EnemyBoosterMultiplier":1.2)", R"("EnemyBoosterMultiplier":"NaN")", R"("EnemyBoosterMultiplier":1)",
         R"(EnemyBoosterMultiplier "NaN" became 1)"},
        // What another version may hold, and what is missing.
        {"[", "[" + unknown + ",null,", "[", unknownDropped},
        {R"(1,"BoosterMultiplier":1.5},{"BoostedAttributeType":4,"BoosterMultiplier":1.25})",
         R"("Luck","BoosterMultiplier":1.5},{"BoostedAttributeType":4,"BoosterMultiplier":1.25})",
         R"(4,"BoosterMultiplier":1.25},{"BoostedAttributeType":1,"BoosterMultiplier":1.5})",
         R"(dropped the attribute {"BoostedAttributeType":"Luck","BoosterMultiplier":1.5} of Gold AttackArcher, which )"
         "the game does not know; gave Gold AttackArcher back its Attack multiplier"},
        {owned, R"({"BoosterCardName":4,"BoosterCardType":2})",
         archer("1", "1", R"("AccumulatedAmount":0,"Level":0,"MaxAmountLocal":3)"),
         "BoosterItemsData[0].BoosterAttributesDataArray was left out, and keeps its default; "
         "BoosterItemsData[0].AccumulatedAmount was left out, and keeps its default; BoosterItemsData[0].Level was "
         "left out, and keeps its default; BoosterItemsData[0].MaxAmountLocal was left out, and keeps its default; "
         "gave Gold AttackArcher back its Attack multiplier; and 2 more"},
        // Of repeats, the one that holds the most copies takes the place of the first.
        {owned, owned + "," + levelTwo, levelTwo,
         "dropped a repeat of Gold AttackArcher, keeping the one at level 2 with 1/2 copies"},
        {owned, owned + "," + archer("1", "1", R"("AccumulatedAmount":4,"Level":0,"MaxAmountLocal":3)"), owned,
         "dropped a repeat of Gold AttackArcher, keeping the one at level 1 with 2/2 copies"},
        {R"("BoosterMultiplier":1.25})", R"("BoosterMultiplier":1.25},{"BoostedAttributeType":1})",
         R"("BoosterMultiplier":1.25})",
         "BoosterItemsData[0].BoosterAttributesDataArray.BoosterAttributesData[2].BoosterMultiplier was left out, and "
         "keeps its default; dropped a repeat of the Attack multiplier of Gold AttackArcher"},
        {end, "}" + repeated(unknown) + end.substr(1), end,
         "dropped the 99999 entries of BoosterItemsData that repeat earlier ones; " + unknownDropped},
        {end, "}" + repeated(owned) + end.substr(1), end,
         "dropped the 100000 entries of BoosterItemsData that repeat earlier ones"},
    };
    for (const auto& [from, to, mended, changes] : damages) {
        // Cut short because some of these texts hold 100000 entries.
        SCOPED_TRACE(to.substr(0, 300));
        // If the text were not found, the replace below would throw, so this stops first and names
        // the case.
        ASSERT_THAT(sound, HasSubstr(from));
        const auto with = [&](const std::string& text) {
            std::string record = sound;
            return record.replace(record.find(from), from.size(), text);
        };
        // Removes the text kept by the case before, so that a match below must come from this one.
        Prefs::DeleteKey("PlayerBoostDataManagerDamaged");
        _store.SetDataValue(Key, with(to), true);
        // The repair happens while the manager is built; no other call is needed.
        EXPECT_EQ(PlayerBoostDataManager(_store, _table).GetDataAsJson(), with(mended));
        if (!changes.empty()) {
            // The words on both sides pin down the whole list, so a change too many at either end
            // fails as well.
            EXPECT_EQ(_log.TakeWarnings(fmt::format("but {}; its text", changes)), 1);
            EXPECT_EQ(_store.GetDataValue(Key), with(mended));
            // The damaged text is kept as it was found, up to a greatest length.
            EXPECT_EQ(Prefs::GetString("PlayerBoostDataManagerDamaged"),
                      with(to).substr(0, CommonHoldmark::LongestKeptText));
        }
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        // Loads what the first load left in the store, which must now need no further repair.
        EXPECT_EQ(PlayerBoostDataManager(_store, _table).GetDataAsJson(), with(mended));
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty()) << "the mend holds";
    }
}

TEST_F(BoostersTest, CardsKnowTheirWarriorsAndAttributes)
{
    EXPECT_EQ(BoosterTypeUtil::GetBoosterWarriorType(SpeedGuardian), WarriorType::Guardian);
    // A card for all warriors gives no single one, and this is an empty result, not an error.
    EXPECT_FALSE(BoosterTypeUtil::GetBoosterWarriorType(DefenceAll));
    EXPECT_THROW(BoosterTypeUtil::GetBoosterWarriorType(BoosterCardName{15}), ArgumentOutOfRange);
    // Defence is not tied to one kind of warrior and Health is, so each is refused by the lookup
    // meant for the other.
    EXPECT_THROW(BoosterTypeUtil::GetWarriorBoostCards(WarriorType::Archer, Attribute::Defence), ArgumentOutOfRange);
    EXPECT_THROW(BoosterTypeUtil::GetBoostCards(Attribute::Health), ArgumentOutOfRange);
}

TEST_F(BoostersTest, EveryAuthoredLevelImprovesAnAttributeThatItsCardFeeds)
{
    for (const BoosterTypeData& card : PlayerBoosterServerDataContainer::Load().Cards) {
        SCOPED_TRACE(fmt::format("{} {}", card.BoosterCardType, card.BoosterCardName));
        // The first level says which attributes the card has, and each later level must then name
        // them all, with a larger value every time.
        for (const auto& boosted : card.LevelData.front().BoosterAttributeData) {
            const Attribute type = boosted.BoostedAttributeType;
            const auto warrior = BoosterTypeUtil::GetBoosterWarriorType(card.BoosterCardName);
            // Relies on the order of the enum: attributes up to Speed belong to one warrior, those
            // after it to none. For the former, value() throws if the card has no warrior.
            EXPECT_THAT(type <= Attribute::Speed ? BoosterTypeUtil::GetWarriorBoostCards(warrior.value(), type)
                                                 : BoosterTypeUtil::GetBoostCards(type),
                        testing::Contains(card.BoosterCardName));
            // Starts at 1, the multiplier without a boost, so the first level must already improve
            // on it.
            float previous = 1;
            for (const BoosterLevelData& level : card.LevelData) {
                ASSERT_TRUE(level.FindAttribute(type));
                const float multiplier = level.FindAttribute(type)->BoosterMultiplier;
                // Compares with the level before and remembers this one in the same step.
                EXPECT_GT(multiplier, std::exchange(previous, multiplier));
            }
        }
    }
}

TEST_F(BoostersTest, TheTablesAreCompleteAndSayWhenTheyAreNot)
{
    EXPECT_EQ(PlayerBoosterAssetsDataContainer::Load().GetCardSprite(XpPerKill, Epic).Path(),
              "boosters/xp_per_kill_epic");
    // An emptied picture path must be reported with its place in the table and the rarity it
    // belongs to.
    EXPECT_THAT(
        TableFault<PlayerBoosterAssetsDataContainer>("data/booster_visuals.json", "boosters/health_archer_gold", ""),
        HasSubstr("at Cards[1]: expected a picture for Gold"));
    // Renumbering a second level as 3 leaves a gap, and the fault has to name the card where it
    // is.
    EXPECT_THAT(TableFault<PlayerBoosterServerDataContainer>("data/boosters.json", R"("Level": 2)", R"("Level": 3)"),
                HasSubstr("for Common HealthSwordsman"));
}

} // namespace
} // namespace zembrolt
