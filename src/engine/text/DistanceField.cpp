/*
 * Turns a glyph's coverage into a grid of signed distances to its edge, one byte each, and reads
 * them back smoothly. The constructor finds points of the edge between neighbouring pixels,
 * spreads them over the grid with two sweeps and packs the distances. At undoes the packing, so
 * both must use the same Step and Depth.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr float Em = FontFace::RenderSize;
// Blank pixels on each side, enough to hold distances up to Reach: 0.32 * 96 = 30.72, cut to 30,
// plus 1 gives 31.
constexpr int Margin = static_cast<int>(DistanceField::Reach * Em) + 1;
/// No stroke is so thick that more depth would be needed.
constexpr float Depth = 0.08f;
// A byte covers -0.08 to 0.32 ems, so one step is 0.4 / 255, about 0.0016 ems.
constexpr float Step = (DistanceField::Reach + Depth) / 255;
constexpr float Half = 127.5f;

/// For each cell of a grid, the nearest point of the glyph's edge.
class EdgeMap {
public:
    EdgeMap(int width, int height) : _width(width), _height(height), _cells(static_cast<std::size_t>(width) * height) {}

    /// Two neighbours with the edge between them: their coverage tells where it runs, to a fraction of a pixel.
    void AddCrossing(int x, int y, int stepX, int stepY, float from, float to)
    {
        if ((from > Half) == (to > Half))
            return;
        // From 51 to 255 the edge lies at (127.5 - 51) / 204 = 0.375 of the way. The divisor is
        // not zero, as the two values are on different sides of Half.
        const float share = (Half - from) / (to - from);
        const Cell edge{x + stepX * share, y + stepY * share};
        Offer(x, y, edge);
        Offer(x + stepX, y + stepY, edge);
    }

    /// Hands the points on from cell to cell, down the rows or up them, and both ways along each.
    void Sweep(int step)
    {
        // Starts at the second row in the direction of travel, because each row takes points from
        // the one before it.
        for (int y = step > 0 ? 1 : _height - 2; y >= 0 && y < _height; y += step) {
            const Cell* const row = &_cells[y * _width];
            const Cell* const before = row - step * _width;
            for (int x = 0; x < _width; ++x) {
                Offer(x, y, before[x]);
                if (x > 0)
                    Offer(x, y, row[x - 1]);
            }
            for (int x = _width - 2; x >= 0; --x)
                Offer(x, y, row[x + 1]);
        }
    }

    float Distance(int x, int y) const { return std::sqrt(_cells[y * _width + x].SquaredDistance); }

private:
    // Starts out farther than any real edge point. An unset cell offered to a neighbour is about
    // 2e12 away, more than 1e12, so it is not taken.
    struct Cell {
        float X = 1e6f;
        float Y = 1e6f;
        float SquaredDistance = 1e12f;
    };

    // Measures from the edge point itself, so no error adds up as a point is passed along.
    void Offer(int x, int y, const Cell& edge)
    {
        const float squaredDistance = (edge.X - x) * (edge.X - x) + (edge.Y - y) * (edge.Y - y);
        Cell& cell = _cells[y * _width + x];
        if (squaredDistance < cell.SquaredDistance)
            cell = {edge.X, edge.Y, squaredDistance};
    }

    int _width;
    int _height;
    std::vector<Cell> _cells;
};

} // namespace

DistanceField::DistanceField(const GlyphCoverage& coverage)
    : _width(coverage.Width + 2 * Margin), _height(coverage.Height + 2 * Margin),
      _origin(coverage.Origin + Vec2(Margin)), _distances(static_cast<std::size_t>(_width) * _height)
{
    const auto ink = [&](int x, int y) -> float {
        x -= Margin;
        y -= Margin;
        return x >= 0 && y >= 0 && x < coverage.Width && y < coverage.Height ? coverage.Values[y * coverage.Width + x]
                                                                             : 0;
    };
    EdgeMap edges(_width, _height);
    // Begins one pixel before the coverage and ends on its last pixel, so that ink touching the
    // border gets an edge there too.
    for (int y = Margin - 1; y < _height - Margin; ++y) {
        for (int x = Margin - 1; x < _width - Margin; ++x) {
            edges.AddCrossing(x, y, 1, 0, ink(x, y), ink(x + 1, y));
            edges.AddCrossing(x, y, 0, 1, ink(x, y), ink(x, y + 1));
        }
    }
    // One sweep carries points only downwards and sideways; the second brings them to the cells
    // above.
    edges.Sweep(1);
    edges.Sweep(-1);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float distance = edges.Distance(x, y) / (ink(x, y) > Half ? -Em : Em);
            // The edge itself is stored as 0.08 / Step = 51. Depths and distances out of range
            // stick at 0 and 255.
            _distances[y * _width + x] =
                static_cast<std::uint8_t>(std::clamp((distance + Depth) / Step + 0.5f, 0.0f, 255.0f));
        }
    }
}

float DistanceField::At(Vec2 point) const
{
    // Values belong to pixel centres, hence the half pixel. The grid's rows run down while `point`
    // has y up.
    const float x = _origin.x + point.x * Em - 0.5f;
    const float y = _origin.y - point.y * Em - 0.5f;
    // Blending needs a cell to the right and one below.
    if (x < 0 || y < 0 || x >= _width - 1 || y >= _height - 1)
        return Reach;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const std::uint8_t* const cell = &_distances[row * _width + column];
    const float upper = Lerp<float>(cell[0], cell[1], x - column);
    const float lower = Lerp<float>(cell[_width], cell[_width + 1], x - column);
    return Lerp(upper, lower, y - row) * Step - Depth;
}

} // namespace zembrolt
