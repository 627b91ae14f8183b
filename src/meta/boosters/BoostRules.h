#pragma once

#include "meta/boosters/PlayerBoostDataManager.h"

namespace zembrolt {

/// A unit's figures under the player's cards. An enemy gets the cards too, and fights with the enemy multiplier on
/// top of them.
WarriorElementData ApplyBoosts(const PlayerBoostDataManager& boosts, const WarriorUnitData& unit,
                               WarriorElementData data);

/// Every third win in a row makes the enemy stronger and every third defeat weaker, within limits. Any other win
/// brings a weakened enemy back to full strength.
float NextEnemyMultiplier(float multiplier, bool isWin, int defeatsCount, int winCount);

} // namespace zembrolt
