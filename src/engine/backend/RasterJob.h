#pragma once

#include "engine/render/Picture.h"

#include <future>
#include <span>

namespace zembrolt {

/// The making of one raster's pixels, on whichever thread. It is waited for if it goes while it runs.
class RasterJob {
public:
    /// Starts it on a thread of its own.
    static RasterJob Start(const Raster& raster);
    /// Returns when all are done. Other cores help once it turns out to be more than a moment's work.
    static std::vector<RasterJob> RunAll(std::span<const Raster> rasters);

    bool IsDone() const;
    /// Once only, and waits if need be. A picture that has failed is reported here and is transparent.
    Bitmap TakePixels();

private:
    RasterJob(const Raster& raster, std::future<Bitmap> pixels) : _raster(raster), _pixels(std::move(pixels)) {}

    Raster _raster;
    std::future<Bitmap> _pixels;
};

/// The size of a raster's pixels, which is never empty.
inline int WidthOf(const Raster& raster)
{
    return std::max<int>(raster.Width, 1);
}

inline int HeightOf(const Raster& raster)
{
    return std::max<int>(raster.Height, 1);
}

} // namespace zembrolt
