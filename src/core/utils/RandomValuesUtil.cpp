/*
 * Computes the lines of each axis from its maximum down, then pairs every column with every row.
 * An axis whose maximum lies below its minimum has no lines, which leaves the whole grid empty.
 */
#include "core/utils/RandomValuesUtil.h"

#include <stdexcept>

namespace zembrolt {
namespace {

std::vector<float> GetGridLines(float max, float min, float step)
{
    std::vector<float> lines;
    for (float line = max; line >= min; line -= step) {
        line = std::nearbyint(line * 10) / 10;
        // From 1 with a step of 0.04, 0.96 rounds back to 1; without this check the loop would
        // never end. A zero or negative step is caught here too.
        if (!lines.empty() && line >= lines.back())
            throw std::invalid_argument("The step of a position grid is too small");
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::vector<Vec2> RandomValuesUtil::GetRandomPositions(float maxX, float minX, float maxY, float minY, float stepX,
                                                       float stepY)
{
    const std::vector<float> rows = GetGridLines(maxY, minY, stepY);
    std::vector<Vec2> positions;
    for (const float x : GetGridLines(maxX, minX, stepX)) {
        for (const float y : rows)
            positions.emplace_back(x, y);
    }
    return positions;
}

} // namespace zembrolt
