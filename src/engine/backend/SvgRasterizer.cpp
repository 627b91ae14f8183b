#include "engine/backend/SdlPointer.h"
#include "engine/render/Picture.h"

#include <SDL_image.h>

namespace zembrolt {
namespace {

/// Filtering mixes in the colour of transparent neighbours, and black there would give edges a dark fringe. The
/// library colours those beside, above and below an edge; this adds the diagonal ones.
void SpreadEdgeColors(Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height; ++y) {
        Pixel* const row = &bitmap.At(0, y);
        Pixel left = row[0];
        for (int x = 0; x < bitmap.Width; ++x) {
            const Pixel pixel = row[x];
            if (pixel == Pixel()) {
                row[x] = left == Pixel() && x + 1 < bitmap.Width ? row[x + 1] : left;
                row[x].A = 0;
            }
            left = pixel;
        }
    }
}

} // namespace

Bitmap RasterizeSvg(const std::string& svg)
{
    SDL_RWops* const stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream)
        return {};
    const SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (!surface)
        return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), bitmap.Width * sizeof(Pixel));
    SpreadEdgeColors(bitmap);
    return bitmap;
}

} // namespace zembrolt
