#include "engine/text/DistanceField.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr float Em = FontFace::RenderSize;
constexpr int Margin = static_cast<int>(DistanceField::Reach * Em) + 1;
/// No stroke is so thick that more depth would be needed.
constexpr float Depth = 0.08f;
constexpr float Step = (DistanceField::Reach + Depth) / 255;
constexpr float Far = 1e6f;

/// Along one row or column, gives each cell the least of any cell's value plus the squared distance to it. Each
/// value is the tip of a parabola, and the answer is their lower envelope.
class EnvelopeFinder {
public:
    explicit EnvelopeFinder(int longest) : _parabolas(longest) {}

    void Apply(float* cells, int count, int stride)
    {
        Parabola* const first = _parabolas.data();
        Parabola* last = first;
        *last = {0, cells[0], -Far * Far};
        for (int i = 1; i < count; ++i) {
            Parabola next{static_cast<float>(i), cells[i * stride], 0};
            for (;; --last) {
                next.From = (next.Value - last->Value) / (2 * (next.At - last->At)) + (next.At + last->At) / 2;
                if (next.From > last->From)
                    break;
            }
            *++last = next;
        }
        const Parabola* lowest = first;
        for (int i = 0; i < count; ++i) {
            while (lowest != last && lowest[1].From < i)
                ++lowest;
            cells[i * stride] = lowest->Value + (i - lowest->At) * (i - lowest->At);
        }
    }

private:
    struct Parabola {
        float At;
        float Value;
        float From;
    };

    std::vector<Parabola> _parabolas;
};

void SpreadSquaredDistances(std::vector<float>& cells, int width, int height)
{
    EnvelopeFinder finder(std::max(width, height));
    for (int x = 0; x < width; ++x)
        finder.Apply(&cells[x], height, width);
    for (int y = 0; y < height; ++y)
        finder.Apply(&cells[y * width], width, 1);
}

} // namespace

DistanceField::DistanceField(const GlyphCoverage& coverage)
    : _width(coverage.Width + 2 * Margin), _height(coverage.Height + 2 * Margin),
      _origin(coverage.Origin + Vec2(Margin)), _distances(static_cast<std::size_t>(_width) * _height)
{
    std::vector<float> toInk(_distances.size(), Far);
    std::vector<float> toPaper(_distances.size(), 0);
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const int value = coverage.Values[y * coverage.Width + x];
            const int cell = (y + Margin) * _width + x + Margin;
            // In a pixel that is partly covered, the share tells how far the edge is from its middle.
            const float outside = 0.5f - value / 255.0f;
            if (value > 0) {
                toInk[cell] = outside > 0 ? outside * outside : 0;
                toPaper[cell] = value == 255 ? Far : outside < 0 ? outside * outside : 0;
            }
        }
    }
    SpreadSquaredDistances(toInk, _width, _height);
    SpreadSquaredDistances(toPaper, _width, _height);
    for (std::size_t cell = 0; cell < _distances.size(); ++cell) {
        const float distance = (std::sqrt(toInk[cell]) - std::sqrt(toPaper[cell])) / Em;
        _distances[cell] = static_cast<std::uint8_t>(std::clamp((distance + Depth) / Step + 0.5f, 0.0f, 255.0f));
    }
}

float DistanceField::At(Vec2 point) const
{
    const float x = _origin.x + point.x * Em - 0.5f;
    const float y = _origin.y - point.y * Em - 0.5f;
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
