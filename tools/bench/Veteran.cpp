/*
 * Makes a save by driving the game's managers directly, then plays such a save by finding buttons
 * and pressing them. Both halves start the game with the same options, and wait for it before they
 * reach into the scene for its managers. Once the player is built, its waits and presses go
 * through RunFrame, so a function given to SetFrame is run for each of their frames.
 */
#include "Veteran.h"

#include "battle/battlefield/BattlefieldController.h"
#include "battle/types/BattleTypeUtil.h"
#include "engine/host/Folders.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "shell/startup/GameController.h"
#include "shell/startup/GameManagers.h"
#include "shell/startup/ZembroltGame.h"

namespace zembrolt {
namespace {

constexpr double LongestWaitSeconds = 10;
constexpr double SecondsBetweenTaps = 0.35;
constexpr int LongestBattleTaps = 2000;
constexpr int VeteransWins = 5;
/// That at which the shop and the chests open.
constexpr int VeteransLevel = 2;

constexpr float VeteransEnergyPerSecond = 0.6f;
constexpr const char* Fortune = "1E+18";

// To be called only once the managers are up: at(0) throws when there is no controller, but the
// pointer from Managers is not checked.
GameManagers& ManagersOfTheGame()
{
    const std::vector<GameController*> controllers = Scene::Root().GetAll<GameController>();
    return const_cast<GameManagers&>(*controllers.at(0)->Managers());
}

bool AreManagersUp()
{
    const std::vector<GameController*> controllers = Scene::Root().GetAll<GameController>();
    return !controllers.empty() && controllers.front()->Managers();
}

} // namespace

// The era is read once, on entry, so a move to another must be finished before this is called.
void TrainEra(GameManagers& game)
{
    BattleResourcesManager& army = game.BattleResources;
    IBattleResourcesDataManager& records = army.DataManager();
    const UniverseType universe = game.PlayerBattle.CurrentUniverse();
    const CultureType culture = game.PlayerBattle.CurrentCulture();
    const std::vector<CultureType> cultures = BattleTypeUtil::GetUniverseCultureTypes(universe);
    const auto here = std::ranges::find(cultures, culture);
    for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
        // The level-up from the era before brings each warrior into this one.
        if (here != cultures.begin() && !records.Data().GetWarriorData(type, culture))
            army.SetWarriorNextLevel(type, *std::prev(here));
        // In a universe's first era, the third step of one type unlocks the next.
        for (int stage = 0; stage < UpgradingStageData::MaxUpgradedStage; ++stage) {
            // Looked up anew before each step, so that a warrior already part of the way up stops
            // at its maximum, and a type with no record is passed over.
            const IWarriorResourceData* const record = records.Data().GetWarriorData(type, culture);
            if (!record || record->UpgradingStageData.IsMaxUpgraded())
                break;
            army.SetWarriorNextLevel(type, culture);
        }
    }
    // The era's warriors go into the squad before the others come out, so that it is not emptied
    // on the way.
    for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
        if (records.Data().GetWarriorData(type, culture))
            records.AddSelectedType(universe, culture, type);
    }
    // A copy is walked, because the removals are made on the list itself.
    for (const WarriorUnitData& member : std::vector(records.Data().SelectedWarriors)) {
        if (member.CultureType != culture)
            records.RemoveSelectedType(member.CultureType, member.WarriorType);
    }
}

int EraNumber(const GameManagers& game)
{
    int number = 1;
    for (const UniverseType universe : BattleTypeUtil::ParallelUniverses) {
        for (const CultureType culture : BattleTypeUtil::GetUniverseCultureTypes(universe)) {
            if (universe == game.PlayerBattle.CurrentUniverse() && culture == game.PlayerBattle.CurrentCulture())
                return number;
            ++number;
        }
    }
    throw std::logic_error("The player is in no era");
}

EngineOptions BenchOptions(const std::filesystem::path& dataFolder)
{
    EngineOptions options = Harness::DefaultOptions(FindAssetsFolder(ZembroltGame().FolderName));
    options.DataFolder = dataFolder;
    options.Width = BenchScreen.x;
    options.Height = BenchScreen.y;
    return options;
}

