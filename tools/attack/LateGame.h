#pragma once

#include "Dice.h"
#include "Save.h"
#include "engine/host/Engine.h"

namespace zembrolt {

/// The save of a player who has reached any one of the eras, with coins, diamonds, cards, chests and double speed to
/// spend. The game's own managers make it, so it suits whatever the tables say.
Save MakeLateGame(const EngineOptions& options, Dice& dice);

} // namespace zembrolt
