#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace zembrolt {

class RandomValuesUtil {
public:
    /// The points of a grid to pick from, rounded to one decimal: column by column, both coordinates descending.
    /// A step so small that the rounding undoes it is an std::invalid_argument.
    static std::vector<Vec2> GetRandomPositions(float maxX, float minX, float maxY, float minY, float stepX = 1,
                                                float stepY = 1);
};

} // namespace zembrolt
