/*
 * Draws game numbers and identifiers from two generators kept in the live Process; the results
 * depend on the order of draws.
 */
#include "engine/base/Random.h"

#include "engine/base/Process.h"

#include <fmt/core.h>

#include <random>

namespace zembrolt {
namespace {

struct Streams {
    std::mt19937_64 Game;
    std::mt19937_64 Identifiers;
};

} // namespace

void Random::Seed(std::uint64_t seed)
{
    Process::Local<Streams>() = {std::mt19937_64(seed), std::mt19937_64(~seed)};
}

// The standard distributions differ between libraries, so the bits are mapped by hand.
float Random::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Process::Local<Streams>().Game() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Subtracted in 64 bits, because the span between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Process::Local<Streams>().Game() % count));
}

std::string Random::NewGuid()
{
    auto& stream = Process::Local<Streams>().Identifiers;
    const std::uint64_t high = stream();
    const std::uint64_t low = stream();
    // Fourteen bits remain after the shift, and 0x8000 makes the fourth group start with 8, 9, a
    // or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       (low >> 50) | 0x8000, low & 0xffff'ffff'ffff);
}

} // namespace zembrolt
