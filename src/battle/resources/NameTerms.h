#pragma once

#include "battle/types/BattleTypes.h"

#include <string>

namespace zembrolt {

// The terms that name things to the player.

std::string NameTerm(UniverseType universeType);
std::string NameTerm(CultureType cultureType);
std::string NameTerm(WarriorType warriorType);
/// The few lines that tell of an era.
std::string AgeInfoTerm(CultureType cultureType);

} // namespace zembrolt
