/*
 * Turns a scenario's short calls into seeded records, button taps and typed reads of the store.
 * The seeding methods write whole records in the game's save formats, so they belong before the
 * start that is to read them. The battle methods then wait on the screen or the scene, and the
 * stored ones parse a record afresh at each call.
 */
#include "play/PlayTest.h"

#include "battle/progress/UserProgressData.h"
#include "battle/runtime/EnemyBattleDataManager.h"
#include "battle/warriors/Warrior.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "ui/tutorials/TutorialDataManager.h"

namespace zembrolt {

// Steps count as earlier by their enumerators' values, so the enum must keep the order of the
// lessons. The step given stays open itself.
void PlayTest::SeedLessonsBefore(std::optional<TutorialsStepName> firstOpenStep)
{
    TutorialDataSaveFormat tutorials{.IsSkipTutorialsPopupShown = true};
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>()) {
        if (!firstOpenStep || step < *firstOpenStep)
            tutorials.CompletedSteps.emplace_back(EnumName(step));
    }
    SeedRecord("TutorialDataManager", ToJson(tutorials));
}

void PlayTest::SeedBalances(const Currency& coins, const Currency& diamonds)
{
    // Each amount is written twice, as held and as earned, as if nothing had been spent yet. Both
    // currencies are replaced, so a call with coins alone leaves no diamonds.
    const CurrenciesDataSaveFormat balances{
        {{CurrencyType::SoftCurrency, coins, coins}, {CurrencyType::HardCurrency, diamonds, diamonds}}};
    SeedRecord("CurrenciesDataManager", ToJson(balances));
}

void PlayTest::SeedLevel(int level, double progress)
{
    // The game takes the bar's length from its table.
    SeedRecord("UserUserProgressDataManager", ToJson(UserProgressDataSaveFormat{{progress, 1e6}, level}));
}

void PlayTest::SeedWave(int waveIndex)
{
    SeedRecord("EnemyBattleDataManager", ToJson(EnemyBattleDataSaveFormat{waveIndex}));
}

void PlayTest::Enter()
{
    Start();
    WaitForButton("startBattleButton");
}

void PlayTest::FightUntil(std::string_view awaited, const std::function<bool()>& condition)
{
    const auto tapAndAsk = [&] {
        // The tap comes before the question, so each time the condition is asked a card has been
        // tried first. Whether the tap did anything is not checked.
        Game().Tap("warriorCard");
        return condition();
    };
    WaitUntil(awaited, tapAndAsk, BattleLimit);
}

void PlayTest::Fight()
{
    FightUntil("the result", [this] { return Game().IsPopupShowing("BattleCompletePopup"); });
}

// Returns with the battle still running, so the caller has to leave it, by a restart for instance.
// It throws if the count of allies rose but the scene holds no initialized allied warrior.
PersonalAttributesData PlayTest::FieldFirstWarrior()
{
    Tap("startBattleButton");
    FightUntil("a warrior", [this] { return Game().Units().Ally > 0; });
    for (const Warrior* const warrior : Scene::Root().GetAll<Warrior>()) {
        if (warrior->IsInitialized() && warrior->WarriorUnitData().IsAllie)
            return warrior->WarriorElementData().Value().AttributesData;
    }
    throw std::logic_error("No warrior was fielded");
}

void PlayTest::GiveUp()
{
    Tap("pauseButton");
    Tap("quitBattleButton");
}

int PlayTest::CollectCoins()
{
    WaitForButton("collectCoinsButton", BattleLimit);
    // Read before the tap below, which closes the popup that shows it. The text has to begin with
    // a whole number, or std::stoi throws.
    const int coins = std::stoi(Scene::Root().Require<Text>("collectedCoinsAmount")->GetText());
    Tap("collectCoinsButton");
    WaitForNoPopup();
    return coins;
}

void PlayTest::ClaimRewards()
{
    Tap("claimButton");
    Wait(FlightSeconds);
}

Currency PlayTest::StoredBalance(CurrencyType type)
{
    const CurrenciesData balances(StoredRecord("CurrenciesDataManager").As<CurrenciesDataSaveFormat>());
    return balances.GetCurrencyDataItem(type).Currency().Value();
}

std::vector<std::string> PlayTest::CompletedSteps()
{
    // Held in a local because both iterators below must come from one vector.
    const std::vector<CompletedStepName> steps =
        StoredRecord("TutorialDataManager").As<TutorialDataSaveFormat>().CompletedSteps;
    return {steps.begin(), steps.end()};
}

std::vector<DroppableEntry<BoosterItemDataSaveFormat>> PlayTest::StoredCards()
{
    return StoredRecord("PlayerBoostDataManager").As<PlayerBoostDataSaveFormat>().BoosterItemsData;
}

RewardResourcesDataSaveFormat PlayTest::StoredChests()
{
    return StoredRecord("RewardResourcesDataManager").As<RewardResourcesDataSaveFormat>();
}

BattleResourcesData PlayTest::StoredArmy()
{
    return BattleResourcesData(StoredRecord("BattleResourcesDataManager").As<BattleResourcesDataSaveFormat>());
}

} // namespace zembrolt
