/*
 * Scales a unit's figures by the player's boosts, and works out how strong the enemy is after a
 * battle. Neither function stores anything: the caller gets the result back.
 */
#include "meta/boosters/BoostRules.h"

namespace zembrolt {

namespace {

constexpr int StreakLength = 3;
constexpr float StreakStep = 0.1f;

// True for 3, 6, 9 and so on. The first test keeps out 0, which also divides evenly.
bool EndsStreak(int count)
{
    return count >= StreakLength && count % StreakLength == 0;
}

} // namespace

WarriorElementData ApplyBoosts(const PlayerBoostDataManager& boosts, const WarriorUnitData& unit,
                               WarriorElementData data)
{
    using enum BoostedAttributeType;
    // Scales the four combat figures but not the rewards. With a health of 100, a card multiplier
    // of 1.5 and an enemy multiplier of 0.8, an enemy gets 100 * 0.8 * 1.5 = 120.
    const float side = unit.IsAllie ? 1 : boosts.Data().EnemyBoosterMultiplier;
    data.AttributesData.Health *= side * boosts.GetWarriorBoostedMultiplier(unit.WarriorType, Health);
    data.AttributesData.Defence *= side * boosts.GetBoostedMultiplier(Defence);
    data.AttributesData.AttackDamage *= side * boosts.GetWarriorBoostedMultiplier(unit.WarriorType, Attack);
    data.AttributesData.Speed *= side * boosts.GetWarriorBoostedMultiplier(unit.WarriorType, Speed);
    data.WarriorsMarketData.KillRewardCost *= boosts.GetKillCostMultiplayer();
    data.WarriorsMarketData.ProgressXp *= boosts.GetProgressXpMultiplayer();
    return data;
}

float NextEnemyMultiplier(float multiplier, bool isWin, int defeatsCount, int winCount)
{
    // From 0.8, a first win gives 1.0, a second keeps it and a third adds 0.1. Defeats one and two
    // change nothing.
    if (isWin)
        multiplier = EndsStreak(winCount) ? multiplier + StreakStep : std::max(multiplier, 1.0f);
    else if (EndsStreak(defeatsCount))
        multiplier -= StreakStep;
    return std::clamp(multiplier, PlayerBoostData::WeakestEnemy, PlayerBoostData::StrongestEnemy);
}

} // namespace zembrolt
