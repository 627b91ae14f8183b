#pragma once

#include "core/commands/ICommand.h"
#include "core/observables/UpdatingValue.h"

namespace zembrolt {

/// A layer that catches all input for as long as at least one client holds it. The source names the client in the log.
class IBlocker {
public:
    virtual ~IBlocker() = default;

    virtual CommandPtr Increase(std::string source) = 0;
    virtual CommandPtr Decrease(std::string source) = 0;
    virtual IUpdatingValue<bool>& IsBlocked() const = 0;
    /// Holds it for some seconds of game time.
    virtual CommandPtr GetDelayBlocker(std::string source, float delay) = 0;
};

} // namespace zembrolt
