#include "engine/host/Application.h"

#include "engine/base/Errors.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Screen.h"
#include "engine/services/Device.h"

#include <random>
#include <thread>

namespace zembrolt {
namespace {

constexpr int IconSize = 128;
constexpr int StillFramesBeforeRest = 30;
constexpr std::chrono::milliseconds FrameAtRest{66};
/// An unseen picture that keeps changing is only looked at now and then, to learn whether it has come to rest.
constexpr int FramesBetweenUnseenLooks = 30;

EngineOptions ForRealDevice(EngineOptions options)
{
    std::random_device entropy;
    options.Seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
    options.Locale = Device::EnvironmentLocale();
    options.IsWindowless = false;
    return options;
}

/// Keeps frames to a rate. A late frame is not made up for by hurrying the next ones.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    double WaitForFrame(int framesPerSecond)
    {
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        _due = std::max(_due + period, Clock::now());
        std::this_thread::sleep_until(_due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace

Application::Application(const GameDefinition& game, const EngineOptions& options, std::optional<glm::ivec2> windowSize)
    : _window(game.Title, windowSize), _run(game, ForRealDevice(options)), _renderer(&_window.Native(), true)
{
    _window.SetIcon(Sprite::Load(game.Icon).Rasterize(IconSize, IconSize));
    _window.Show();
}

int Application::Run()
{
    RunUntil([] { return false; });
    // Without a display the quit is the same, unseen, but the game did not end of its own will.
    const GameRun::Ending ending = _run.Quit();
    return ending.IsSaved && !_window.IsDisplayLost() ? ending.ExitStatus : EXIT_FAILURE;
}

bool Application::RunUntil(const std::function<bool()>& condition)
{
    FramePacer pacer;
    while (!condition()) {
        if (_window.IsCloseRequested() || _window.IsDisplayLost() || _run.HasEnded())
            return false;
        if (_stillFrames >= StillFramesBeforeRest)
            _window.WaitForEvent(FrameAtRest);
        RunFrame(pacer.WaitForFrame(Device::FrameRate()));
    }
    return true;
}

void Application::RunFrame(double realSeconds)
{
    if (_window.PumpEvents())
        _stillFrames = 0;
    const glm::ivec2 size = _window.PixelSize();
    Screen::SetPixelSize(size.x, size.y);
    _run.RunFrame(realSeconds);
    _window.SetScreenSleepAllowed(Device::IsScreenSleepAllowed());
    if (_window.IsVisible() || _stillFrames > 0 || Time::Frame() % FramesBetweenUnseenLooks == 0)
        RunGuarded([this] { Draw(); });
}

void Application::Draw()
{
    if (_window.TakeDeviceReset())
        _renderer.ForgetTextures();
    _next.Build();
    // A picture that is still being made is only fetched by drawing, so an unseen window must not wait for it.
    const bool awaitsPicture = _window.IsVisible() && _renderer.IsLagging();
    const bool isSame = !_window.TakeRedrawRequest() && !awaitsPicture && _next == _shown;
    _stillFrames = isSame ? _stillFrames + 1 : 0;
    std::swap(_next, _shown);
    if (isSame || !_window.IsVisible())
        return;
    _renderer.Draw(_shown);
    _renderer.Present();
    ++_framesDrawn;
}

} // namespace zembrolt
