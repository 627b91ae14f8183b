#include "engine/backend/TextureCache.h"

#include "engine/backend/Allocator.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zembrolt {
namespace {

constexpr int LargestSharedSide = 1024;
constexpr int LargestSharedArea = 400 * 400;
constexpr int ShelfStep = 8;
/// So many new rasters in one frame leave the heap full of holes.
constexpr std::size_t ManyRasters = 32;
/// A texture of its own outlasts so many frames that do not draw it, while all such together stay within the area,
/// which is less than a backdrop takes.
constexpr std::uint64_t IdleFrames = 120;
constexpr std::size_t LargestIdleArea = 640 * 640;

/// One page should hold a popup and what lies behind it. Without a graphics card it is most of the game's memory.
int PageSideFor(SDL_Renderer* renderer)
{
    constexpr int largestSmallScreen = 600 * 1080;
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size.x * size.y <= largestSmallScreen ? 1536 : 2048;
}

bool IsBig(const Raster& raster)
{
    return std::max(raster.Width, raster.Height) > LargestSharedSide ||
           raster.Width * raster.Height > LargestSharedArea;
}

/// Whether each of the raster's pixels falls on one of the screen's.
bool LiesPixelOnPixel(const Quad& quad)
{
    constexpr float tolerance = 0.01f;
    const Vec2 size(quad.Look.Width, quad.Look.Height);
    const Vec2 origin = glm::round(quad.Corners[0] - quad.Uvs[0] * size);
    for (std::size_t i = 0; i < quad.Corners.size(); ++i) {
        if (glm::distance(quad.Corners[i], origin + quad.Uvs[i] * size) > tolerance)
            return false;
    }
    return true;
}

/// With its edge repeated all round, so that filtering never reaches a neighbour on the page.
Bitmap Framed(const Bitmap& bitmap)
{
    Bitmap framed(bitmap.Width + 2, bitmap.Height + 2);
    for (int y = 0; y < framed.Height; ++y) {
        const Pixel* const row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.Height - 1));
        std::copy_n(row, bitmap.Width, &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(framed.Width - 1, y) = row[bitmap.Width - 1];
    }
    return framed;
}

void Upload(const Bitmap& bitmap, SDL_Texture* texture, int left, int top)
{
    const SDL_Rect place{left, top, bitmap.Width, bitmap.Height};
    if (SDL_UpdateTexture(texture, &place, bitmap.Pixels.data(), bitmap.Width * sizeof(Pixel)) != 0)
        FailSdl("Cannot fill a texture");
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool mayBackdropsLag)
    : _renderer(renderer), _pageSide(PageSideFor(renderer)), _mayBackdropsLag(mayBackdropsLag)
{
}

std::size_t TextureCache::RasterHash::operator()(const Raster& raster) const
{
    const std::uint64_t look = std::uint64_t{raster.Variant} << 32 | std::uint64_t{raster.Width} << 16 | raster.Height;
    return std::hash<const Picture*>()(raster.Source) ^ look * 0x9E3779B97F4A7C15;
}

std::span<const TextureRegion> TextureCache::Prepare(std::span<const Quad> quads)
try {
    ++_frame;
    if (!FindAll(quads, _pageLimit))
        Repack(quads);
    if (!_vacancies.empty()) {
        FillVacancies();
        // Only now do the big ones have their textures.
        FindAll(quads, SIZE_MAX);
    }
    ChooseFilters();
    ReleaseIdleTextures();
    return _regions;
} catch (...) {
    // Or rasters that have their room but not their pixels would pass for made.
    Clear();
    throw;
}

void TextureCache::Clear()
{
    EmptyPages();
    _pages.clear();
    _own.clear();
    _vacancies.clear();
}

void TextureCache::Repack(std::span<const Quad> quads)
{
    EmptyPages();
    // The tallest first, so that the others fill the ends of their shelves.
    std::vector<Quad> byHeight(quads.begin(), quads.end());
    std::ranges::stable_sort(byHeight, std::greater(), [](const Quad& quad) { return quad.Look.Height; });
    FindAll(byHeight, SIZE_MAX);
    FindAll(quads, SIZE_MAX);
    // Leaves room to spare, or the pages would soon have to be filled all over again.
    _pageLimit = static_cast<std::size_t>(_usedHeight) * 6 / 5 / _pageSide + 1;
    _pages.resize(std::min(_pages.size(), _pageLimit));
}

bool TextureCache::FindAll(std::span<const Quad> quads, std::size_t pageLimit)
{
    _regions.clear();
    _isLagging = false;
    const Raster* previous = nullptr;
    std::optional<TextureRegion> region;
    for (const Quad& quad : quads) {
        if (IsBig(quad.Look))
            region = FindOwn(quad);
        else if (!previous || quad.Look != *previous)
            region = FindShared(quad.Look, pageLimit);
        previous = &quad.Look;
        if (!region)
            return false;
        _regions.push_back(*region);
    }
    return true;
}

