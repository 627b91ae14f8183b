#pragma once

namespace zembrolt {

/// The speed at which the game means to run: 0 paused, 1 normal, 2 double. It lasts for the whole process, and every
/// delay that starts puts the engine's time scale back to it.
class GameTimeScale {
public:
    static float Value();
    /// Sets the engine's time scale as well.
    static void Set(float value);
};

} // namespace zembrolt
