#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zembrolt {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    int Width = 0;
    int Height = 0;
    /// The pen's place, in pixels from the top left.
    Vec2 Origin{0};
    std::vector<std::uint8_t> Values;
};

/// A font file. Lengths are in ems and free of hinting, so that a text is set alike at every size. Defined by the
/// backend.
class FontFace {
public:
    /// The size, in pixels to the em, of what Render gives.
    static constexpr int RenderSize = 96;

    /// A missing or damaged asset is a ContentError.
    explicit FontFace(const std::string& path);
    ~FontFace();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    /// The box around the ink, from the pen's place.
    Rect Bounds(char32_t code) const;
    /// It alone may be called on any thread.
    GlyphCoverage Render(char32_t code) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace zembrolt
