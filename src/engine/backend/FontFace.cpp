#include "engine/text/FontFace.h"

#include "engine/backend/SdlPointer.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

namespace zembrolt {
namespace {

/// The library measures in whole pixels, so the font is measured at a size where those are fine enough.
constexpr int MeasuringSize = 1000;

class Library {
public:
    Library()
    {
        if (TTF_Init() != 0)
            FailSdl("Cannot start the font library");
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPointer Open(const std::string& path, const std::string& bytes, int size)
{
    FontPointer font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size),
                     &TTF_CloseFont);
    if (!font)
        throw ContentError(path + ": expected a TrueType font");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Metrics {
    Metrics(const FontPointer& font, char32_t code)
    {
        TTF_GlyphMetrics32(font.get(), code, &Left, &Right, &Bottom, &Top, &Advance);
    }

    int Left = 0;
    int Right = 0;
    int Bottom = 0;
    int Top = 0;
    int Advance = 0;
};

} // namespace

struct FontFace::State {
    explicit State(const std::string& path)
        : Bytes(Assets::ReadFile(path)), Measuring(Open(path, Bytes, MeasuringSize)),
          Rendering(Open(path, Bytes, RenderSize))
    {
    }

    Library Ttf;
    std::string Bytes;
    FontPointer Measuring;
    FontPointer Rendering;
    std::mutex RenderingMutex;
};

FontFace::FontFace(const std::string& path) : _state(std::make_unique<State>(path)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const
{
    return TTF_GlyphIsProvided32(_state->Measuring.get(), code) != 0;
}

float FontFace::Advance(char32_t code) const
{
    return static_cast<float>(Metrics(_state->Measuring, code).Advance) / MeasuringSize;
}

float FontFace::Kerning(char32_t left, char32_t right) const
{
    if (left > 0xFFFF || right > 0xFFFF)
        return 0;
    // The library's own query misses the kerning tables of newer fonts, which its shaping does apply. The spaces keep
    // overhanging ink out of the widths.
    const auto width = [&](std::initializer_list<Uint16> characters) {
        int result = 0;
        TTF_SizeUNICODE(_state->Measuring.get(), characters.begin(), &result, nullptr);
        return result;
    };
    const auto a = static_cast<Uint16>(left);
    const auto b = static_cast<Uint16>(right);
    const int kerning =
        width({' ', a, b, ' ', 0}) + width({' ', ' ', 0}) - width({' ', a, ' ', 0}) - width({' ', b, ' ', 0});
    return static_cast<float>(kerning) / MeasuringSize;
}

Rect FontFace::Bounds(char32_t code) const
{
    const Metrics metrics(_state->Measuring, code);
    return {Vec2(metrics.Left, metrics.Bottom) / Vec2(MeasuringSize),
            Vec2(metrics.Right, metrics.Top) / Vec2(MeasuringSize)};
}

GlyphCoverage FontFace::Render(char32_t code) const
{
    const std::scoped_lock lock(_state->RenderingMutex);
    TTF_Font* const font = _state->Rendering.get();
    // In this mode a pixel is an index into a ramp from the background to the ink, and so its coverage.
    const SdlPointer<SDL_Surface> line(TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!line)
        return {};

    // The surface is a whole line, grown where the ink passes its left or upper edge.
    const Metrics metrics(_state->Rendering, code);
    const int left = std::clamp(metrics.Left, 0, line->w);
    const int top = std::clamp(TTF_FontAscent(font) - metrics.Top, 0, line->h);
    GlyphCoverage coverage{.Width = std::min(metrics.Right - metrics.Left, line->w - left),
                           .Height = std::min(metrics.Top - metrics.Bottom, line->h - top),
                           .Origin = Vec2(-metrics.Left, metrics.Top)};
    for (int y = 0; y < coverage.Height; ++y) {
        const auto* const row = static_cast<const std::uint8_t*>(line->pixels) + (top + y) * line->pitch + left;
        coverage.Values.insert(coverage.Values.end(), row, row + coverage.Width);
    }
    return coverage;
}

} // namespace zembrolt
