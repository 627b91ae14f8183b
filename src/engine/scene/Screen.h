#pragma once

#include "engine/base/Math.h"

namespace zembrolt {

/// The window's pixels and the canvas that is laid over them. The canvas is 1080x1920 units on a 9:16 screen and
/// grows in one direction on others, from 3:4 to 9:21; beyond those it is centred between bars. Canvas points have
/// their origin at the bottom left, pixels at the top left.
class Screen {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;
    static constexpr float MaxCanvasWidth = 1440;
    static constexpr float MaxCanvasHeight = 2520;

    static void SetPixelSize(int width, int height);
    static int Width();
    static int Height();

    static Vec2 CanvasSize();
    static float PixelsPerUnit();
    static Vec2 PixelToCanvas(Vec2 pixel);
    static Vec2 CanvasToPixel(Vec2 point);
    static Affine CanvasToPixels();
};

} // namespace zembrolt
