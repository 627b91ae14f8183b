/*
 * Fits the canvas to the window: SetPixelSize derives the scale and the canvas size, and the
 * conversions read them, so they follow the last size set.
 */
#include "engine/scene/Screen.h"

#include "engine/base/Process.h"

#include <algorithm>

namespace zembrolt {
namespace {

struct ScreenState {
    int Width = 540;
    int Height = 960;
    float PixelsPerUnit = 0.5f;
    Vec2 CanvasSize{Screen::ReferenceWidth, Screen::ReferenceHeight};
};

} // namespace

void Screen::SetPixelSize(int width, int height)
{
    auto& screen = Process::Local<ScreenState>();
    // At least one pixel each way, so that the scale is not zero when it divides below.
    screen.Width = std::max(width, 1);
    screen.Height = std::max(height, 1);
    const Vec2 pixels(screen.Width, screen.Height);
    // The smaller ratio keeps the whole reference area in view. For 2000x1920 pixels the ratios
    // are 1.85 and 1, so the scale is 1 and the canvas 2000x1920, cut to 1440x1920.
    screen.PixelsPerUnit = std::min(pixels.x / ReferenceWidth, pixels.y / ReferenceHeight);
    screen.CanvasSize = glm::min(pixels / screen.PixelsPerUnit, Vec2(MaxCanvasWidth, MaxCanvasHeight));
}

int Screen::Width()
{
    return Process::Local<ScreenState>().Width;
}

int Screen::Height()
{
    return Process::Local<ScreenState>().Height;
}

Vec2 Screen::CanvasSize()
{
    return Process::Local<ScreenState>().CanvasSize;
}

float Screen::PixelsPerUnit()
{
    return Process::Local<ScreenState>().PixelsPerUnit;
}

Vec2 Screen::PixelToCanvas(Vec2 pixel)
{
    return CanvasToPixels().Inverse().Point(pixel);
}

Vec2 Screen::CanvasToPixel(Vec2 point)
{
    return CanvasToPixels().Point(point);
}

Affine Screen::CanvasToPixels()
{
    const auto& screen = Process::Local<ScreenState>();
    const Vec2 pixels(screen.Width, screen.Height);
    const Vec2 bar = glm::round((pixels - screen.CanvasSize * screen.PixelsPerUnit) * 0.5f);
    // The negative y scale turns the axis over. In a 2000x1920 window the side bars are 280 wide,
    // and canvas point (0, 0) falls on pixel (280, 1920).
    return Affine::From({bar.x, pixels.y - bar.y}, 0, {screen.PixelsPerUnit, -screen.PixelsPerUnit});
}

} // namespace zembrolt
