#pragma once

#include "core/observables/UpdatingValue.h"
#include "ui/contracts/GameLocation.h"

namespace zembrolt {

/// Tells where the game is and when that changes.
class ILocationChangeBaseManager {
public:
    virtual ~ILocationChangeBaseManager() = default;

    /// Empty until the first change starts.
    virtual IUpdatingValue<std::optional<GameLocationData>>& LocationData() const = 0;
    virtual ISafeAction<>& OnLocationChangeStarted() const = 0;
    /// The new location has been built, and the loading screen still covers it.
    virtual ISafeAction<>& OnLocationChangeFinished() const = 0;
    /// The whole change is over.
    virtual ISafeAction<>& OnLocationChangeCallback() const = 0;
};

} // namespace zembrolt
