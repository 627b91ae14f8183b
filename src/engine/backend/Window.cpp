/*
 * Opens the game's SDL window and turns SDL's events into input and flags for the game.
 * Construction starts the video, creates the hidden window and then installs the X error handlers;
 * teardown closes the window while those handlers are still in place. PumpEvents passes each event
 * to Handle, which queues keys, pointers and wheel turns with Input or sets a flag for the caller
 * to read. Mouse positions arrive in window units and fingers as fractions, and both are queued in
 * pixels.
 */
#include "engine/backend/Window.h"

#include "engine/backend/Allocator.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace zembrolt {
namespace {

constexpr glm::ivec2 Shape{9, 16};
constexpr glm::ivec2 FallbackSize = Shape * 60;
constexpr glm::ivec2 SmallestSize = Shape * 20;

glm::ivec2 SizeForDisplay()
{
    // What is left over is room for the title bar, which the usable bounds know nothing of.
    constexpr float displayShare = 0.9f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return FallbackSize;
    // Whole multiples of 9x16 keep the shape exact. A usable 1920x1040 shrinks to 1728x936, whose
    // height allows 58 multiples, so the window is 522x928.
    const glm::ivec2 fits = glm::ivec2(Vec2(usable.w, usable.h) * displayShare) / Shape;
    return glm::max(Shape * std::min(fits.x, fits.y), SmallestSize);
}

bool IsInvisibleDriver(std::string_view driver)
{
    // SDL starts successfully with these drivers, so success alone does not prove that anybody can
    // see the window.
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string KeyName(SDL_Keycode key)
{
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char matters: std::tolower is undefined for the negative values that
    // bytes of a non-ASCII name can have as plain char.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

Window::Video::Video()
{
    KeepAllocatorLean();
    // SDL would otherwise turn SIGINT and SIGTERM into SDL_QUIT. It reads this hint as it starts,
    // so it has to be set before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Each press arrives once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplayError(SDL_GetError());
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        // A constructor that throws never reaches its destructor, so the video is shut down by
        // hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no X11 or Wayland display is in use");
    }
}

Window::Video::~Video()
{
    if (!IsDisplayLost)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size) : _window(nullptr, &SDL_DestroyWindow)
{
    const glm::ivec2 units = size ? *size : SizeForDisplay();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, units.x, units.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        throw NoDisplayError(SDL_GetError());
    // The handlers find the X display through the window, so they can come only after it.
    _errorHandlers.emplace(*_window);
    // A requested size below the minimum stays possible: 100x400 gives a minimum of 100x320.
    const glm::ivec2 smallest = glm::min(units, SmallestSize);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
    SDL_StopTextInput();
}

Window::~Window()
{
    // SDL would wait for ever to hear that the window has gone, and end the process as it closed the connection.
    if (IsDisplayLost()) {
        // This body runs before the members are destroyed, so the window's deleter finds nothing
        // to destroy and ~Video sees the flag.
        static_cast<void>(_window.release());
        _video.IsDisplayLost = true;
    }
}

void Window::SetIcon(Bitmap icon)
{
    // The surface only borrows the pixels of `icon`, which lives until this method returns. SDL
    // keeps its own copy of the icon, so the surface can be freed at once.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                           icon.Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Show()
{
    SDL_ShowWindow(_window.get());
}

void Window::SetScreenSleepAllowed(bool isAllowed)
{
    if (isAllowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool Window::PumpEvents()
{
    bool hasAny = false;
    for (SDL_Event event; SDL_PollEvent(&event); hasAny = true)
        Handle(event);
    return hasAny;
}

void Window::WaitForEvent(std::chrono::milliseconds longest)
{
    // With no event to fill, SDL leaves the one that ended the wait in its queue, for PumpEvents
    // to handle.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size;
    SDL_GetWindowSizeInPixels(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsVisible() const
{
    return !(SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

bool Window::TakeRedrawRequest()
{
    return std::exchange(_needsRedraw, false);
}

bool Window::TakeDeviceReset()
{
    return std::exchange(_wasDeviceReset, false);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        _isCloseRequested = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        // Lost textures also mean a lost picture, so both flags are raised.
        _wasDeviceReset = _needsRedraw = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key counts as one press, so the repeats are dropped.
        if (!event.key.repeat)
            Input::QueueKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Input::QueueFocusLoss();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _needsRedraw = true;
        break;
    }
}

void Window::HandleMouse(const SDL_Event& event) const
{
    if (event.type == SDL_MOUSEMOTION) {
        // A mouse event that SDL made from a touch is skipped, since HandleFinger already queues
        // that finger.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::QueuePointer(PointerAction::Move, Input::Mouse, ToPixel(event.motion.x, event.motion.y));
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const PointerAction action = event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
        Input::QueuePointer(action, Input::Mouse, ToPixel(event.button.x, event.button.y));
    }
}

void Window::HandleFinger(const SDL_Event& event) const
{
    // A touchpad reports fingers too, but it acts through the mouse.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                 : event.type == SDL_FINGERUP ? PointerAction::Up
                                                              : PointerAction::Move;
    // SDL gives a finger's place from 0 to 1 across the window: (0.5, 0.25) in 1080x1920 pixels is
    // (540, 480).
    Input::QueuePointer(action, finger.fingerId, Vec2(finger.x, finger.y) * Vec2(PixelSize()));
}

Vec2 Window::ToPixel(int x, int y) const
{
    glm::ivec2 units;
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    // In a window of 540x960 units and 1080x1920 pixels, (100, 200) becomes (200, 400). The lower
    // bound of 1 prevents a division by zero.
    return Vec2(x, y) * Vec2(PixelSize()) / Vec2(glm::max(units, 1));
}

} // namespace zembrolt
