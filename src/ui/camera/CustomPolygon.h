#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace zembrolt {

/// A polygon of whole-number points, convex or not, whose tests are exact.
class CustomPolygon {
public:
    struct Point {
        int x = 0;
        int y = 0;

        /// Towards zero, and no further out than an int goes.
        static Point Truncate(Vec2 point);
        friend bool operator==(Point, Point) = default;
    };

    CustomPolygon() = default;
    explicit CustomPolygon(std::vector<Point> points) : _polygon(std::move(points)) {}
    explicit CustomPolygon(const std::vector<Vec2>& points);

    /// By the even-odd rule; a point on an edge is inside. Fewer than three vertices enclose nothing.
    bool IsInside(Point point) const;
    /// The nearest vertex, the first of equals. There must be one.
    Point GetNearestPoint(Point target) const;

private:
    std::vector<Point> _polygon;
};

} // namespace zembrolt
