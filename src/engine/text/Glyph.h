#pragma once

#include "engine/render/Picture.h"
#include "engine/text/DistanceField.h"

#include <mutex>
#include <optional>

namespace zembrolt {

/// One character of the font. Its pixels are white, so that the same ones serve every colour.
class Glyph final : public Picture {
public:
    /// So many places within a pixel are told apart, which keeps the spacing of small text even.
    static constexpr int Phases = 3;

    struct Stamp {
        Raster Look;
        /// In pixels from the pen's pixel, with y up.
        Rect Box;
    };

    Glyph(const FontFace& face, char32_t code);

    char32_t Code() const { return _code; }
    /// In ems.
    float Advance() const { return _advance; }
    bool HasInk() const { return _bounds.Size().x > 0 && _bounds.Size().y > 0; }

    /// The glyph at `size` pixels to the em, grown by `outline` pixels and moved right by `phase` parts of a pixel.
    Stamp StampAt(float size, float outline, int phase) const;
    Bitmap Rasterize(int width, int height, std::uint32_t variant) const override;

private:
    struct Shape;

    Rect BoxOf(Shape shape) const;

    const FontFace& _face;
    char32_t _code;
    float _advance;
    Rect _bounds;
    mutable std::once_flag _isFieldMade;
    mutable std::optional<DistanceField> _field;
};

} // namespace zembrolt
