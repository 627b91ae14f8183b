#pragma once

#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <array>

namespace zembrolt {

/// Part of a picture on the screen. Corners are pixels from the top left and go round the quad in either direction;
/// their places in the picture run from (0, 0) at its top left to (1, 1).
struct Quad {
    Raster Look;
    std::array<Vec2, 4> Corners;
    std::array<Vec2, 4> Uvs;
    Pixel Tint;
    /// Whole pixels, outside which nothing is drawn.
    Rect Clip;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// All that a frame shows, back to front. Equal lists give equal pictures, so a frame whose list equals the last
/// one's need not be drawn. Making a list takes no renderer and changes nothing in the game.
struct DrawList {
    /// Replaces the contents by the scene as it stands: the world through the main camera, then the canvases.
    void Build();

    friend bool operator==(const DrawList&, const DrawList&) = default;

    int Width = 0;
    int Height = 0;
    std::vector<Quad> Quads;
};

} // namespace zembrolt
