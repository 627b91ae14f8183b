#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zembrolt {

/// A colour with straight alpha, as it lies in memory.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// Rows of pixels from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill)
    {
    }

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;
};

/// Something that can be turned into pixels at any size. Pictures last as long as the process, so an address
/// identifies one.
class Picture {
public:
    virtual ~Picture() = default;

    /// What a variant means is up to the kind of picture; 0 is the picture as it is. It is called on any
    /// thread, and on several at once.
    virtual Bitmap Rasterize(int width, int height, std::uint32_t variant) const = 0;
};

/// One rendition of a picture, and so the key under which its pixels are kept. Without a source it is plain white.
struct Raster {
    const Picture* Source = nullptr;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::uint32_t Variant = 0;

    friend bool operator==(const Raster&, const Raster&) = default;
};

/// Draws SVG text at the size that its root tag gives; empty if it cannot be read. Defined by the backend.
Bitmap RasterizeSvg(const std::string& svg);

} // namespace zembrolt
