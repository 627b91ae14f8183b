#pragma once

#include "engine/text/FontFace.h"

namespace zembrolt {

/// How far each point about a glyph is from its edge. One field gives the glyph sharp at any size, and its outline,
/// round and of any width, as the points within some distance.
class DistanceField {
public:
    /// In ems. Distances beyond it are not told apart.
    static constexpr float Reach = 0.32f;

    explicit DistanceField(const GlyphCoverage& coverage);

    /// In ems, from the pen's place with y up; negative inside the glyph.
    float At(Vec2 point) const;

private:
    int _width;
    int _height;
    Vec2 _origin;
    std::vector<std::uint8_t> _distances;
};

} // namespace zembrolt
