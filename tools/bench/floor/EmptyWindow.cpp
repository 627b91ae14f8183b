#include "../Meters.h"

#include <SDL.h>
#include <fmt/core.h>

/// Prints what a window of the game's size holds when it shows nothing.
int main(int, char**)
{
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(540, 960, 0, &window, &renderer) != 0) {
        fmt::print(stderr, "{}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    for (int frame = 0; frame < 10; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    fmt::print("resident_MB {}\n", zembrolt::ResidentMegabytes());
    SDL_Quit();
}