std::optional<TextureRegion> TextureCache::FindShared(const Raster& raster, std::size_t pageLimit)
{
    if (const auto found = _shared.find(raster); found != _shared.end())
        return found->second;
    const int width = WidthOf(raster);
    const int height = HeightOf(raster);
    Shelf* const shelf = FindShelf(width + 2, height + 2, pageLimit);
    if (!shelf)
        return std::nullopt;
    _vacancies.push_back({raster, shelf->Page, {shelf->UsedWidth, shelf->Top}});
    const TextureRegion region{shelf->Page, Vec2(shelf->UsedWidth + 1, shelf->Top + 1) / Vec2(_pageSide),
                               Vec2(width, height) / Vec2(_pageSide)};
    shelf->UsedWidth += width + 2;
    return _shared[raster] = region;
}

TextureRegion TextureCache::FindOwn(const Quad& quad)
{
    if (!_own.contains(quad.Look))
        AddOwn(quad);
    OwnTexture* own = &_own.at(quad.Look);
    own->LastFrame = _frame;
    if (own->Job) {
        const auto standIn = _own.find(own->StandIn);
        if (standIn != _own.end() && standIn->second.IsOpaque && !own->Job->IsDone()) {
            own = &standIn->second;
            own->LastFrame = _frame;
            _isLagging = true;
        } else {
            Fill(*own, std::exchange(own->Job, std::nullopt)->TakePixels());
        }
    }
    own->LastCorners = quad.Corners;
    if (!LiesPixelOnPixel(quad))
        own->LastStretchedFrame = _frame;
    return {own->Texture.get(), Vec2(0), Vec2(1), own->IsOpaque};
}

void TextureCache::AddOwn(const Quad& quad)
{
    const auto replaced = std::ranges::find_if(_own, [&](const auto& entry) {
        const OwnTexture& old = entry.second;
        return old.IsOpaque && old.LastFrame + 1 == _frame && old.LastCorners == quad.Corners;
    });
    if (_mayBackdropsLag && replaced != _own.end()) {
        _own.emplace(quad.Look, OwnTexture{.Job = RasterJob::Start(quad.Look), .StandIn = replaced->first});
    } else {
        _own.emplace(quad.Look, OwnTexture());
        _vacancies.push_back({quad.Look});
    }
}

void TextureCache::FillVacancies()
{
    const std::vector<Vacancy> vacancies = std::exchange(_vacancies, {});
    std::vector<Raster> rasters(vacancies.size());
    std::ranges::transform(vacancies, rasters.begin(), &Vacancy::Look);
    std::vector<RasterJob> jobs = RasterJob::RunAll(rasters);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const auto& [raster, page, corner] = vacancies[i];
        if (page)
            Upload(Framed(jobs[i].TakePixels()), page, corner.x, corner.y);
        else
            Fill(_own.at(raster), jobs[i].TakePixels());
    }
    if (jobs.size() >= ManyRasters)
        ReturnFreeMemory();
}

void TextureCache::Fill(OwnTexture& own, const Bitmap& pixels) const
{
    own.Texture = MakeTexture(pixels.Width, pixels.Height);
    own.IsOpaque = std::ranges::all_of(pixels.Pixels, [](Pixel pixel) { return pixel.A == 255; });
    Upload(pixels, own.Texture.get(), 0, 0);
}

TextureCache::Shelf* TextureCache::FindShelf(int width, int height, std::size_t pageLimit)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= shelfHeight * 3 / 2 && shelf.UsedWidth + width <= _pageSide)
            return &shelf;
    }
    const bool needsNextPage = _usedHeight % _pageSide + shelfHeight > _pageSide;
    const std::size_t page = _usedHeight / _pageSide + needsNextPage;
    if (page >= pageLimit)
        return nullptr;
    if (page == _pages.size())
        _pages.push_back(MakeTexture(_pageSide, _pageSide));
    const int top = needsNextPage ? 0 : _usedHeight % _pageSide;
    _usedHeight = static_cast<int>(page) * _pageSide + top + shelfHeight;
    return &_shelves.emplace_back(Shelf{_pages[page].get(), top, shelfHeight});
}

void TextureCache::EmptyPages()
{
    std::erase_if(_vacancies, [](const Vacancy& vacancy) { return vacancy.Page != nullptr; });
    _shared.clear();
    _shelves.clear();
    _usedHeight = 0;
}

/// Filtering changes nothing in a picture that lies pixel on pixel, and without a graphics card it is the dearest part.
void TextureCache::ChooseFilters()
{
    for (const auto& [raster, own] : _own) {
        const SDL_ScaleMode wanted = own.LastStretchedFrame == _frame ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        SDL_ScaleMode present = wanted;
        SDL_GetTextureScaleMode(own.Texture.get(), &present);
        if (own.LastFrame != _frame || present == wanted)
            continue;
        SDL_SetTextureScaleMode(own.Texture.get(), wanted);
        // SDL binds the texture to do that, and would go on believing that the previous one is bound.
        SDL_GL_UnbindTexture(own.Texture.get());
    }
}

void TextureCache::ReleaseIdleTextures()
{
    std::size_t idleArea = 0;
    std::erase_if(_own, [&](const auto& entry) {
        const auto& [raster, own] = entry;
        if (own.LastFrame == _frame)
            return false;
        const std::size_t area = std::size_t{raster.Width} * raster.Height;
        if (_frame - own.LastFrame > IdleFrames || idleArea + area > LargestIdleArea)
            return true;
        idleArea += area;
        return false;
    });
}

SdlPointer<SDL_Texture> TextureCache::MakeTexture(int width, int height) const
{
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture)
        FailSdl("Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace zembrolt
