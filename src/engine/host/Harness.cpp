/*
 * Drives a game from code by queueing mouse input, running frames of fixed length and looking at
 * what the scene tree then shows. Whatever moves time goes through RunFrames, which stops once the
 * game has ended. A tap by name first walks the tree for a button that the hit test can reach,
 * then presses at that pixel. The calls that look read what the last frame left and run none
 * themselves.
 */
#include "engine/host/Harness.h"

#include "engine/backend/Renderer.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/services/Device.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr double DragSeconds = 0.3;
/// Real time. Frames run so fast here that the game would otherwise time out on a server that is only a little slow.
constexpr std::chrono::seconds LongestFetch{5};

std::int64_t FramesIn(double seconds)
{
    // Rounds to the nearest frame, so that a quotient just under a whole number does not lose one:
    // 0.3 s makes 18 frames.
    return std::llround(TotalSeconds(FromSeconds(seconds)) / Harness::FrameSeconds);
}

/// Visits the buttons on active nodes, all or those of one name, until the visitor returns true.
template <class Visitor>
bool VisitButtons(const Node& node, std::string_view name, const Visitor& visitor)
{
    // An inactive node hides its whole subtree, so the walk does not go below it.
    if (!node.IsActiveSelf())
        return false;
    // A button goes by its own node's name or its parent's, which is cheaper to ask than what a node carries.
    if (name.empty() || node.Name() == name || (node.Parent() && node.Parent()->Name() == name)) {
        const Button* const button = node.Get<Button>();
        if (button && (name.empty() || button->DriveName() == name) && visitor(*button))
            return true;
    }
    return std::ranges::any_of(node.Children(), [&](const auto& child) { return VisitButtons(*child, name, visitor); });
}

} // namespace

EngineOptions Harness::DefaultOptions(std::filesystem::path assetsFolder)
{
    EngineOptions options;
    options.AssetsFolder = std::move(assetsFolder);
    options.Clock = DateTime::FromCalendar(2026, 1, 1, 12);
    return options;
}

Harness::Harness(GameDefinition game, const EngineOptions& options) : _run(std::move(game), options)
{
    SetNetwork(true);
}

Harness::~Harness() = default;

void Harness::RunFrames(std::int64_t count)
{
    // Fewer frames than asked for may run, as the end is checked before each one.
    for (std::int64_t frame = 0; frame < count && !HasEnded(); ++frame) {
        // The wait comes before the frame, so that a fetch that finishes in time is there for the
        // frame to use.
        RemoteConfigService::WaitForPendingFetch(LongestFetch);
        _run.RunFrame(FrameSeconds);
    }
}

void Harness::Wait(double realSeconds)
{
    RunFrames(FramesIn(realSeconds));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // The condition is asked once more after the last frame, and it wins over both the limit and
    // the game's end. A limit of 1 s allows 60 frames and up to 61 questions; a limit of 0 asks
    // once and runs nothing.
    for (std::int64_t framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || HasEnded())
            return false;
        RunFrames();
    }
    return true;
}

void Harness::Tap(Vec2 pixel)
{
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::QueuePointer(action, Input::Mouse, pixel);
        RunFrames();
    }
}

bool Harness::Tap(std::string_view buttonName)
{
    const std::optional<Vec2> pixel = FindButton(buttonName);
    if (pixel)
        Tap(*pixel);
    return pixel.has_value();
}

void Harness::Drag(Vec2 from, Vec2 to)
{
    Input::QueuePointer(PointerAction::Down, Input::Mouse, from);
    RunFrames();
    const std::int64_t steps = FramesIn(DragSeconds);
    // Starts at 1 because the press already stands at the first point. Step 18 of 18 lands on the
    // last one, so the release adds no jump.
    for (std::int64_t step = 1; step <= steps; ++step) {
        Input::QueuePointer(PointerAction::Move, Input::Mouse, Lerp(from, to, static_cast<float>(step) / steps));
        RunFrames();
    }
    Input::QueuePointer(PointerAction::Up, Input::Mouse, to);
    RunFrames();
}

std::optional<Vec2> Harness::FindButton(std::string_view name) const
{
    std::optional<Vec2> pixel;
    // A button that no tap can reach leaves the pixel empty and the walk goes on, so a covered
    // button does not hide a reachable one of the same name.
    VisitButtons(Scene::Root(), name, [&](const Button& button) { return (pixel = FindTapPixel(button)).has_value(); });
    return pixel;
}

std::vector<SeenButton> Harness::Buttons(std::string_view name) const
{
    std::vector<SeenButton> buttons;
    VisitButtons(Scene::Root(), name, [&](const Button& button) {
        if (const std::optional<Vec2> pixel = FindTapPixel(button))
            buttons.push_back({button.DriveName(), *pixel});
        // Never ends the walk, so that every match is visited.
        return false;
    });
    return buttons;
}

std::vector<std::string> Harness::Popups() const
{
    // Calling an empty std::function would throw, so a game without this one counts as having no
    // popups.
    return _run.Game().ListPopups ? _run.Game().ListPopups() : std::vector<std::string>();
}

bool Harness::IsPopupShowing(std::string_view className) const
{
    return std::ranges::count(Popups(), className) > 0;
}

UnitCounts Harness::Units() const
{
    return _run.Game().CountUnits ? _run.Game().CountUnits() : UnitCounts();
}

Look Harness::TakeLook() const
{
    Look look{.Popups = Popups(), .Buttons = Buttons(), .Units = Units(), .TimeScale = Time::Scale()};
    for (const Text* const text : Scene::Root().GetAll<Text>()) {
        if (!IsShowing(*text))
            continue;
        look.Texts.push_back(text->DisplayedText());
        // The same string goes into both lists, so each entry in Overflows is also in Texts.
        if (text->Overflows())
            look.Overflows.push_back(look.Texts.back());
    }
    return look;
}

Bitmap Harness::Capture()
{
    // The renderer takes the screen's size at this moment and is kept for later captures.
    if (!_renderer)
        _renderer = std::make_unique<Renderer>(Screen::Width(), Screen::Height());
    DrawList list;
    list.Build();
    _renderer->Draw(list);
    return _renderer->ReadPixels();
}

void Harness::Shot(const std::filesystem::path& file)
{
    WritePng(Capture(), file);
}

void Harness::MoveClock(double seconds)
{
    SimulateWallClock(DateTime::Now() + FromSeconds(seconds));
}

void Harness::SetNetwork(bool isReachable)
{
    Device::OverrideNetworkReachable(isReachable);
}

void Harness::Resize(int width, int height)
{
    Screen::SetPixelSize(width, height);
    // The old renderer has the old size; the next Capture makes another.
    _renderer.reset();
}

bool Harness::Flush()
{
    return Prefs::Flush();
}

} // namespace zembrolt
