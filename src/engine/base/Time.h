#pragma once

#include <cstdint>

namespace zembrolt {

/// Game time, which follows the time scale, and real time, which does not. Both are seconds since the engine was
/// made and move only between frames.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a stall does not make the game leap.
    static constexpr double LongestFrame = 1.0 / 3;

    static double Now();
    static double RealNow();
    static float Delta();
    static float RealDelta();
    static std::uint64_t Frame();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    /// How far game time has come from the last fixed step towards the next, from 0 to 1.
    static float FixedStepFraction();

    /// For the frame loop: starts a frame and returns how many fixed steps are due in it.
    static int BeginFrame(double realSeconds);
};

} // namespace zembrolt
