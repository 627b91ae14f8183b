#pragma once

#include "core/commands/ICommand.h"

namespace zembrolt {

/// Starts a command and holds it until it completes. Cutting the tie abandons the whole tree at once and silently,
/// even from inside one of its own steps. Running a command again takes it over from its earlier tie.
///
///     Keep(Run(GetIntroCommand()));
///     _closing = Run(GetCloseCommand());
Tie Run(CommandPtr command);

// The tie above exists only once the tree has come to its first wait. These two make it before the first step, for
// a tree whose first steps may end its owner or start its successor.

/// Runs it for as long as the owner lasts.
void Run(Lifetime& owner, CommandPtr command);
/// Cuts what the slot held, then runs the command in it.
void Run(Tie& slot, CommandPtr command);

} // namespace zembrolt
