#include "engine/backend/XErrorHandlers.h"

#ifdef ZEMBROLT_X11

#include "engine/base/Log.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <array>
#include <string>

namespace zembrolt {
namespace {

// The first code of the requests that extensions add, whose names only the extensions know.
constexpr int FirstExtensionRequest = 128;

// Xlib allows a handler no request of its own, so these look only in its local tables.

std::string RequestName(Display* display, const XErrorEvent& error)
{
    std::array<char, 128> name{};
    if (error.request_code < FirstExtensionRequest)
        XGetErrorDatabaseText(display, "XRequest", std::to_string(error.request_code).c_str(), "", name.data(),
                              name.size());
    const std::string numbers = fmt::format("{}.{}", error.request_code, error.minor_code);
    return name[0] == '\0' ? "request " + numbers : fmt::format("{} ({})", name.data(), numbers);
}

int LogFailedRequest(Display* display, XErrorEvent* error)
{
    std::array<char, 256> description{};
    XGetErrorText(display, error->error_code, description.data(), description.size());
    Log::Warning("An X request failed, and the game goes on: {} on resource 0x{:x}, error {}: {}",
                 RequestName(display, *error), error->resourceid, error->error_code, description.data());
    return 0;
}

int LogLostDisplay(Display* display)
{
    Log::Error("The connection to the display {} is lost, so the game saves what it can and quits",
               XDisplayString(display));
    return 0;
}

// After the handler of a lost connection, Xlib ends the process unless it is told otherwise. Each of its calls on
// that connection then does nothing.

void NoteLostDisplay(Display*, void* isLost)
{
    *static_cast<std::atomic<bool>*>(isLost) = true;
}

void GoOnWithoutDisplay(Display*, void*) {}

} // namespace

struct XErrorHandlers::Previous {
    Display* Connection;
    XErrorHandler OnError;
    XIOErrorHandler OnLoss;
};

XErrorHandlers::XErrorHandlers(SDL_Window& window)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11)
        return;
    Display* const display = system.info.x11.display;
    _previous = std::make_unique<Previous>(
        Previous{display, XSetErrorHandler(&LogFailedRequest), XSetIOErrorHandler(&LogLostDisplay)});
    XSetIOErrorExitHandler(display, &NoteLostDisplay, &_isDisplayLost);
}

XErrorHandlers::~XErrorHandlers()
{
    if (!_previous)
        return;
    XSetErrorHandler(_previous->OnError);
    XSetIOErrorHandler(_previous->OnLoss);
    // A lost connection is left open, and is no longer noted here.
    XSetIOErrorExitHandler(_previous->Connection, _isDisplayLost ? &GoOnWithoutDisplay : nullptr, nullptr);
}

} // namespace zembrolt

#else

namespace zembrolt {

struct XErrorHandlers::Previous {};

XErrorHandlers::XErrorHandlers(SDL_Window&) {}

XErrorHandlers::~XErrorHandlers() = default;

} // namespace zembrolt

#endif
