#pragma once

#include "engine/render/DrawList.h"

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace zembrolt {

/// Draws lists with SDL, on the graphics card if there is one. Pictures become textures when they are first drawn.
/// It knows them by address, so it serves one Engine only. Whatever fails throws a std::runtime_error.
///
///     list.Build();
///     if (list != shown || renderer.IsLagging()) {
///         renderer.Draw(list);
///         renderer.Present();
///         std::swap(list, shown);
///     }
class Renderer {
public:
    /// Draws in a window, which must outlive it.
    explicit Renderer(SDL_Window* window, bool waitsForDisplay = false);
    /// Draws into memory, at a fixed size in pixels. It needs no display and starts SDL's video by itself.
    Renderer(int width, int height, bool mayBackdropsLag = false);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// In pixels, which on a dense display are more than the window's points.
    int Width() const;
    int Height() const;

    void Draw(const DrawList& list);
    void Present();
    /// Whether the last Draw kept an old backdrop while the new one is being made, so that the same list is worth
    /// drawing again. It may happen in any window, but in memory only if it was allowed.
    bool IsLagging() const;
    /// How many batches the last Draw took.
    int DrawCalls() const;

    /// What was drawn, between Draw and Present.

    Bitmap ReadPixels() const;

    /// For when the graphics device has lost them; they are made again as they are drawn.
    void ForgetTextures();

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// Throws std::runtime_error if the file cannot be written.
void WritePng(Bitmap bitmap, const std::filesystem::path& file);

} // namespace zembrolt
