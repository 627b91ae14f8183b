#pragma once

#include <cstdint>
#include <string>

namespace zembrolt {

/// The game's random numbers. The same seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From 0 up to, but not including, 1.
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int maxExclusive);

    /// A new identifier in the 8-4-4-4-12 form. These come from a stream of their own, so that reading one, as a
    /// log line may, does not change the game.
    static std::string NewGuid();
};

} // namespace zembrolt
