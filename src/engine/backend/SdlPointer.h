/*
 * Gives SDL objects a single owner that frees each with the call for its type, and turns SDL
 * errors into exceptions.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zembrolt {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws what could not be done, with SDL's reason.
[[noreturn]] inline void FailSdl(const std::string& what)
{
    // SDL keeps just its latest message, so call this before another SDL call can replace it.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace zembrolt
