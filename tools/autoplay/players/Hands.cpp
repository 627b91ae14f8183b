#include "players/Hands.h"

#include "players/Eyes.h"

#include <fmt/ranges.h>

namespace zembrolt {
namespace {

constexpr int ShortestPauseFrames = 24;
constexpr int LongestPauseFrames = 60;
constexpr double GlanceSeconds = 0.2;
constexpr double PatienceSeconds = 30;

} // namespace

void Hands::Tap(Vec2 pixel)
{
    _game.Tap(pixel);
    Pause();
}

void Hands::Tap(std::string_view path)
{
    TapAtRest(path, [&] { return Eyes::Button(path); });
}

bool Hands::TryTap(std::string_view path)
{
    if (!Eyes::Button(path))
        return false;
    Tap(path);
    return true;
}

void Hands::Pause()
{
    _game.RunFrames(ShortestPauseFrames + Pick(LongestPauseFrames - ShortestPauseFrames + 1));
}

void Hands::WaitUntil(std::string_view awaited, const std::function<bool()>& condition)
{
    for (double waited = 0; !condition(); waited += GlanceSeconds) {
        if (waited > PatienceSeconds || _game.HasEnded()) {
            const Look look = _game.TakeLook();
            std::vector<std::string> buttons;
            for (const SeenButton& button : look.Buttons)
                buttons.push_back(button.Name);
            throw std::runtime_error(fmt::format("The player waited in vain for {}. Popups: {}; buttons: {}; texts: {}",
                                                 awaited, look.Popups, buttons, look.Texts));
        }
        _game.Wait(GlanceSeconds);
    }
}

void Hands::FollowHints()
{
    constexpr double GapBetweenHints = 1;
    constexpr int LongestLesson = 20;
    _game.Wait(GapBetweenHints);
    for (int hint = 0; Eyes::IsGuided(); ++hint) {
        if (hint == LongestLesson)
            throw std::runtime_error("The hints do not end");
        TapAtRest("the button of a hint", Eyes::GuidedButton);
        _game.Wait(GapBetweenHints);
    }
}

void Hands::Open(std::string_view buttonPath, std::string_view popupName)
{
    if (!_game.IsPopupShowing(popupName))
        Tap(buttonPath);
    WaitUntil(popupName, [&] { return _game.IsPopupShowing(popupName); });
    FollowHints();
}

void Hands::Close(std::string_view popupName, std::string_view buttonPath)
{
    Tap(buttonPath);
    WaitUntil(fmt::format("{} to close", popupName), [&] { return !_game.IsPopupShowing(popupName); });
}

void Hands::TapAtRest(std::string_view awaited, const Target& target)
{
    // A button that throbs for attention never quite rests.
    constexpr float RestingPixels = 3;
    std::optional<Vec2> pixel;
    WaitUntil(awaited, [&] {
        const std::optional<Vec2> before = std::exchange(pixel, target());
        return pixel && before && glm::distance(*pixel, *before) <= RestingPixels;
    });
    Tap(*pixel);
}

} // namespace zembrolt
