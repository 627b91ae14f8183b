/*
 * Plays at random through a Session: Act does one weighted deed and then pauses, while
 * DisturbTheWorld changes what surrounds the game. ChooseButton steers taps and holds by a liking
 * kept for each button name until ChangeMood clears them. A held finger outlives the deed that put
 * it down, and _heldPixel tells HoldOrRelease and LetGo whether there is one. The deeds draw from
 * one seeded Dice, so adding, dropping or reordering a draw changes the rest of a run.
 */
#include "Monkey.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Screen.h"

namespace zembrolt {
namespace {

constexpr PointerId FirstFinger = 1;
constexpr PointerId SecondFinger = 2;
constexpr PointerId HoldingFinger = 3;

constexpr int DeedsInAMood = 150;
constexpr int Likings[] = {1, 10, 100, 100, 400};
constexpr int LongestPauses[] = {0, 4, 12, 24, 40};

constexpr double Hour = 3600;
constexpr double ClockJumps[] = {1, 60, Hour, 12 * Hour, 24 * Hour, 30 * 24 * Hour, 3650 * 24 * Hour};
constexpr glm::ivec2 Sizes[] = {{540, 960}, {180, 320}, {1080, 2520}, {720, 960}, {1920, 1080}};
constexpr const char* Locales[] = {"en_US", "es_ES", "ru_RU", "de_DE", "ja_JP"};

} // namespace

void Monkey::Act()
{
    if (_dice.OneIn(DeedsInAMood))
        ChangeMood();

    // Each bound closes a share: 72 in 100 for a tap, then 8 for two fingers, 6 for the held one,
    // 8 for a random point and 6 for a drag.
    const int roll = _dice.Below(100);
    if (roll < 72) {
        _session.Tap(ChooseButton());
    } else if (roll < 80) {
        TapWithTwoFingers();
    } else if (roll < 86) {
        HoldOrRelease();
    } else if (roll < 94) {
        _session.Tap(SeenButton{"somewhere", AnyPixel()});
    } else {
        Drag();
    }
    Pause();
}

void Monkey::DisturbTheWorld()
{
    // Rolls of 4 and 5 both reach the default, so the clock moves twice as often as any other
    // disturbance comes.
    switch (_dice.Below(6)) {
    case 0: {
        const bool isReachable = _dice.OneIn(2);
        _session.Note(isReachable ? "network on" : "network off");
        return _session.Game().SetNetwork(isReachable);
    }
    case 1: {
        const glm::ivec2 size = _dice.Pick(Sizes);
        _session.Note(fmt::format("resize {}x{}", size.x, size.y));
        return _session.Game().Resize(size.x, size.y);
    }
    case 2:
        _session.Note("lose the focus");
        return Input::QueueFocusLoss();
    case 3:
        return Restart();
    default:
        return JumpInTime();
    }
}

void Monkey::LetGo()
{
    if (_heldPixel)
        HoldOrRelease();
}

SeenButton Monkey::ChooseButton()
{
    SeenButton chosen{"somewhere", AnyPixel()};
    int total = 0;
    for (const SeenButton& button : _session.Game().Buttons()) {
        const int liking = _likings.try_emplace(button.Name, _dice.Pick(Likings)).first->second;
        total += liking;
        // Chooses in one pass, with chances in proportion to the likings. With 100 and then 400,
        // the first is taken for certain, and the second replaces it when a roll below 500 is
        // under 400, four times in five.
        if (_dice.Below(total) < liking)
            chosen = button;
    }
    ++_taps[chosen.Name];
    return chosen;
}

Vec2 Monkey::AnyPixel()
{
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified, and one seed should always give the same point.
    const int x = _dice.Below(Screen::Width());
    return Vec2(x, _dice.Below(Screen::Height()));
}

void Monkey::TapWithTwoFingers()
{
    const SeenButton first = ChooseButton();
    const SeenButton second = ChooseButton();
    _session.Note(fmt::format("tap {} and {}", first.Name, second.Name));
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::QueuePointer(action, FirstFinger, first.Pixel);
        Input::QueuePointer(action, SecondFinger, second.Pixel);
        // Both fingers are queued before the frames run, so they go down together and come up
        // together.
        _session.RunFrames();
    }
}

void Monkey::HoldOrRelease()
{
    if (_heldPixel) {
        _session.Note("release");
        // Empties _heldPixel while handing over its point, so the finger lifts where it went down.
        Input::QueuePointer(PointerAction::Up, HoldingFinger, *std::exchange(_heldPixel, std::nullopt));
    } else {
        const SeenButton button = ChooseButton();
        _session.Note("hold " + button.Name);
        Input::QueuePointer(PointerAction::Down, HoldingFinger, *(_heldPixel = button.Pixel));
    }
    _session.RunFrames();
}

void Monkey::Drag()
{
    const Vec2 from = AnyPixel();
    // Half of the drags end outside the window.
    const Vec2 to = AnyPixel() * (_dice.OneIn(2) ? 1.0f : -1.0f);
    const int steps = _dice.Between(1, 12);
    _session.Note("drag");
    Input::QueuePointer(PointerAction::Down, Input::Mouse, from);
    for (int step = 1; step <= steps; ++step) {
        _session.RunFrames();
        Input::QueuePointer(PointerAction::Move, Input::Mouse, Lerp(from, to, static_cast<float>(step) / steps));
    }
    Input::QueuePointer(PointerAction::Up, Input::Mouse, to);
    _session.RunFrames();
}

void Monkey::Pause()
{
    _session.RunFrames(_dice.Between(0, _longestPauseFrames));
    if (_dice.OneIn(200))
        _session.Wait(_dice.Between(1, 20));
    // Frames are not drawn here, so the code that draws would otherwise never see these states.
    if (_dice.OneIn(50))
        DrawList().Build();
}

void Monkey::ChangeMood()
{
    _likings.clear();
    _longestPauseFrames = _dice.Pick(LongestPauses);
}

void Monkey::JumpInTime()
{
    const double length = _dice.Pick(ClockJumps);
    const double seconds = _dice.OneIn(3) ? -length : length;
    _session.Note(fmt::format("clock {}", seconds));
    _session.Game().MoveClock(seconds);
}

void Monkey::Restart()
{
    if (_dice.OneIn(2))
        _session.Quit();
    else
        _session.Kill();
    // The new game never saw the finger go down, so no release may be sent to it later.
    _heldPixel.reset();
    _session.Options().Locale = _dice.Pick(Locales);
    _session.Start();
    _session.Game().SetNetwork(!_dice.OneIn(5));
    // Often enough it is cut off again while it loads.
    _session.Wait(_dice.Between(0, 2));
}

} // namespace zembrolt
