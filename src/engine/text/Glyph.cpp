/*
 * Draws a character at a given size, outline and phase from a distance field. StampAt packs these
 * into a 32-bit variant and gives the box, and Rasterize unpacks the variant and fills the pixels.
 * Both get the box from BoxOf, so that the bitmap and its place on the screen agree.
 */
#include "engine/text/Glyph.h"

#include <algorithm>
#include <bit>

namespace zembrolt {
namespace {

/// Ems added all round every stroke: the font's boldest weight is still thin beside the pictures' outlines.
constexpr float ExtraWeight = 0.02f;
// In eighths this is 8000, which fits the 15 bits of Size and Outline.
constexpr float LargestSize = 1000;

} // namespace

/// A raster's variant. Lengths are in eighths of a pixel.
struct Glyph::Shape {
    float SizeInPixels() const { return Size / 8.0f; }
    float Shift() const { return static_cast<float>(Phase) / Phases; }
    /// The edge needs half a pixel of the field beyond it.
    float Growth() const
    {
        return std::min(Outline / 8.0f + ExtraWeight * SizeInPixels(), DistanceField::Reach * SizeInPixels() - 0.5f);
    }

    // The three fields fill 32 bits exactly, as the bit_cast to and from the variant requires.
    std::uint32_t Size : 15;
    std::uint32_t Outline : 15;
    std::uint32_t Phase : 2;
};

Glyph::Glyph(const FontFace& face, char32_t code)
    : _face(face), _code(code), _advance(face.Advance(code) + ExtraWeight), _bounds(face.Bounds(code))
{
}

Glyph::Stamp Glyph::StampAt(float size, float outline, int phase) const
{
    const auto eighths = [](float pixels, float least) {
        // Rounds to eighths: 12.3 pixels become 98, which is 12.25. The least size keeps Rasterize
        // from dividing by zero.
        return static_cast<std::uint32_t>(std::clamp(pixels, least, LargestSize) * 8 + 0.5f);
    };
    const Shape shape{eighths(size, 2), eighths(outline, 0), static_cast<std::uint32_t>(phase)};
    const Rect box = BoxOf(shape);
    return {{this, static_cast<std::uint16_t>(box.Size().x), static_cast<std::uint16_t>(box.Size().y),
             std::bit_cast<std::uint32_t>(shape)},
            box};
}

Bitmap Glyph::Rasterize(int width, int height, std::uint32_t variant) const
{
    // Made by the first raster and shared by all later ones; call_once lets several threads arrive
    // together.
    std::call_once(_isFieldMade, [this] { _field.emplace(_face.Render(_code)); });
    const auto shape = std::bit_cast<Shape>(variant);
    const float size = shape.SizeInPixels();
    const float growth = shape.Growth();
    const Rect box = BoxOf(shape);
    // The centre of the top left pixel, with the phase taken back out because the field knows only
    // the unmoved glyph.
    const Vec2 firstPixel(box.Min.x + 0.5f - shape.Shift(), box.Max.y - 0.5f);

    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance = _field->At({(firstPixel.x + x) / size, (firstPixel.y - y) / size}) * size;
            // A ramp one pixel wide: half covered where the distance equals the growth, full half
            // a pixel further in.
            const float coverage = std::clamp(0.5f + growth - distance, 0.0f, 1.0f);
            bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(coverage * 255)};
        }
    }
    return bitmap;
}

Rect Glyph::BoxOf(Shape shape) const
{
    // The extra pixel leaves room for the soft edge.
    const float margin = shape.Growth() + 1;
    const Vec2 shift(shape.Shift(), 0);
    return {glm::floor(_bounds.Min * shape.SizeInPixels() + shift - margin),
            glm::ceil(_bounds.Max * shape.SizeInPixels() + shift + margin)};
}

} // namespace zembrolt
