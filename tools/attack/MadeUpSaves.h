#pragma once

#include "Dice.h"
#include "Save.h"
#include "engine/host/Engine.h"

namespace zembrolt {

// The game's own managers make these saves, so they suit whatever the tables say.

/// A player who has reached any one of the eras, with coins, diamonds, cards, chests and double speed to spend.
Save MakeLateGame(const EngineOptions& options, Dice& dice);
/// A player, rich or penniless, who has yet to take some of the lessons of the army and the eras.
Save MakeEarlyGame(const EngineOptions& options, Dice& dice);

} // namespace zembrolt
