#pragma once

#include "engine/base/Lifetime.h"

namespace zembrolt {

/// Stands for something that the player has earned and not yet been given, such as coins on their way to the counter.
/// An orderly quit runs frames until no token is left. Each copy counts until it is released or destroyed:
///
///     Do(*this, [this, grant = PendingGrant::Begin()]() mutable { Pay(); grant.Release(); })
class PendingGrant {
public:
    /// Stands for nothing.
    PendingGrant() = default;
    [[nodiscard]] static PendingGrant Begin();
    void Release() { _count.reset(); }

    static bool IsAnyUnderWay();

    /// For something earned that waits for a tap: a quit runs `collect` once in the player's place. Cut the tie when
    /// the player has collected it. Whatever a quit must still save may listen here too.
    static Tie CollectOnQuit(Action collect);
    /// Called before each frame of a quit. Collects whatever waits, and says whether everything has landed. Grants
    /// travel in game time, so the caller sees to it that the game is not paused.
    static bool Settle();

private:
    std::shared_ptr<const void> _count;
};

} // namespace zembrolt
