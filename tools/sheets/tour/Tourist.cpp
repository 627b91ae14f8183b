/*
 * Drives a running game through simulated taps and hands it to a viewer at chosen moments. Each
 * start replaces the game held in `_game`, so a start has to come before anything else that
 * touches the game. Taps on named buttons first wait for the button to settle, and the waits for a
 * condition, fights included, end in one place that throws with the texts on screen when time runs
 * out.
 */
#include "Tourist.h"

#include "battle/cards/WarriorCard.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/services/Device.h"
#include "engine/toolkit/Button.h"
#include "shell/startup/ZembroltGame.h"

#include <fstream>

namespace zembrolt {
namespace {

constexpr double LongestWait = 300;
/// The game ignores taps that come faster.
constexpr double TapInterval = 0.35;
/// From the middle of the canvas: under the title of a tall popup, or in the sky.
constexpr Vec2 BlankSpot{0, 650};

} // namespace

Tourist::Tourist(EngineOptions options, Viewer viewer) : _options(std::move(options)), _viewer(std::move(viewer)) {}

void Tourist::Start(const SavedGame& save)
{
    Start(save, _options);
}

void Tourist::StartAsTester(const SavedGame& save)
{
    const std::filesystem::path config = std::filesystem::absolute(_options.DataFolder / "remote.json");
    std::filesystem::create_directories(_options.DataFolder);
    // Doubled braces are fmt escapes, so version 1.2 gives {"AppDevVersion": "1.2"}. The temporary
    // stream closes at the end of the statement, so the file is complete before the game starts.
    std::ofstream(config) << fmt::format(R"({{"AppDevVersion": "{}"}})", Device::Version());

    // Changing a copy keeps the address out of later plain starts.
    EngineOptions options = _options;
    options.RemoteConfigAddress = "file://" + config.string();
    Start(save, options);
}

void Tourist::Start(const SavedGame& save, const EngineOptions& options)
{
    // Without this, `emplace` would end the old game only after the new save was written.
    _game.reset();
    save.Write(options);
    _game.emplace(ZembroltGame(), options);
    _fieldedCount = 0;
}

void Tourist::See(const std::string& sight, double seconds)
{
    Game().Wait(seconds);
    _viewer(sight, Game());
}

void Tourist::WaitUntil(std::string_view awaited, const std::function<bool()>& condition)
{
    if (!Game().WaitUntil(condition, LongestWait)) {
        throw std::runtime_error(fmt::format("The tour waited in vain for {}, in front of: {}", awaited,
                                             fmt::join(Game().TakeLook().Texts, " | ")));
    }
}

void Tourist::WaitFor(std::string_view button)
{
    std::optional<Vec2> pixel;
    WaitUntil(button, [&] {
        // Two looks in a row must agree: none, (10,20), (10,24), (10,24) passes on the fourth. The
        // first look never passes, since nothing precedes it.
        const std::optional<Vec2> before = std::exchange(pixel, Game().FindButton(button));
        return pixel && pixel == before;
    });
}

void Tourist::Tap(std::string_view button, std::size_t index)
{
    WaitFor(button);
    Game().Tap(Game().Buttons(button).at(index).Pixel);
    Game().Wait(TapInterval);
}

void Tourist::TapAside()
{
    Game().Tap(Screen::CanvasToPixel(Screen::CanvasSize() / 2.0f + BlankSpot));
    Game().Wait(TapInterval);
}

void Tourist::FightUntil(std::string_view awaited, const std::function<bool()>& condition)
{
    const std::vector<WarriorCard*> cards = Scene::Root().Require("warriorCardsContainer")->GetAll<WarriorCard>();
    std::vector<Handle<WarriorCard>> squad(cards.begin(), cards.end());
    WaitUntil(awaited, [&] {
        // The count grows only after a tap, so the turn stays with a warrior until it can be
        // tapped. With four cards, a count of 5 picks index 1.
        const Handle<WarriorCard>& card = squad.at(_fieldedCount % squad.size());
        if (const std::optional<Vec2> pixel =
                card ? FindTapPixel(*card->GetNode().Require<Button>("innerButton")) : std::nullopt) {
            Game().Tap(*pixel);
            Game().Wait(TapInterval);
            ++_fieldedCount;
        }
        return condition();
    });
}

void Tourist::FightFor(double seconds)
{
    const double end = Time::RealNow() + seconds;
    FightUntil("time to pass", [end] { return Time::RealNow() >= end; });
}

void Tourist::FightToTheEnd()
{
    FightUntil("the battle's end", [this] { return Game().IsPopupShowing("BattleCompletePopup"); });
}

} // namespace zembrolt
