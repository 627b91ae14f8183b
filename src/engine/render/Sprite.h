#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <map>

namespace zembrolt {

/// Colours to swap in a picture's text, from "#RRGGBB" to "#RRGGBB". All are swapped at once, so none is swapped twice.
using Recolor = std::map<std::string, std::string>;

/// The edges of a nine-slice picture, which keep their size while the rest stretches.
struct SliceBorders {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    friend bool operator==(const SliceBorders&, const SliceBorders&) = default;
};

/// How a sprite's pixels are changed once they are drawn.
struct SpriteEffect {
    bool IsGrey = false;
    /// Keeps only the alpha, on white. The rest applies to such a mask: alpha up to the cut-off becomes 0, a hard
    /// mask makes all other alpha 1, and flipping comes last.
    bool IsMask = false;
    bool IsHard = false;
    bool IsFlipped = false;
    std::uint8_t CutOff = 0;
};

/// The picture assets/art/<path>.svg, or none. It is as cheap to copy as a pointer and good for as long as the
/// process. Loading reads only its size; it becomes pixels when it is first drawn, at the size drawn.
class Sprite {
public:
    Sprite() = default;

    static bool Exists(std::string_view path);
    /// A missing or damaged file is a ContentError.
    static Sprite Load(std::string_view path, const Recolor& recolor = {});

    explicit operator bool() const { return _data != nullptr; }
    friend bool operator==(Sprite, Sprite) = default;

    /// Empty for no sprite.
    const std::string& Path() const;
    /// The natural size in canvas units.
    Vec2 Size() const;
    SliceBorders Borders() const;
    bool HasBorders() const { return Borders() != SliceBorders(); }

    /// The rendition that is nearest to that size in pixels.
    Raster RasterAt(Vec2 pixels, SpriteEffect effect = {}) const;
    /// For uses outside the scene, such as the window's icon.
    Bitmap Rasterize(int width, int height) const;

private:
    class Data;
    struct Cache;

    const Data* _data = nullptr;
};

/// A picture's path; null or "" is no sprite.
void ReadJson(const JsonValue& json, Sprite& sprite);

} // namespace zembrolt
