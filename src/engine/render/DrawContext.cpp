#include "engine/render/DrawContext.h"

#include "engine/scene/Screen.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr Rect Whole{Vec2(0), Vec2(1)};

/// A piece that turns never lies on the pixel grid; with more pixels than it covers it stays sharp all the same.
constexpr float TurningOversample = 1.5f;

/// Authored scales are round figures, which one that is being tweened hardly ever is.
std::optional<float> AsRestingScale(float scale)
{
    const float nearest = std::round(scale * 60) / 60;
    return nearest > 0 && std::abs(scale - nearest) < 1e-4f ? std::optional(nearest) : std::nullopt;
}

/// A half, or else the next power of the square root of 2 from 1 upwards. An overshoot of a tenth keeps the step below
/// it. There is none between a half and 1, since a popup that grows would pay for all its pictures at each.
float StepAbove(float scale)
{
    if (scale <= 0.5f)
        return 0.5f;
    float step = 1;
    while (step * 1.12f < scale && step < 8)
        step *= std::numbers::sqrt2_v<float>;
    return step;
}

Vec2 PointIn(const Rect& rect, Vec2 share)
{
    return rect.Min + rect.Size() * share;
}

std::array<Vec2, 4> CornersOf(const Rect& rect)
{
    return {rect.Min, Vec2(rect.Max.x, rect.Min.y), rect.Max, Vec2(rect.Min.x, rect.Max.y)};
}

std::array<Vec2, 4> CornersOf(const Rect& rect, const Affine& map)
{
    const Vec2 first = map.Point(rect.Min);
    const Vec2 across = map.X * (rect.Max.x - rect.Min.x);
    const Vec2 up = map.Y * (rect.Max.y - rect.Min.y);
    return {first, first + across, first + across + up, first + up};
}

bool Overlap(const Rect& a, const Rect& b)
{
    return std::max(a.Min.x, b.Min.x) < std::min(a.Max.x, b.Max.x) &&
           std::max(a.Min.y, b.Min.y) < std::min(a.Max.y, b.Max.y);
}

bool HasArea(const Rect& rect)
{
    return rect.Max.x > rect.Min.x && rect.Max.y > rect.Min.y;
}

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(Saturate(channel) * 255 + 0.5f);
}

/// Where a nine-slice is cut along one axis, on the screen and in the picture.
struct Cuts {
    std::array<float, 4> At;
    std::array<float, 4> Uv;
};

/// The borders are shares of the picture. They become whole texels, each as long as a pixel unless room is short.
Cuts CutAxis(float from, float to, float firstBorder, float lastBorder, float texels, float texelsPerUnit)
{
    const float first = std::round(firstBorder * texels);
    const float last = std::min(std::round(lastBorder * texels), texels - first);
    const float unit = std::min(1 / texelsPerUnit, (to - from) / std::max(first + last, 1.0f));
    return {{from, from + first * unit, to - last * unit, to}, {0, first / texels, 1 - last / texels, 1}};
}

/// How much a nine-slice's borders are scaled, alike on both axes so that round corners stay round.
float BorderScale(Sprite sprite, Vec2 size)
{
    const SliceBorders borders = sprite.Borders();
    const Vec2 both(borders.Left + borders.Right, borders.Top + borders.Bottom);
    if (both.y == 0)
        return size.y / sprite.Size().y;
    if (both.x == 0)
        return size.x / sprite.Size().x;
    return std::min({1.0f, size.x / both.x, size.y / both.y});
}

} // namespace

DrawContext::DrawContext(DrawList& list, const DrawState& state) : _list(list), _state(state)
{
    const Affine& map = state.ToPixels;
    const float unit = Screen::PixelsPerUnit();
    const Vec2 scale = Vec2(glm::length(map.X), glm::length(map.Y)) / unit;
    const float larger = std::max(scale.x, scale.y);
    const std::optional<float> resting = AsRestingScale(larger);
    _rasterScale = unit * (resting ? *resting : StepAbove(larger));
    _isOnGrid = resting && map.X.y == 0 && map.Y.x == 0 && std::abs(scale.x - scale.y) < 1e-4f;
}

void DrawContext::AddSprite(Sprite sprite, const Affine& placement, Color color)
{
    const Vec2 size = sprite.Size();
    AddQuad(RasterOf(sprite, size * TurningOversample),
            CornersOf({size * -0.5f, size * 0.5f}, _state.ToPixels * placement), CornersOf(Whole), color);
}

