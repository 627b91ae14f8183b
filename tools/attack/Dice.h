#pragma once

#include <random>
#include <ranges>

namespace zembrolt {

/// An attack's own random numbers, apart from the game's. The same seed gives the same numbers on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// From 0 up to, but not including, the limit.
    int Below(std::size_t limit) { return static_cast<int>(_engine() % limit); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    decltype(auto) Pick(std::ranges::random_access_range auto&& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937_64 _engine;
};

} // namespace zembrolt
