#pragma once

#include "engine/backend/XErrorHandlers.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace zembrolt {

/// There is nowhere to show a window.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's resizable window, and the source of all real input. It stays hidden until Show.
class Window {
public:
    /// Without a size it takes the largest portrait one that sits well on the display. Throws NoDisplayError rather
    /// than make a window that nobody can see.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window& Native() const { return *_window; }
    void SetIcon(Bitmap icon);
    void Show();
    void SetScreenSleepAllowed(bool isAllowed);

    /// Queues what has happened since the last call with Input. False if nothing has.
    bool PumpEvents();
    /// Sleeps until something happens, or for that long.
    void WaitForEvent(std::chrono::milliseconds longest);

    /// On a dense display there are more of these than the units in which the window was sized.
    glm::ivec2 PixelSize() const;
    bool IsVisible() const;
    bool IsCloseRequested() const { return _isCloseRequested; }
    /// Whether the connection to the display has broken. Nothing shows or comes in any more, so the game should quit.
    bool IsDisplayLost() const { return _errorHandlers && _errorHandlers->IsDisplayLost(); }
    /// Whether the window has lost its picture since this was last asked.
    bool TakeRedrawRequest();
    /// Whether the graphics device has lost its textures since this was last asked.
    bool TakeDeviceReset();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        /// If so, the video is left as it is, with the window, for the process to end.
        bool IsDisplayLost = false;
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event) const;
    void HandleFinger(const SDL_Event& event) const;
    Vec2 ToPixel(int x, int y) const;

    Video _video;
    std::optional<XErrorHandlers> _errorHandlers;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    bool _isCloseRequested = false;
    bool _needsRedraw = true;
    bool _wasDeviceReset = false;
};

} // namespace zembrolt
