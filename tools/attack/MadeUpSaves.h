#pragma once

#include "Dice.h"
#include "Save.h"
#include "engine/host/Engine.h"

namespace zembrolt {

// The game's own managers make these saves, so they suit whatever the tables say.

/// A player who has reached any one of the eras and taken every lesson: with coins and diamonds, the last era's
/// warriors at any stage, a squad of up to six, cards of several levels, chests of which one may be in its slot, some
/// of today's deals taken, and double speed to spend.
Save MakeLateGame(const EngineOptions& options, Dice& dice);
/// A player, rich or penniless, who has yet to take some of the lessons of the army and the eras.
Save MakeEarlyGame(const EngineOptions& options, Dice& dice);

} // namespace zembrolt
