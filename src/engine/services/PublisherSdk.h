#pragma once

#include "engine/base/Enums.h"
#include "engine/base/Lifetime.h"

#include <cstdint>

namespace zembrolt {

BOOST_DEFINE_ENUM_CLASS(EBdLevelType, Regular, Tutorial, Bonus)

/// The publisher's side of the game. It is ready as soon as it is initialised, and level events go no further than
/// the log.
class PublisherSdk {
public:
    static Tie ListenForReady(Action listener);
    static void Initialize();

    static void NotifyLevelStarted(EBdLevelType levelType, std::int64_t level);
    static void NotifyLevelCompleted(EBdLevelType levelType, std::int64_t level);
    static void NotifyLevelFailed(EBdLevelType levelType, std::int64_t level);
};

} // namespace zembrolt
