#pragma once

#include "core/observables/SafeAction.h"

namespace zembrolt {

class IInternetConnectionManager {
public:
    virtual ~IInternetConnectionManager() = default;

    /// True when a loss of the connection has lasted through two tests, and false when it is back after that.
    virtual ISafeAction<bool>& OnFirstCheckFailedReach() const = 0;
};

} // namespace zembrolt
