#pragma once

#include "engine/base/Random.h"

namespace zembrolt {

class RandomIdGeneratorUtil {
public:
    /// 32 lower-case hexadecimal digits, in groups of 8, 4, 4, 4 and 12.
    static std::string GetRandomId() { return Random::NewGuid(); }
};

} // namespace zembrolt
