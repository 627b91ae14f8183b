#include "ui/camera/CustomPolygon.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zembrolt {
namespace {

using Point = CustomPolygon::Point;

// A product of two differences of ints needs 65 bits.
using Wide = __int128;

/// Above 0 if the point is to the left of the way from a to b, and 0 if the three are in line.
Wide GetSide(Point a, Point b, Point point)
{
    return (Wide(b.x) - a.x) * (Wide(point.y) - a.y) - (Wide(b.y) - a.y) * (Wide(point.x) - a.x);
}

bool IsBetween(int value, int a, int b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

int TruncateCoordinate(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

Point Point::Truncate(Vec2 point)
{
    return {TruncateCoordinate(point.x), TruncateCoordinate(point.y)};
}

CustomPolygon::CustomPolygon(const std::vector<Vec2>& points)
{
    std::ranges::transform(points, std::back_inserter(_polygon), Point::Truncate);
}

bool CustomPolygon::IsInside(Point point) const
{
    if (_polygon.size() < 3)
        return false;
    bool isInside = false;
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const Point a = _polygon[i];
        const Point b = _polygon[(i + 1) % _polygon.size()];
        const Wide side = GetSide(a, b, point);
        if (side == 0 && IsBetween(point.x, a.x, b.x) && IsBetween(point.y, a.y, b.y))
            return true;
        // A vertex level with the ray to the right counts as below it, so the ray never crosses there twice.
        const bool spansRay = (a.y > point.y) != (b.y > point.y);
        if (spansRay && (side > 0) == (b.y > a.y))
            isInside = !isInside;
    }
    return isInside;
}

Point CustomPolygon::GetNearestPoint(Point target) const
{
    if (_polygon.empty())
        throw std::logic_error("The polygon has no vertices");
    return std::ranges::min(_polygon, {}, [target](Point vertex) {
        const Wide x = Wide(vertex.x) - target.x;
        const Wide y = Wide(vertex.y) - target.y;
        return x * x + y * y;
    });
}

} // namespace zembrolt