void SaveVeteran(const std::filesystem::path& dataFolder)
{
    {
        // An engine without the game writes this, and the block ends it before the harness opens
        // the same folder, so the key is there when the game starts.
        const Engine engine(BenchOptions(dataFolder));
        Prefs::SetString("PrivacyPolicy", "");
    }
    Harness harness(ZembroltGame(), BenchOptions(dataFolder));
    if (!harness.WaitUntil(AreManagersUp, LongestWaitSeconds))
        throw std::runtime_error("The game did not start to make the veteran's save");
    GameManagers& game = ManagersOfTheGame();
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>())
        game.Tutorials.CompleteStep(step);
    for (const CurrencyType currency : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency})
        game.Currencies.AddCurrency(currency, Currency(Fortune));
    TrainEra(game);
    const auto energy = [&] { return game.BattleResources.DataManager().Data().EnergyPerSecondData.Value; };
    // Ends once the rate is 0.6 or more. A purchase that does not raise it throws, as the loop
    // would otherwise go on for ever.
    while (energy() < VeteransEnergyPerSecond) {
        const float before = energy();
        game.BattleResources.UpdateEnergyPerSecond();
        if (energy() <= before)
            throw std::runtime_error("The veteran's energy cannot be bought");
    }
    while (game.Progress.DataManager().Data().Level().Value() < VeteransLevel)
        game.Progress.ForceLevelUp();
    for (int battle = 0; battle < VeteransWins; ++battle)
        game.EnemyBattle.OnBattleComplete(true);
    if (const int status = harness.Quit(); status != 0)
        throw std::runtime_error(fmt::format("The game that made the veteran's save quit with {}", status));
}

Veteran::Veteran(const std::filesystem::path& dataFolder) : _game(ZembroltGame(), BenchOptions(dataFolder))
{
    if (!_game.WaitUntil([this] { return _game.FindButton("startBattleButton").has_value(); }, LongestWaitSeconds))
        throw std::runtime_error("The game did not reach its battlefield");
    _managers = &ManagersOfTheGame();
    _battlefield = Scene::Root().GetAll<BattlefieldController>().at(0);
}

void Veteran::Wait(double seconds)
{
    // Rounded to whole frames: at sixty a second, 0.35 seconds is 21 of them, and less than half a
    // frame is none.
    for (long frames = std::lround(seconds / Harness::FrameSeconds); frames > 0; --frames)
        RunFrame();
}

void Veteran::Tap(std::string_view button, double secondsAfter)
{
    // Only the pauses count toward the limit: in steps of 0.35 from 0, ten seconds allow 29 looks.
    for (double waited = 0; waited < LongestWaitSeconds; waited += SecondsBetweenTaps) {
        const std::optional<Vec2> pixel = _game.FindButton(button);
        RunFrame();
        // The button must be at the same pixel before and after a frame, so one that is still
        // moving is left for a later look. Two empty results are equal as well, hence the first
        // test.
        if (pixel && pixel == _game.FindButton(button)) {
            Press(*pixel);
            return Wait(secondsAfter);
        }
        Wait(SecondsBetweenTaps);
    }
    throw std::runtime_error(fmt::format("There is no {} to tap", button));
}

bool Veteran::FightBattle()
{
    IEnemyBattleData& record = _managers->EnemyBattle.EnemyBattleDataManager().Data();
    const int won = record.PlayerWinCount();
    Tap("startBattleButton");
    for (int tap = 0; tap < LongestBattleTaps && _managers->PlayerBattle.IsBattleOngoing().Value(); ++tap) {
        // The turn's number picks the card: with three lit, turns 0 to 3 press the first, second,
        // third and first again.
        if (const std::vector<SeenButton> cards = _game.Buttons("warriorCard"); !cards.empty())
            Press(cards[tap % cards.size()].Pixel);
        Wait(SecondsBetweenTaps);
    }
    Tap("collectCoinsButton", 2);
    return record.PlayerWinCount() > won;
}

int Veteran::FillSides(int unitsPerSide)
{
    const std::size_t before = _unitsFielded;
    const PlayerBattleManager& player = _managers->PlayerBattle;
    for (const bool isAllie : {true, false}) {
        while (std::ssize(_managers->Units.Side(isAllie)) < unitsPerSide) {
            // The count carries on from side to side and from call to call. With three types,
            // filling two empty sides to 4 from a count of 0 gives types 0, 1, 2, 0 to the allies
            // and 1, 2, 0, 1 to the enemies.
            const WarriorType type =
                BattleTypeUtil::WarriorTypes[_unitsFielded++ % BattleTypeUtil::WarriorTypes.size()];
            const WarriorUnitData unit{player.CurrentUniverse(), player.CurrentCulture(), type, isAllie};
            // A refused warrior is tried again, with more energy each time, and keeps its type, as
            // the count has already moved on.
            while (!_battlefield->GenerateWarrior(unit, isAllie ? BattleType::Protection : BattleType::Invasion))
                _managers->BattleResources.IncreaseEnergy();
        }
    }
    return static_cast<int>(_unitsFielded - before);
}

bool Veteran::SkipEra()
{
    // Travel is considered only in a universe's last era. Where it is not available, nothing is
    // changed or trained.
    PlayerBattleManager& player = _managers->PlayerBattle;
    if (!player.IsUniverseLastCulture())
        player.EvolveCulture();
    else if (player.IsUniverseTravelAvailable())
        player.TravelToNextUniverse();
    else
        return false;
    TrainEra(*_managers);
    return true;
}

void Veteran::Press(Vec2 pixel)
{
    // Down and up each get a frame of their own, so the two never reach the game in the same one.
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::QueuePointer(action, Input::Mouse, pixel);
        RunFrame();
    }
}

} // namespace zembrolt
