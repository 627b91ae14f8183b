#pragma once

#include "engine/backend/SdlPointer.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace zembrolt {

/// Where a raster's pixels lie.
struct TextureRegion {
    SDL_Texture* Texture = nullptr;
    /// As shares of the texture.
    Vec2 Corner{0};
    Vec2 Size{0};
    /// Only a texture of its own is ever marked so.
    bool IsOpaque = false;
};

/// The pixels of every raster that is being drawn. Small ones share atlas pages, so that a frame takes few draw calls;
/// when the pages are full they are emptied and filled again with what is still in use. A big one has a texture of its
/// own, which goes soon after it was last drawn.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// The region of each of a frame's quads, good until the next call.
    std::span<const TextureRegion> Prepare(std::span<const Quad> quads);
    void Clear();

private:
    struct RasterHash {
        std::size_t operator()(const Raster& raster) const;
    };

    /// A strip of a page, filled from the left with rasters of about its height.
    struct Shelf {
        SDL_Texture* Page;
        int Top;
        int Height;
        int UsedWidth = 0;
    };

    struct OwnTexture {
        SdlPointer<SDL_Texture> Texture;
        bool IsOpaque = false;
        std::uint64_t LastFrame = 0;
    };

    bool FindAll(std::span<const Quad> quads, std::size_t pageLimit);
    std::optional<TextureRegion> FindShared(const Raster& raster, std::size_t pageLimit);
    TextureRegion FindOwn(const Raster& raster);
    Shelf* FindShelf(int width, int height, std::size_t pageLimit);
    void EmptyPages();
    void ReleaseIdleTextures();
    SdlPointer<SDL_Texture> MakeTexture(int width, int height) const;

    SDL_Renderer* _renderer;
    std::vector<SdlPointer<SDL_Texture>> _pages;
    std::size_t _pageLimit = 1;
    /// The height given to shelves, as if the pages lay one below another.
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<Raster, TextureRegion, RasterHash> _shared;
    std::unordered_map<Raster, OwnTexture, RasterHash> _own;
    std::vector<TextureRegion> _regions;
    std::uint64_t _frame = 0;
};

} // namespace zembrolt
