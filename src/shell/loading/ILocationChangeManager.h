#pragma once

#include "core/commands/ICommand.h"
#include "ui/contracts/ILocationChangeBaseManager.h"

namespace zembrolt {

/// Takes the game from one location to another, behind a curtain or a black screen.
class ILocationChangeManager : public ILocationChangeBaseManager {
public:
    /// Starts a change at once.
    virtual void LocationChangeAction(GameLocationData locationData, bool isChangeWithBlackScreen) = 0;
    /// Does nothing for the location that is open. Unless it is automatic, it hurries all skippable commands.
    virtual CommandPtr GetLocationChangeCommand(GameLocationData locationData, bool isAutoChange,
                                                bool isChangeWithBlackScreen) = 0;

    // The black screen alone.
    virtual CommandPtr GetScreenDimmingStartCommand() = 0;
    virtual CommandPtr GetScreenDimmingEndCommand() = 0;
};

} // namespace zembrolt
