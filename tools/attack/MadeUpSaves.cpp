#include "MadeUpSaves.h"

#include "Session.h"
#include "battle/types/BattleTypeUtil.h"
#include "shell/startup/GameManagers.h"

namespace zembrolt {
namespace {

constexpr int EraCount = 12;
constexpr int BattlesInAnEra = 6;
constexpr int FirstBattlesLessons = 3;
constexpr int Wealth[] = {0, 1, 10, 1000};

Currency Coins(const GameManagers& game)
{
    return game.Currencies.GetSoftCurrency();
}

void UpgradeEveryWarrior(GameManagers& game)
{
    const CultureType culture = game.PlayerBattle.CurrentCulture();
    for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
        for (int stage = 0; stage < UpgradingStageData::MaxUpgradedStage; ++stage)
            game.BattleResources.SetWarriorNextLevel(type, culture);
    }
}

void EnterNextEra(GameManagers& game)
{
    const CultureType culture = game.PlayerBattle.CurrentCulture();
    if (game.PlayerBattle.IsUniverseLastCulture()) {
        game.PlayerBattle.TravelToNextUniverse();
        return;
    }
    game.PlayerBattle.EvolveCulture();
    for (const WarriorType type : BattleTypeUtil::WarriorTypes)
        game.BattleResources.SetWarriorNextLevel(type, culture);
}

void EnlistTheNewest(GameManagers& game)
{
    IBattleResourcesDataManager& army = game.BattleResources.DataManager();
    const std::vector<WarriorUnitData> veterans = army.Data().SelectedWarriors;
    for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
        if (army.Data().GetWarriorData(type, game.PlayerBattle.CurrentCulture()))
            army.AddSelectedType(game.PlayerBattle.CurrentUniverse(), game.PlayerBattle.CurrentCulture(), type);
    }
    for (const WarriorUnitData& veteran : veterans) {
        if (veteran.CultureType != game.PlayerBattle.CurrentCulture())
            army.RemoveSelectedType(veteran.CultureType, veteran.WarriorType);
    }
}

/// Leaves the player with `share` times what the last era's upgrades have cost.
void PlayEras(GameManagers& game, int lastEra, bool isLastEraUpgraded, int share)
{
    game.Currencies.AddCurrency(CurrencyType::SoftCurrency, Currency("1E+30"));
    Currency spent = 100;
    for (int era = 0; era <= lastEra; ++era) {
        const Currency before = Coins(game);
        if (era > 0)
            EnterNextEra(game);
        if (era < lastEra || isLastEraUpgraded) {
            UpgradeEveryWarrior(game);
            spent = before - Coins(game);
        }
        game.Progress.ForceLevelUp();
        for (int battle = 0; battle < BattlesInAnEra; ++battle)
            game.EnemyBattle.OnBattleComplete(battle % 2 == 0);
    }
    EnlistTheNewest(game);
    game.Currencies.AddCurrency(CurrencyType::SoftCurrency, spent * share - Coins(game));
}

void GiveTreasures(GameManagers& game, Dice& dice)
{
    game.Progress.ForceLevelUp();
    game.Currencies.AddCurrency(CurrencyType::HardCurrency, dice.Below(3000));
    for (int card = dice.Between(1, 12); card > 0; --card) {
        const BoosterCardName name = dice.Pick(EnumMembers<BoosterCardName>());
        const BoosterCardType type = dice.Pick(EnumMembers<BoosterCardType>());
        game.Boosters.AddBoosterCard(name, type, dice.Between(1, 8));
    }
    for (const RewardElementType type : EnumMembers<RewardElementType>()) {
        if (!dice.OneIn(4))
            game.Chests.ClaimRewardElement({.ElementType = type, .ElementCount = dice.Between(1, 3), .DurationMin = 2});
    }
}

/// The only place where an attack reaches past the screen to change anything.
Save MakeSave(const EngineOptions& options, const std::function<void(GameManagers&)>& prepare)
{
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, Save{{{"PrivacyPolicy", ""}}}.Text());
    Session session(options, folder.Path());
    session.Require(session.Game().WaitUntil([&] { return session.Managers(); }, 30), "the game does not start");
    prepare(const_cast<GameManagers&>(*session.Managers()));
    session.Quit();
    return Save::ReadFrom(folder.Path());
}

} // namespace

Save MakeLateGame(const EngineOptions& options, Dice& dice)
{
    return MakeSave(options, [&](GameManagers& game) {
        for (const TutorialsStepName step : EnumMembers<TutorialsStepName>())
            game.Tutorials.CompleteStep(step);
        const int lastEra = dice.Below(EraCount);
        const bool isLastEraUpgraded = dice.OneIn(2);
        PlayEras(game, lastEra, isLastEraUpgraded, dice.Pick(Wealth));
        GiveTreasures(game, dice);
    });
}

Save MakeEarlyGame(const EngineOptions& options, Dice& dice)
{
    return MakeSave(options, [&](GameManagers& game) {
        constexpr auto steps = EnumMembers<TutorialsStepName>();
        const TutorialsStepName due = steps[dice.Between(FirstBattlesLessons, steps.size() - 1)];
        for (const TutorialsStepName step : steps) {
            if (step < due)
                game.Tutorials.CompleteStep(step);
        }
        // This wins three battles, after which the lessons of the eras are due.
        if (due >= TutorialsStepName::OpenUniverseInfoPopup) {
            const bool isUpgraded = dice.OneIn(2);
            PlayEras(game, 0, isUpgraded, dice.Pick(Wealth));
        } else {
            game.EnemyBattle.OnBattleComplete(true);
            game.Currencies.AddCurrency(CurrencyType::SoftCurrency, Coins(game) * (dice.Pick(Wealth) - 1));
        }
        if (dice.OneIn(2))
            GiveTreasures(game, dice);
    });
}

} // namespace zembrolt
