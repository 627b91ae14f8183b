#include "Veteran.h"

#include "battle/battlefield/BattlefieldController.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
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

TutorialDataSaveFormat AllLessonsDone()
{
    TutorialDataSaveFormat lessons{.IsSkipTutorialsPopupShown = true};
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>())
        lessons.CompletedSteps.emplace_back(EnumName(step));
    return lessons;
}

BattleResourcesDataSaveFormat FullArmy()
{
    const auto table = BattlefieldWarriorsDataContainer::Load();
    BattleResourcesData army;
    army.EnergyPerSecondData.Value = 0.6f;
    for (const auto& [universe, culture, type] : BattleTypeUtil::GetWarriorKinds()) {
        army.WarriorResourcesData.push_back({{culture, type, table.GetWarriorElementData(universe, culture, type)},
                                             {.UpgradingStage = UpgradingStageData::UpgradingMaxStagesCount}});
        if (culture == CultureType::StoneAge)
            army.SelectedWarriors.push_back({universe, culture, type, true});
    }
    return army;
}

} // namespace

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
    const Engine engine(BenchOptions(dataFolder));
    Prefs::SetString("PrivacyPolicy", "");
    DataManager store;
    const auto save = [&](const std::string& key, std::string json) { store.SetDataValue(key, std::move(json), true); };
    save("TutorialDataManager", ToJson(AllLessonsDone()));
    save("BattleResourcesDataManager", ToJson(FullArmy()));
    save("EnemyBattleDataManager", R"({"WaveIndex":5,"WaveDifficulty":5})");
    save("UserUserProgressDataManager", R"({"Level":2,"MaxProgress":1000})");
    save("CurrenciesDataManager", R"({"CurrencyDataItems":[{"ProgressType":0,"Currency":"1000000000000000000"},)"
                                  R"({"ProgressType":1,"Currency":"1000000000000000000"}]})");
}

Veteran::Veteran(const std::filesystem::path& dataFolder) : _game(ZembroltGame(), BenchOptions(dataFolder))
{
    if (!_game.WaitUntil([this] { return _game.FindButton("startBattleButton").has_value(); }, LongestWaitSeconds))
        throw std::runtime_error("The game did not reach its battlefield");
    _managers = const_cast<GameManagers*>(Scene::Root().GetAll<GameController>().at(0)->Managers());
    _battlefield = Scene::Root().GetAll<BattlefieldController>().at(0);
}

void Veteran::Wait(double seconds)
{
    for (long frames = std::lround(seconds / Harness::FrameSeconds); frames > 0; --frames)
        RunFrame();
}

void Veteran::Tap(std::string_view button, double secondsAfter)
{
    for (double waited = 0; waited < LongestWaitSeconds; waited += SecondsBetweenTaps) {
        const std::optional<Vec2> pixel = _game.FindButton(button);
        RunFrame();
        if (pixel && pixel == _game.FindButton(button)) {
            Press(*pixel);
            return Wait(secondsAfter);
        }
        Wait(SecondsBetweenTaps);
    }
    throw std::runtime_error(fmt::format("There is no {} to tap", button));
}

void Veteran::FightBattle()
{
    Tap("startBattleButton");
    for (int tap = 0; tap < LongestBattleTaps && _managers->PlayerBattle.IsBattleOngoing().Value(); ++tap) {
        if (const std::vector<SeenButton> cards = _game.Buttons("warriorCard"); !cards.empty())
            Press(cards[tap % cards.size()].Pixel);
        Wait(SecondsBetweenTaps);
    }
    Tap("collectCoinsButton", 2);
}

int Veteran::FillSides(int unitsPerSide)
{
    const std::size_t before = _unitsFielded;
    const PlayerBattleManager& player = _managers->PlayerBattle;
    for (const bool isAllie : {true, false}) {
        while (std::ssize(_managers->Units.Side(isAllie)) < unitsPerSide) {
            const WarriorType type =
                BattleTypeUtil::WarriorTypes[_unitsFielded++ % BattleTypeUtil::WarriorTypes.size()];
            const WarriorUnitData unit{player.CurrentUniverse(), player.CurrentCulture(), type, isAllie};
            while (!_battlefield->GenerateWarrior(unit, isAllie ? BattleType::Protection : BattleType::Invasion))
                _managers->BattleResources.IncreaseEnergy();
        }
    }
    return static_cast<int>(_unitsFielded - before);
}

bool Veteran::SkipEra()
{
    PlayerBattleManager& player = _managers->PlayerBattle;
    if (!player.IsUniverseLastCulture())
        player.EvolveCulture();
    else if (player.IsUniverseTravelAvailable())
        player.TravelToNextUniverse();
    else
        return false;
    return true;
}

void Veteran::Press(Vec2 pixel)
{
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
        Input::QueuePointer(action, Input::Mouse, pixel);
        RunFrame();
    }
}

} // namespace zembrolt
