#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace zembrolt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Kept between 0 and 1; what is not a number counts as 0.
constexpr float Saturate(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
};

template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

/// An upright rectangle. As everywhere in the engine, y points up.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A map of the plane that keeps lines parallel: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    /// A map that flattens the plane has no inverse; it gets the one that sends everything to zero.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        const float factor = std::abs(determinant) > 1e-20f ? 1 / determinant : 0;
        Affine inverse{Vec2(Y.y, -X.y) * factor, Vec2(-Y.x, X.x) * factor};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    friend Affine operator*(const Affine& outer, const Affine& inner)
    {
        return {outer.Direction(inner.X), outer.Direction(inner.Y), outer.Point(inner.Origin)};
    }
};

/// The upright box around a rectangle as `map` shows it.
inline Rect BoundsOf(const Rect& rect, const Affine& map)
{
    const Vec2 center = map.Point(rect.Center());
    const Vec2 extent = (glm::abs(map.X * rect.Size().x) + glm::abs(map.Y * rect.Size().y)) * 0.5f;
    return {center - extent, center + extent};
}

} // namespace zembrolt
