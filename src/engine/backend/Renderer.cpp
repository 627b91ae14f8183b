/*
 * Turns a draw list into SDL geometry calls, aimed at a window or at memory. Draw gets one texture
 * region per quad from the cache, Add gathers neighbouring quads that share texture, clip and
 * opacity, and Flush sends each such run as one call. Quads are never reordered, because later
 * ones cover earlier ones. State owns the SDL objects that all of this shares.
 */
#include "engine/backend/Renderer.h"

#include "engine/backend/TextureCache.h"

#include <SDL_image.h>

#include <cstdio>
#include <system_error>

namespace zembrolt {
namespace {

/// What shows where nothing is drawn, which is the bars beside the canvas.
constexpr SDL_Color BarColor{0x1B, 0x22, 0x33, 0xFF};

/// Where drawing without a display goes: a hidden window if the system has OpenGL, or else plain memory, which is
/// several times slower.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : _width(width), _height(height)
    {
        // Once video is running its driver is settled, so the hints matter only before that. The
        // driver hint is reset afterwards so that a later start of video is not forced offscreen
        // too.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (_hasVideo)
            _window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget()
    {
        // Members go only after this body has run, so the window has to be released by hand before
        // video is shut down.
        _window.reset();
        if (_hasVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A missing window and a failed window renderer both end in the software one. That one draws
    // into _surface, so this object must outlive the renderer.
    SDL_Renderer* MakeRenderer()
    {
        if (SDL_Renderer* const renderer = _window ? SDL_CreateRenderer(_window.get(), -1, 0) : nullptr)
            return renderer;
        _surface.reset(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
        return _surface ? SDL_CreateSoftwareRenderer(_surface.get()) : nullptr;
    }

private:
    int _width;
    int _height;
    bool _hasVideo = false;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Surface> _surface;
};

/// What the quads of one draw call have in common.
struct BatchKey {
    SDL_Texture* Texture = nullptr;
    Rect Clip;
    bool IsOpaque = false;

    friend bool operator==(const BatchKey&, const BatchKey&) = default;
};

} // namespace

struct Renderer::State {
    void Adopt(SDL_Renderer* renderer, bool mayBackdropsLag)
    {
        if (!renderer)
            FailSdl("Cannot start drawing");
        Sdl.reset(renderer);
        Textures.emplace(renderer, mayBackdropsLag);
    }

    void Add(const Quad& quad, const TextureRegion& region)
    {
        // Blending can be skipped only if neither the texture nor the tint lets anything through:
        // an opaque backdrop tinted with alpha 128 still has to blend.
        const BatchKey key{region.Texture, quad.Clip, region.IsOpaque && quad.Tint.A == 255};
        if (key != Batch) {
            Flush();
            Batch = key;
        }
        std::array<SDL_Vertex, 4> vertices;
        for (std::size_t i = 0; i < quad.Corners.size(); ++i) {
            // Quad coordinates are shares of the raster and become shares of the texture. With
            // Corner 0.25 and Size 0.5, a 1 becomes 0.75.
            const Vec2 uv = region.Corner + region.Size * quad.Uvs[i];
            vertices[i] = {{quad.Corners[i].x, quad.Corners[i].y},
                           {quad.Tint.R, quad.Tint.G, quad.Tint.B, quad.Tint.A},
                           {uv.x, uv.y}};
        }
        Vertices.push_back(vertices);
    }

    void Flush()
    {
        if (Vertices.empty())
            return;
        const glm::ivec2 corner(Batch.Clip.Min);
        const glm::ivec2 size(Batch.Clip.Size());
        const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
        SDL_RenderSetClipRect(Sdl.get(), &clip);
        SDL_SetTextureBlendMode(Batch.Texture, Batch.IsOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const int count = static_cast<int>(Vertices.size());
        // Adds only the indices that no earlier batch needed. With two quads listed and three to
        // draw, first starts at 8 and adds 8, 9, 10 and 8, 10, 11.
        for (int first = 4 * static_cast<int>(Indices.size()); first < 4 * count; first += 4)
            Indices.push_back({first, first + 1, first + 2, first, first + 2, first + 3});
        const int result = SDL_RenderGeometry(Sdl.get(), Batch.Texture, Vertices.front().data(), 4 * count,
                                              Indices.front().data(), 6 * count);
        // Emptied before the result is checked, or a batch that failed would be drawn again by the
        // next Draw.
        Vertices.clear();
        ++DrawCalls;
        if (result != 0)
            FailSdl("Cannot draw");
    }

    glm::ivec2 OutputSize() const
    {
        glm::ivec2 size(0);
        SDL_GetRendererOutputSize(Sdl.get(), &size.x, &size.y);
        return size;
    }

    // The order of these three matters. They are destroyed from the last to the first: textures
    // before their renderer, and the renderer before the window or surface it draws on.
    std::optional<OffscreenTarget> Offscreen;
    SdlPointer<SDL_Renderer> Sdl;
    std::optional<TextureCache> Textures;
    BatchKey Batch;
    std::vector<std::array<SDL_Vertex, 4>> Vertices;
    /// Two triangles for each quad. They are the same in every batch, so the list only ever grows.
    std::vector<std::array<int, 6>> Indices;
    int DrawCalls = 0;
};

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay) : _state(std::make_unique<State>())
{
    _state->Adopt(SDL_CreateRenderer(window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0), true);
}

Renderer::Renderer(int width, int height, bool mayBackdropsLag) : _state(std::make_unique<State>())
{
    _state->Adopt(_state->Offscreen.emplace(width, height).MakeRenderer(), mayBackdropsLag);
}

Renderer::~Renderer() = default;

int Renderer::Width() const
{
    return _state->OutputSize().x;
}

int Renderer::Height() const
{
    return _state->OutputSize().y;
}

void Renderer::Draw(const DrawList& list)
{
    const std::span<const TextureRegion> regions = _state->Textures->Prepare(list.Quads);
    SDL_Renderer* const sdl = _state->Sdl.get();
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderClear(sdl);
    _state->DrawCalls = 0;
    for (std::size_t i = 0; i < regions.size(); ++i)
        _state->Add(list.Quads[i], regions[i]);
    // Add flushes only when the key changes, so the last run is still waiting here.
    _state->Flush();
}

void Renderer::Present()
{
    SDL_RenderPresent(_state->Sdl.get());
}

bool Renderer::IsLagging() const
{
    return _state->Textures->IsLagging();
}

int Renderer::DrawCalls() const
{
    return _state->DrawCalls;
}

Bitmap Renderer::ReadPixels() const
{
    Bitmap bitmap(Width(), Height());
    if (SDL_RenderReadPixels(_state->Sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(),
                             bitmap.Width * sizeof(Pixel)) != 0)
        FailSdl("Cannot read the frame");
    // Blending may leave any alpha in the target, and a saved frame should not be see-through.
    for (Pixel& pixel : bitmap.Pixels)
        pixel.A = 255;
    return bitmap;
}

void WritePng(Bitmap bitmap, const std::filesystem::path& file)
{
    // The surface borrows the bitmap's pixels rather than copying them, so the bitmap has to stay
    // until the file is written.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.Pixels.data(), bitmap.Width, bitmap.Height, 32, bitmap.Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    // The encoder does not notice a write that fails, so the file is ours to check.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wbe"), &std::fclose);
    // SDL_FALSE leaves closing the file to stream, while the 1 has the encoder free the SDL
    // wrapper around it.
    if (stream && (!surface || IMG_SavePNG_RW(surface.get(), SDL_RWFromFP(stream.get(), SDL_FALSE), 1) != 0))
        FailSdl("Cannot write " + file.string());
    // Flushing brings out errors such as a full disk, which would otherwise surface only in
    // fclose, where the result is dropped.
    if (!stream || std::fflush(stream.get()) != 0 || std::ferror(stream.get()))
        throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
}

void Renderer::ForgetTextures()
{
    _state->Textures->Clear();
}

} // namespace zembrolt
