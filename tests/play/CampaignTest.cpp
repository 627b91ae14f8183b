/*
 * Checks the game's balance in two ways. CampaignTest lets a scripted player of a given kind play
 * a fresh game and judges the era reports that come back, mostly through CampaignSummary.
 * CampaignTablesTest plays nothing and does sums on the warrior and wave tables. What the played
 * tests cover depends on the build, since PlaysWholeCampaign decides how far PlayCampaign goes and
 * which checks follow.
 */
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/waves/EnemyWaveDataContainer.h"
#include "players/Player.h"
#include "shell/startup/ZembroltGame.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

// Hours of play take too long in a build that is not optimised, which stops at the first evolution.
#ifdef NDEBUG
constexpr bool PlaysWholeCampaign = true;
#else
// A constant instead of a macro at the places of use, so both branches are compiled in either kind
// of build.
constexpr bool PlaysWholeCampaign = false;
#endif

/// Any change of timing deals a different campaign, so these hold only the targets of docs/balance.md that every
/// seed meets. tools/balance/measure.py checks them all.
class CampaignTest : public testing::Test {
protected:
    /// A new game, kept in memory.
    static std::vector<EraReport> Play(PlayerKind kind, const std::function<void(Player&)>& play = PlayCampaign)
    {
        // The player acts on this game, so the game is declared first and outlives him. A quit
        // that reports failure fails the test even if the reports look right.
        Harness game(ZembroltGame(), Harness::DefaultOptions("assets"));
        Player player(game, kind, 1);
        play(player);
        EXPECT_EQ(game.Quit(), EXIT_SUCCESS);
        return player.Eras();
    }

    static void PlayCampaign(Player& player)
    {
        if (PlaysWholeCampaign)
            player.PlayToEnd();
        else
            player.PlayUntil(CultureType::FarmAge);
    }

    // Both ends count: IsBetween(6, 20) accepts 6 and 20.
    static auto IsBetween(double least, double most) { return testing::AllOf(testing::Ge(least), testing::Le(most)); }

    LogRecorder _log;
};

TEST_F(CampaignTest, AnOrdinaryPlayerFinishesAtTheIntendedPace)
{
    const std::vector<EraReport> eras = Play(PlayerKind::Ordinary);
    EXPECT_TRUE(eras.front().Battles.front().IsWin);
    EXPECT_LE(eras.front().Minutes, 15);
    const CampaignSummary campaign(eras);
    EXPECT_THAT(campaign.ShopOpensAfterBattle, IsBetween(1, 5));
    EXPECT_GT(campaign.LeastCoins, 0);
    if (!PlaysWholeCampaign)
        return;

    // One report for each culture shows that the campaign reached its end; the totals below would
    // mean little for a shorter one.
    ASSERT_EQ(eras.size(), EnumMembers<CultureType>().size());
    for (const EraReport& era : eras)
        EXPECT_THAT(era.Battles.size(), IsBetween(6, 20)) << era.Describe();
    EXPECT_THAT(campaign.Minutes, IsBetween(120, 300));
    EXPECT_THAT(campaign.WinShare(), IsBetween(0.55, 0.9));
    // Two more whole campaigns are played for comparison. If the ordinary player took 200 minutes,
    // the one with swordsmen must need more than 250 and the shopper less than 180.
    EXPECT_GT(CampaignSummary(Play(PlayerKind::Swordsmen)).Minutes, 1.25 * campaign.Minutes);
    EXPECT_LT(CampaignSummary(Play(PlayerKind::Shopper)).Minutes, 0.9 * campaign.Minutes);
}

TEST_F(CampaignTest, AnIdlePlayerWinsOnlyTheGuidedBattle)
{
    const std::vector<EraReport> eras = Play(PlayerKind::Idle, [](Player& player) {
        for (int battle = 0; battle < 4; ++battle)
            player.PlayRound();
    });
    EXPECT_EQ(CampaignSummary(eras).Wins, 1);
}

class CampaignTablesTest : public EngineTest {};

TEST_F(CampaignTablesTest, TheFirstWinAndTheStartingCoinsPayForTheGuidedUpgrades)
{
    constexpr int StartingCoins = 50;
    // The table is loaded once, into the lambda, and both lookups share it.
    const auto swordsman = [warriors = BattlefieldWarriorsDataContainer::Load()](CultureType culture) {
        return warriors.GetWarriorElementData(UniverseType::UniverseN1, culture, WarriorType::Swordsman)
            .WarriorsMarketData;
    };
    const auto first = swordsman(CultureType::StoneAge);
    // A stage costs a quarter of the rise in unlock cost between the two ages. With costs of 20
    // and 420 it would be 100, so the 50 starting coins and the kills would have to reach 300 for
    // three stages.
    const float stagePrice = (swordsman(CultureType::FarmAge).UnlockCost - first.UnlockCost) / 4;
    const int kills = EnemyWaveDataContainer::Load().GetWaveWarriorsCount(CultureType::StoneAge, WaveDifficulty::A);
    EXPECT_GE(StartingCoins + kills * first.KillRewardCost, 3 * stagePrice);
}

TEST_F(CampaignTablesTest, WavesGrowAndEveryCardFitsItsErasEnergyLimit)
{
    constexpr int FirstEnergyLimit = 8;
    const auto warriors = BattlefieldWarriorsDataContainer::Load();
    const auto waves = EnemyWaveDataContainer::Load();
    for (const UniverseType universe : BattleTypeUtil::ParallelUniverses) {
        const auto cost = [&](CultureType culture, WarriorType type) {
            return warriors.GetWarriorElementData(universe, culture, type).WarriorsMarketData.EnergyCost;
        };
        for (const CultureType culture : BattleTypeUtil::GetUniverseCultureTypes(universe)) {
            // The first age has a fixed limit of 8; later ones allow twice their guardian's cost,
            // so a guardian of 6 gives 12.
            const int limit =
                culture == CultureType::StoneAge ? FirstEnergyLimit : 2 * cost(culture, WarriorType::Guardian);
            for (const WarriorType type : BattleTypeUtil::WarriorTypes)
                EXPECT_LE(cost(culture, type), limit) << EnumName(culture);

            // Starts again for each culture, so growth is required within an age but not from one
            // age to the next. The first wave must be worth more than 0.
            int previousWorth = 0;
            for (const WaveDifficulty difficulty : EnemyWaveUtil::WaveDifficulties) {
                // A wave is worth the energy that its warriors would cost, over all its sets:
                // three at 2 and one at 5 make 11. The price comes from the entry's own culture,
                // which may differ from the wave's.
                int worth = 0;
                for (const EnemyWaveDataSet& set : waves.GetData(culture, difficulty)->WaveDataSet) {
                    for (const WarriorCountingServerData& entry : set.WaveAmountData)
                        worth += entry.Count * cost(entry.CultureType, entry.WarriorType);
                }
                EXPECT_GT(worth, previousWorth) << EnumName(culture) << ' ' << EnumName(difficulty);
                previousWorth = worth;
            }
        }
    }
}

} // namespace
} // namespace zembrolt
