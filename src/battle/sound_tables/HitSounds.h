#pragma once

#include "battle/types/BattleTypes.h"
#include "ui/sound/SoundNames.h"

namespace zembrolt {

/// The sound of a warrior's blow. `roll`, from 0 to 1, turns one in ten of a swordsman's into a shout.
SfxText GetHitSfx(WarriorType warriorType, CultureType cultureType, float roll);

} // namespace zembrolt
