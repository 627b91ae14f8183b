/*
 * Finds, checks and recolours SVG pictures and turns them into pixels. Sprite::Load keeps one Data
 * for each path and recolouring in a per-process cache, and a Sprite is just a pointer to it. The
 * constructor of Data takes size and slice borders from the root tag. RasterAt only names a
 * rendition, with the effect packed into its variant; Data::Rasterize reads the text again, puts
 * the wanted size into the root tag, swaps colours, draws, and applies the effect unpacked from
 * the variant.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Process.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>

namespace zembrolt {
namespace {

constexpr float LargestRasterSide = 4096;

// The fields fill exactly 32 bits, so bit_cast meets no padding and equal effects give equal
// variants. No effect at all packs to 0, which Rasterize leaves unchanged.
struct PackedEffect {
    std::uint32_t IsGrey : 1;
    std::uint32_t IsMask : 1;
    std::uint32_t IsHard : 1;
    std::uint32_t IsFlipped : 1;
    std::uint32_t CutOff : 28;
};

std::string FileOf(std::string_view path)
{
    return fmt::format("art/{}.svg", path);
}

/// From "<svg" up to its ">", or nothing.
std::string_view RootTag(std::string_view svg)
{
    // Without "<svg" the start is npos, and a search from there finds nothing either, so one test
    // of the end covers both.
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    return end == std::string_view::npos ? std::string_view() : svg.substr(start, end - start);
}

/// The numbers that an attribute lists, up to the first thing that is not one.
std::optional<std::vector<float>> ReadNumbers(std::string_view tag, std::string_view name)
{
    const std::string opening = fmt::format("{}=\"", name);
    std::size_t start = tag.find(opening);
    // A name must follow a space or line break, or "width" would also be found inside
    // "stroke-width". The tag begins with "<svg", so there is a character before each match.
    while (start != std::string_view::npos && tag[start - 1] > ' ')
        start = tag.find(opening, start + 1);
    if (start == std::string_view::npos)
        return std::nullopt;

    std::vector<float> numbers;
    const char* const end = tag.data() + tag.size();
    for (const char* next = tag.data() + start + opening.size();;) {
        next = std::find_if(next, end, [](char c) { return c != ' '; });
        float number = 0;
        // Only spaces are skipped between numbers, so a closing quote, a comma or a unit ends the
        // list: "12 8 12 8" gives four numbers, "10px" just 10. An attribute without numbers gives
        // an empty list, a missing one nullopt.
        const auto result = std::from_chars(next, end, number);
        if (result.ec != std::errc() || !std::isfinite(number))
            return numbers;
        numbers.push_back(number);
        next = result.ptr;
    }
}

void SwapColors(std::string& svg, const Recolor& recolor)
{
    constexpr std::size_t length = std::string_view("#RRGGBB").size();
    // The search goes on behind the "#" just handled, so a colour that was put in is not looked up
    // again.
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        if (const auto swap = recolor.find(svg.substr(at, length)); swap != recolor.end())
            svg.replace(at, length, swap->second);
    }
}

Pixel Apply(PackedEffect effect, Pixel pixel)
{
    if (effect.IsMask) {
        // With a cut-off of 127, alpha 100 becomes 0 and alpha 200 stays 200, or becomes 255 if
        // hard. Flipped, these are 255, 55 and 0.
        const int alpha = pixel.A <= effect.CutOff ? 0 : effect.IsHard ? 255 : pixel.A;
        return {255, 255, 255, static_cast<std::uint8_t>(effect.IsFlipped ? 255 - alpha : alpha)};
    }
    // The weights add up to 256, so the shift brings white back to exactly 255.
    const auto grey = static_cast<std::uint8_t>((77 * pixel.R + 150 * pixel.G + 29 * pixel.B) >> 8);
    return {grey, grey, grey, pixel.A};
}

} // namespace

class Sprite::Data final : public Picture {
public:
    Data(std::string_view path, const Recolor& recolor)
        : Path(path), _file(Assets::FullPath(FileOf(path))), _recolor(recolor)
    {
        const std::string svg = Assets::ReadFileAt(_file);
        const std::string_view tag = RootTag(svg);
        if (tag.empty() || svg.rfind("</svg>") == std::string::npos)
            Fail("svg", "a whole <svg> element");
        Size = {ReadSide(tag, "width"), ReadSide(tag, "height")};
        // Size must be known by now. Borders may meet but not overlap: 12 on all sides still fits
        // a 24 by 24 picture.
        if (const auto slice = ReadNumbers(tag, "data-slice")) {
            const std::vector<float>& sides = *slice;
            if (sides.size() != 4 || std::ranges::min(sides) < 0 || sides[0] + sides[2] > Size.x ||
                sides[1] + sides[3] > Size.y)
                Fail("data-slice", "left, top, right and bottom borders that fit the picture");
            Borders = {sides[0], sides[1], sides[2], sides[3]};
        }
    }

    Bitmap Rasterize(int width, int height, std::uint32_t variant) const override
    {
        // Works only from members that stay fixed after the constructor, since several threads may
        // be in here at once.
        Bitmap bitmap = RasterizeSvg(TextAt(width, height));
        if (bitmap.Width != width || bitmap.Height != height)
            Fail("svg", "a picture that can be drawn");
        if (variant != 0) {
            for (Pixel& pixel : bitmap.Pixels)
                pixel = Apply(std::bit_cast<PackedEffect>(variant), pixel);
        }
        return bitmap;
    }

    std::string Path;
    Vec2 Size{0};
    SliceBorders Borders;

private:
    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const
    {
        throw ContentError(fmt::format("{}: {}: expected {}", FileOf(Path), key, expected));
    }

    float ReadSide(std::string_view tag, std::string_view name) const
    {
        const auto numbers = ReadNumbers(tag, name);
        if (!numbers || numbers->size() != 1 || numbers->front() <= 0)
            Fail(name, "a positive number");
        return numbers->front();
    }

    /// The text is read anew each time: that is rare, and keeping every picture's would cost megabytes.
    std::string TextAt(int width, int height) const
    {
        std::string svg = Assets::ReadFileAt(_file);
        const std::string_view tag = RootTag(svg);
        if (tag.empty())
            Fail("svg", "a whole <svg> element");
        // The tag stops before its ">", which therefore stays in place. The viewBox keeps the
        // natural coordinates, and "none" lets width and height stretch independently.
        svg.replace(tag.data() - svg.data(), tag.size(),
                    fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none")", width,
                                height, Size.x, Size.y));
        if (!_recolor.empty())
            SwapColors(svg, _recolor);
        return svg;
    }

    std::string _file;
    Recolor _recolor;
};

struct Sprite::Cache {
    // Entries of a std::map do not move when others are added, which keeps the pointers in sprites
    // good. Erasing one would leave them dangling.
    std::map<std::string, std::map<Recolor, Data>, std::less<>> ByPath;
};

bool Sprite::Exists(std::string_view path)
{
    return Assets::Exists(FileOf(path));
}

Sprite Sprite::Load(std::string_view path, const Recolor& recolor)
{
    auto& byPath = Process::Local<Cache>().ByPath;
    auto found = byPath.find(path);
    if (found == byPath.end())
        found = byPath.try_emplace(std::string(path)).first;
    Sprite sprite;
    // Data is built, and its file read, only for a recolouring that is new to this path. If the
    // constructor throws, no Data is kept and the next call tries again.
    sprite._data = &found->second.try_emplace(recolor, path, recolor).first->second;
    return sprite;
}

const std::string& Sprite::Path() const
{
    static const std::string none;
    return _data ? _data->Path : none;
}

Vec2 Sprite::Size() const
{
    return _data ? _data->Size : Vec2(0);
}

SliceBorders Sprite::Borders() const
{
    return _data ? _data->Borders : SliceBorders();
}

Raster Sprite::RasterAt(Vec2 pixels, SpriteEffect effect) const
{
    if (!_data)
        return {};
    const auto side = [](float length) {
        // Rounds to the nearest pixel from 1 to 4096: 99.6 becomes 100 and 0.3 becomes 1. What is
        // not a number fails the comparison and also gives 1.
        return static_cast<std::uint16_t>(length >= 1 ? std::min(length + 0.5f, LargestRasterSide) : 1);
    };
    const PackedEffect packed{effect.IsGrey, effect.IsMask, effect.IsHard, effect.IsFlipped, effect.CutOff};
    return {_data, side(pixels.x), side(pixels.y), std::bit_cast<std::uint32_t>(packed)};
}

Bitmap Sprite::Rasterize(int width, int height) const
{
    return _data ? _data->Rasterize(width, height, 0) : Bitmap(width, height);
}

void ReadJson(const JsonValue& json, Sprite& sprite)
{
    if (json.IsNull() || json.AsString().empty())
        sprite = {};
    else if (Sprite::Exists(json.AsString()))
        sprite = Sprite::Load(json.AsString());
    else
        json.Fail(fmt::format("a picture, but there is no {}", FileOf(json.AsString())));
}

} // namespace zembrolt
