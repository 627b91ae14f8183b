#include "Session.h"

#include "Fault.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "shell/startup/GameController.h"
#include "shell/startup/GameManagers.h"
#include "shell/startup/ZembroltGame.h"

#include <ranges>

namespace zembrolt {
namespace {

constexpr std::size_t RememberedDeeds = 20;

} // namespace

Session::Session(EngineOptions options, std::filesystem::path dataFolder)
    : _options(std::move(options)), _logListener(Log::Listen([this](LogLevel level, std::string_view line) {
          const std::scoped_lock lock(_linesMutex);
          if (level == LogLevel::Error && _expectedError && line.find(*_expectedError) != line.npos)
              ++_expectedErrorCount;
          else if (level != LogLevel::Info)
              _lines[level].emplace_back(line);
      }))
{
    _options.DataFolder = std::move(dataFolder);
    Start();
}

const GameManagers* Session::Managers() const
{
    for (const auto& node : Scene::Root().Children()) {
        if (const GameController* const root = node->Get<GameController>(); root && root->IsInitialised())
            return root->Managers();
    }
    return nullptr;
}

void Session::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        _game->RunFrames();
        if (_onFrame)
            _onFrame();
    }
}

void Session::Tap(const SeenButton& button)
{
    Note("tap " + button.Name);
    Tap(button.Pixel);
}

void Session::Tap(Vec2 pixel)
{
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::QueuePointer(action, Input::Mouse, pixel);
        RunFrames();
    }
}

void Session::Quit()
{
    Note("quit");
    const int status = _game->Quit();
    RequireNoErrors();
    Require(status == EXIT_SUCCESS, "the game quits with status {}", status);
    Kill();
}

void Session::Kill()
{
    Note("stop");
    _options.Clock = DateTime::Now();
    ++_options.Seed;
    _game.reset();
}

void Session::Start()
{
    _game.emplace(ZembroltGame(), _options);
}

void Session::Note(std::string deed)
{
    Log::Info("Attack: {}", deed);
    _deeds.push_back(fmt::format("{:.2f} {}", _game ? Time::RealNow() : 0, deed));
    if (_deeds.size() > RememberedDeeds)
        _deeds.pop_front();
}

std::vector<std::string> Session::TakeLines(LogLevel level)
{
    const std::scoped_lock lock(_linesMutex);
    return std::exchange(_lines[level], {});
}

void Session::ExpectErrors(std::string text)
{
    const std::scoped_lock lock(_linesMutex);
    _expectedError = std::move(text);
}

int Session::StopExpectingErrors()
{
    const std::scoped_lock lock(_linesMutex);
    _expectedError.reset();
    return std::exchange(_expectedErrorCount, 0);
}

void Session::CheckHealth()
{
    RequireNoErrors();
    Require(!_game->HasEnded(), "the game has ended");
    const GameManagers* const managers = Managers();
    if (!managers)
        return;

    for (const CurrencyType type : EnumMembers<CurrencyType>())
        Require(managers->Balances.Data().GetCurrencyDataItem(type).Currency().Value() >= 0, "{} is overdrawn", type);
    IRewardResourcesData& chests = managers->Chests.DataManager().Data();
    for (const RewardElementType type : RewardTypeUtil::ChestTypes)
        Require(chests.ChestCount(type) >= 0, "the count of {} is below 0", type);
    Require(chests.InvasionTickets.Value() >= 0, "the tickets are overdrawn");
    Require(managers->BattleResources.EnergyCount().Value() >= 0, "the energy is overdrawn");
}

void Session::Fail(std::string_view complaint)
{
    throw Fault(fmt::format("{}\n  last deeds: {}{}", complaint, fmt::join(_deeds, ", "), DescribeScreen()));
}

void Session::RequireNoErrors()
{
    const std::vector<std::string> errors = TakeLines(LogLevel::Error);
    if (!errors.empty())
        Fail(fmt::format("an error is logged: {:.600}", errors.front()));
}

std::string Session::DescribeScreen() const
{
    if (!_game)
        return {};
    const Look look = _game->TakeLook();
    const auto buttons = std::views::transform(look.Buttons, &SeenButton::Name);
    return fmt::format(
        "\n  at {:.2f} s, time scale {}, {} allies and {} enemies\n  popups: {}\n  buttons: {}\n  texts: "
        "{:.1000}",
        Time::RealNow(), look.TimeScale, look.Units.Ally, look.Units.Enemy, fmt::join(look.Popups, ", "),
        fmt::join(buttons, ", "), fmt::format("{}", fmt::join(look.Texts, " | ")));
}

} // namespace zembrolt
