#pragma once

#include "engine/host/GameDefinition.h"

namespace zembrolt {

/// The game, as every program and whole-game test hands it to the engine.
GameDefinition ZembroltGame();

} // namespace zembrolt
