/*
 * Makes up the preferences that a player at a given point of the game would have, and writes them
 * to the data folder. LessonsOf and ArmyOf work out the larger records, RecordsOf turns each
 * record into a JSON text under its key, and Write packs those texts into one more JSON object.
 * The engine that RecordsOf needs for the tables is gone again by the time Write opens the file.
 */
#include "SavedGame.h"

#include "battle/progress/UserProgressData.h"
#include "battle/resources/BattleResourcesData.h"
#include "battle/runtime/EnemyBattleDataManager.h"
#include "battle/runtime/PlayerBattleDataManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "core/currency/CurrenciesData.h"
#include "engine/prefs/PrefsFile.h"
#include "ui/tutorials/TutorialDataManager.h"

namespace zembrolt {
namespace {

constexpr double SomeExperience = 9;

TutorialDataSaveFormat LessonsOf(const SavedGame& game)
{
    TutorialDataSaveFormat lessons;
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>()) {
        // Relies on the steps being declared in the order they are taught. The next lesson itself
        // is left undone, and without one all steps are done.
        if (!game.NextLesson || step < *game.NextLesson)
            lessons.CompletedSteps.emplace_back(EnumName(step));
    }
    return lessons;
}

BattleResourcesData ArmyOf(const SavedGame& game, const BattlefieldWarriorsDataContainer& table)
{
    BattleResourcesData army;
    army.EnergyPerSecondData.Value = game.EnergyPerSecond;
    army.CastleHealthData = {game.CastleHealth, game.CastleCost};
    // Earlier cultures come in whole and fully upgraded, later ones not at all. The current
    // culture has a warrior for each entry in Stars: {3, 1} gives kinds 0 and 1 at stages 3 and 1
    // and leaves out kind 2.
    for (const auto& [universe, culture, type] : BattleTypeUtil::GetWarriorKinds()) {
        const auto kind = static_cast<std::size_t>(type);
        const bool isCurrent = culture == game.Culture;
        if (culture > game.Culture || (isCurrent && kind >= game.Stars.size()))
            continue;

        WarriorElementData figures = table.GetWarriorElementData(universe, culture, type);
        // The multiplied figures go into the save itself, so the tables keep their values.
        figures.AttributesData.Health *= game.Strength;
        figures.AttributesData.AttackDamage *= game.Strength;
        const int stage = isCurrent ? game.Stars[kind] : UpgradingStageData::UpgradingMaxStagesCount;
        army.WarriorResourcesData.push_back({{culture, type, figures}, {game.StarCost, stage}});
        // The squad is made of the current culture's warriors alone.
        if (isCurrent)
            army.SelectedWarriors.push_back({universe, culture, type, true});
    }
    return army;
}

PrefsValues RecordsOf(const SavedGame& game, EngineOptions options)
{
    // Tables can only be read while there is an engine.
    options.DataFolder.clear();
    // Works on a copy of the options with no data folder, so this engine is not pointed at the
    // preferences about to be replaced.
    const Engine engine(options);
    const BattleResourcesData army = ArmyOf(game, BattlefieldWarriorsDataContainer::Load());

    const CurrenciesDataSaveFormat balances{{{CurrencyType::SoftCurrency, game.Coins, game.Coins},
                                             {CurrencyType::HardCurrency, game.Diamonds, game.Diamonds}}};
    PrefsValues records{
        {"TutorialDataManager", ToJson(LessonsOf(game))},
        {"CurrenciesDataManager", ToJson(balances)},
        {"BattleResourcesDataManager", ToJson(BattleResourcesDataSaveFormat(army))},
        {"PlayerBattleDataManager", ToJson(PlayerDataSaveFormat{UniverseOf(game.Culture), game.Culture})},
        {"EnemyBattleDataManager", ToJson(EnemyBattleDataSaveFormat{game.WaveIndex, game.Difficulty})},
    };
    // Level 0 leaves the whole record out. Otherwise the bar stands half full, at 9 of 18.
    if (game.Level > 0) {
        const UserProgressDataSaveFormat progress{
            {.CurrentProgress = SomeExperience, .MaxProgress = 2 * SomeExperience}, game.Level};
        records["UserUserProgressDataManager"] = ToJson(progress);
    }
    return records;
}

} // namespace

void SavedGame::Write(const EngineOptions& options) const
{
    JsonWriter records;
    records.BeginObject();
    for (const auto& [key, text] : RecordsOf(*this, options)) {
        records.Key(key);
        // The record is JSON already, but it goes in as a string, so it is quoted and escaped
        // inside the outer object.
        records.String(text);
    }
    records.EndObject();

    PrefsValues prefs{{"UserData", records.Text()}};
    if (HasAgreedToPrivacy)
        prefs["PrivacyPolicy"] = "";
    PrefsFile file(options.DataFolder);
    file.Load();
    file.Write(prefs);
}

UniverseType UniverseOf(CultureType culture)
{
    // The result is used without a check, so each culture has to belong to one of the parallel
    // universes.
    return *std::ranges::find_if(BattleTypeUtil::ParallelUniverses, [culture](UniverseType universe) {
        return BattleTypeUtil::IsUniverseCulture(universe, culture);
    });
}

} // namespace zembrolt
