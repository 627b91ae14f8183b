#pragma once

#include <atomic>
#include <memory>

struct SDL_Window;

namespace zembrolt {

/// The game's own handlers of the errors of an X display, for as long as this lives. Without them Xlib ends the
/// process on any request that fails, and a request can fail through no fault of the game: one about a window
/// manager's frame that has just gone, say, while the window is minimised, restored or resized.
///
/// - A failed request is logged as a warning, and the game goes on.
/// - A lost connection is logged as one error, and noted. The game cannot go on, so it should quit in order, without
///   the display.
///
/// The handlers are Xlib's, and so the whole program's. SDL sets its own around some of its calls and then puts back
/// whichever it found, which are ours. For a window that is not on an X display it does nothing.
class XErrorHandlers {
public:
    explicit XErrorHandlers(SDL_Window& window);
    XErrorHandlers(const XErrorHandlers&) = delete;
    XErrorHandlers& operator=(const XErrorHandlers&) = delete;
    ~XErrorHandlers();

    bool IsDisplayLost() const { return _isDisplayLost; }

private:
    struct Previous;

    std::unique_ptr<Previous> _previous;
    std::atomic<bool> _isDisplayLost = false;
};

} // namespace zembrolt