void DrawContext::AddSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part)
{
    const Rect whole = sprite ? SnapKeepingSize(rect) : Snap(rect);
    AddRaster(RasterOf(sprite, whole.Size()), {PointIn(whole, part.Min), PointIn(whole, part.Max)}, part, color);
}

void DrawContext::AddSliced(Sprite sprite, const Rect& rect, Color color, SpriteEffect effect)
{
    const Rect whole = Snap(rect);
    if (!HasArea(whole))
        return;
    if (!sprite.HasBorders())
        return AddRaster(RasterOf(sprite, whole.Size(), effect), whole, Whole, color);

    const Vec2 size = sprite.Size();
    const SliceBorders borders = sprite.Borders();
    const Raster raster = RasterOf(sprite, size * BorderScale(sprite, whole.Size()), effect);
    const Cuts x =
        CutAxis(whole.Min.x, whole.Max.x, borders.Left / size.x, borders.Right / size.x, raster.Width, _rasterScale);
    const Cuts y =
        CutAxis(whole.Min.y, whole.Max.y, borders.Bottom / size.y, borders.Top / size.y, raster.Height, _rasterScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddRaster(raster, {{x.At[column], y.At[row]}, {x.At[column + 1], y.At[row + 1]}},
                      {{x.Uv[column], y.Uv[row]}, {x.Uv[column + 1], y.Uv[row + 1]}}, color);
        }
    }
}

void DrawContext::AddSector(Sprite sprite, const Rect& rect, Color color, float amount)
{
    const Rect whole = SnapKeepingSize(rect);
    if (!HasArea(whole))
        return;
    const Raster raster = RasterOf(sprite, whole.Size());
    const auto onEdge = [](float turns) {
        const Vec2 hand(std::sin(Radians(turns * 360)), std::cos(Radians(turns * 360)));
        return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    for (float from = 0; from < amount; from += 0.25f) {
        const float to = std::min(from + 0.25f, amount);
        const std::array uvs{Vec2(0.5f), onEdge(from), onEdge(std::min(from + 0.125f, to)), onEdge(to)};
        std::array<Vec2, 4> corners;
        std::ranges::transform(uvs, corners.begin(), [&](Vec2 uv) { return ToPixels().Point(PointIn(whole, uv)); });
        AddQuad(raster, corners, uvs, color);
    }
}

Rect DrawContext::Snap(const Rect& rect) const
{
    if (!_isOnGrid)
        return rect;
    const Vec2 scale(_state.ToPixels.X.x, _state.ToPixels.Y.y);
    const Vec2 origin = _state.ToPixels.Origin;
    // The bias settles an edge that lies half-way, which rounding errors would send now one way and now the other.
    const auto snap = [&](Vec2 point) { return (glm::floor(point * scale + origin + 0.51f) - origin) / scale; };
    return {snap(rect.Min), snap(rect.Max)};
}

void DrawContext::AddRaster(const Raster& raster, const Rect& rect, const Rect& uv, Color color)
{
    if (HasArea(rect))
        AddQuad(raster, CornersOf(rect, _state.ToPixels), CornersOf(uv), color);
}

Raster DrawContext::RasterOf(Sprite sprite, Vec2 size, SpriteEffect effect) const
{
    effect.IsGrey = _state.IsGrey;
    return sprite.RasterAt(size * _rasterScale, effect);
}

/// So that a picture that moves keeps its raster.
Rect DrawContext::SnapKeepingSize(const Rect& rect) const
{
    if (!_isOnGrid)
        return rect;
    const Vec2 corner = Snap(rect).Min;
    return {corner, corner + glm::round(rect.Size() * _rasterScale) / _rasterScale};
}

void DrawContext::AddQuad(const Raster& raster, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                          Color color)
{
    color = color * _state.Tint;
    if (_state.IsGrey)
        color.R = color.G = color.B = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    const Pixel tint{ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
    const Rect bounds{glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                      glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
    if (tint.A == 0 || !Overlap(bounds, _state.Clip))
        return;
    Quad& quad = _list.Quads.emplace_back(Quad{raster, corners, uvs, tint, _state.Clip});
    for (Vec2& uv : quad.Uvs)
        uv.y = 1 - uv.y;
}

} // namespace zembrolt
