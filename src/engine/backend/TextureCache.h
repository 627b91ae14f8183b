#pragma once

#include "engine/backend/RasterJob.h"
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
///
/// A frame waits for whatever it shows for the first time, with one exception: a backdrop that takes another's place
/// may be made in the background, and the old one is drawn meanwhile.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, bool mayBackdropsLag);

    /// The region of each of a frame's quads, good until the next call.
    std::span<const TextureRegion> Prepare(std::span<const Quad> quads);
    /// Whether the last frame got an old backdrop in place of its own.
    bool IsLagging() const { return _isLagging; }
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
        std::array<Vec2, 4> LastCorners{};
        /// The last frame in which it did not lie pixel on pixel.
        std::uint64_t LastStretchedFrame = 0;
        /// While it is made in the background, and what is drawn meanwhile.
        std::optional<RasterJob> Job;
        Raster StandIn;
    };

    /// A raster that has been given room, but no pixels yet.
    struct Vacancy {
        Raster Look;
        /// Null for a texture of its own.
        SDL_Texture* Page = nullptr;
        glm::ivec2 Corner{0};
    };

    void Repack(std::span<const Quad> quads);
    bool FindAll(std::span<const Quad> quads, std::size_t pageLimit);
    std::optional<TextureRegion> FindShared(const Raster& raster, std::size_t pageLimit);
    TextureRegion FindOwn(const Quad& quad);
    void AddOwn(const Quad& quad);
    void FillVacancies();
    void Fill(OwnTexture& own, const Bitmap& pixels) const;
    Shelf* FindShelf(int width, int height, std::size_t pageLimit);
    void EmptyPages();
    void ChooseFilters();
    void ReleaseIdleTextures();
    SdlPointer<SDL_Texture> MakeTexture(int width, int height) const;

    SDL_Renderer* _renderer;
    int _pageSide;
    bool _mayBackdropsLag;
    bool _isLagging = false;
    std::vector<SdlPointer<SDL_Texture>> _pages;
    std::size_t _pageLimit = 1;
    /// The height given to shelves, as if the pages lay one below another.
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<Raster, TextureRegion, RasterHash> _shared;
    std::unordered_map<Raster, OwnTexture, RasterHash> _own;
    std::vector<Vacancy> _vacancies;
    std::vector<TextureRegion> _regions;
    std::uint64_t _frame = 0;
};

} // namespace zembrolt
