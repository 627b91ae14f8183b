/*
 * Makes saves by starting the game in a scratch folder, driving its managers directly, quitting,
 * and reading back the file. MakeLateGame and MakeEarlyGame pass MakeSave a callback that takes
 * lessons, plays through eras, sets the coins and gives treasures, with the caller's Dice making
 * the choices. The steps build on one another: an era's upgrades come before the next era is
 * entered, and cards and chests are given before any is levelled up or unlocked.
 */
#include "MadeUpSaves.h"

#include "Session.h"
#include "battle/resources/army/SquadStrip.h"
#include "battle/types/BattleTypeUtil.h"
#include "shell/startup/GameManagers.h"

namespace zembrolt {
namespace {

constexpr int EraCount = 12;
// Wins and losses take turns, beginning with a win, so six battles give the three wins that
// MakeEarlyGame counts on.
constexpr int BattlesInAnEra = 6;
constexpr int FirstBattlesLessons = 3;
constexpr int Wealth[] = {0, 1, 10, 1000};
/// A late game has some of both currencies, so that a lost balance shows.
constexpr int LateWealth[] = {1, 10, 1000};
constexpr int MostLevelUpsOfACard = 3;

/// The stages that the warriors of the last era reach, by type.
using Stages = std::array<int, BattleTypeUtil::WarriorTypes.size()>;
constexpr Stages AllUpgraded = {UpgradingStageData::MaxUpgradedStage, UpgradingStageData::MaxUpgradedStage,
                                UpgradingStageData::MaxUpgradedStage};
constexpr Stages NoneUpgraded = {};

Currency Coins(const GameManagers& game)
{
    return game.Currencies.GetSoftCurrency();
}

// In a universe's first era, the third step of one type unlocks the next.
void UpgradeWarriors(GameManagers& game, const Stages& stages)
{
    const CultureType culture = game.PlayerBattle.CurrentCulture();
    // The order of the types matters, and so does looking each one up only when its turn comes,
    // since the steps of one may have just unlocked the next. In such a first era, stages {1, 2,
    // 2} give the first type one step and skip the others, which are still locked.
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const WarriorType type = BattleTypeUtil::WarriorTypes[index];
        if (!game.BattleResources.DataManager().Data().GetWarriorData(type, culture))
            continue;
        for (int stage = 0; stage < stages[index]; ++stage)
            game.BattleResources.SetWarriorNextLevel(type, culture);
    }
}

void EnterNextEra(GameManagers& game)
{
    // Read before the change of era, because the extra step below belongs to the warriors of the
    // era just left. Travelling to another universe returns first and gives no such step.
    const CultureType culture = game.PlayerBattle.CurrentCulture();
    if (game.PlayerBattle.IsUniverseLastCulture()) {
        game.PlayerBattle.TravelToNextUniverse();
        return;
    }
    game.PlayerBattle.EvolveCulture();
    for (const WarriorType type : BattleTypeUtil::WarriorTypes)
        game.BattleResources.SetWarriorNextLevel(type, culture);
}

/// The present era's warriors, and as many of the universe's earlier eras as `size` leaves room for.
void EnlistSquad(GameManagers& game, std::size_t size, Dice& dice)
{
    IBattleResourcesDataManager& army = game.BattleResources.DataManager();
    const UniverseType universe = game.PlayerBattle.CurrentUniverse();
    const CultureType culture = game.PlayerBattle.CurrentCulture();
    // A copy, since the loop below removes warriors from the list that this was taken from.
    const std::vector<WarriorUnitData> veterans = army.Data().SelectedWarriors;
    for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
        if (army.Data().GetWarriorData(type, culture))
            army.AddSelectedType(universe, culture, type);
    }
    for (const WarriorUnitData& veteran : veterans) {
        if (veteran.CultureType != culture)
            army.RemoveSelectedType(veteran.CultureType, veteran.WarriorType);
    }
    std::vector<WarriorUnitData> earlier;
    for (const WarriorResourceData& record : army.Data().WarriorResourcesData) {
        if (record.CultureType() != culture && BattleTypeUtil::IsUniverseCulture(universe, record.CultureType()))
            earlier.push_back({universe, record.CultureType(), record.WarriorType(), true});
    }
    // The size limits only these additions; the present era's warriors went in above without
    // regard to it. Erasing each pick keeps a warrior from being drawn twice, and the loop ends
    // when nobody is left, however small the squad.
    while (army.Data().SelectedWarriors.size() < size && !earlier.empty()) {
        const auto veteran = std::next(earlier.begin(), dice.Below(earlier.size()));
        army.AddSelectedType(universe, veteran->CultureType, veteran->WarriorType);
        earlier.erase(veteran);
    }
}

/// Leaves the player with `share` times what the last era's upgrades have cost, and a squad of `squadSize` or fewer.
void PlayEras(GameManagers& game, int lastEra, const Stages& lastEraStages, int share, std::size_t squadSize,
              Dice& dice)
{
    // A loan that pays for the upgrades on the way; the last line of this method settles it.
    game.Currencies.AddCurrency(CurrencyType::SoftCurrency, Currency("1E+30"));
    // Stands in for a cost when no era buys an upgrade: era 0 alone with NoneUpgraded and a share
    // of 10 ends with 100 * 10 = 1000 coins.
    Currency spent = 100;
    for (int era = 0; era <= lastEra; ++era) {
        // Taken before the era is entered, so that a price for entering it counts towards what was
        // spent.
        const Currency before = Coins(game);
        if (era > 0)
            EnterNextEra(game);
        if (era < lastEra || lastEraStages != NoneUpgraded) {
            UpgradeWarriors(game, era < lastEra ? AllUpgraded : lastEraStages);
            spent = before - Coins(game);
        }
        game.Progress.ForceLevelUp();
        for (int battle = 0; battle < BattlesInAnEra; ++battle)
            game.EnemyBattle.OnBattleComplete(battle % 2 == 0);
    }
    EnlistSquad(game, squadSize, dice);
    // Adds a difference, negative when much of the loan is left, that brings the balance to the
    // cost times the share.
    game.Currencies.AddCurrency(CurrencyType::SoftCurrency, spent * share - Coins(game));
}

void LevelUpCards(GameManagers& game, Dice& dice)
{
    auto& cards = const_cast<PlayerBoostDataManager&>(game.Boosters.DataManager());
    for (IBoosterItemData& card : cards.Data().BoosterItemsData) {
        // Tries up to three level-ups, and checks the collected amount again before each one, so
        // the loop stops early once too few are left.
        for (int levels = dice.Below(MostLevelUpsOfACard + 1);
             levels > 0 && card.AccumulatedAmount.Value() >= card.MaxAmount; --levels)
            cards.LevelUp(card.BoosterCardName, card.BoosterCardType);
    }
}

/// Leaves the one chest slot empty, unlocking, or holding a chest to open.
void UseChestSlot(GameManagers& game, Dice& dice)
{
    std::vector<RewardElementType> owned;
    for (const RewardElementType type : RewardTypeUtil::ChestTypes) {
        if (game.Chests.DataManager().Data().ChestCount(type) > 0)
            owned.push_back(type);
    }
    // 0 leaves the slot empty, 1 starts the unlocking, and 2 also finishes it. Without a chest the
    // slot stays empty whatever was rolled.
    const int use = dice.Below(3);
    if (owned.empty() || use == 0)
        return;
    game.Chests.UnlockChest(dice.Pick(owned));
    if (use == 2)
        dynamic_cast<RewardResourcesDataManager&>(const_cast<IRewardResourcesDataManager&>(game.Chests.DataManager()))
            .OnChestUnlocked();
}

/// Takes at least one of today's deals, and leaves at least one.
void ClaimDeals(GameManagers& game, Dice& dice)
{
    auto& shop = const_cast<ShopDataManager&>(game.Shop.DataManager());
    std::vector<RewardElementType> deals;
    for (const DailyDealState& deal : shop.Data().ClaimedDailyDeals)
        deals.push_back(deal.ElementType);
    // With three deals this takes one or two. With fewer than two, no number of claims could both
    // take one and leave one, so none is taken.
    for (int claims = deals.size() < 2 ? 0 : dice.Between(1, static_cast<int>(deals.size()) - 1); claims > 0;
         --claims) {
        const auto deal = std::next(deals.begin(), dice.Below(deals.size()));
        shop.OnDailyDealClaim(*deal);
        deals.erase(deal);
    }
}

void GiveTreasures(GameManagers& game, Dice& dice)
{
    game.Progress.ForceLevelUp();
    game.Currencies.AddCurrency(CurrencyType::HardCurrency, dice.Between(1, 3000));
    for (int card = dice.Between(1, 12); card > 0; --card) {
        const BoosterCardName name = dice.Pick(EnumMembers<BoosterCardName>());
        const BoosterCardType type = dice.Pick(EnumMembers<BoosterCardType>());
        game.Boosters.AddBoosterCard(name, type, dice.Between(1, 8));
    }
    LevelUpCards(game, dice);
    for (const RewardElementType type : EnumMembers<RewardElementType>()) {
        if (!dice.OneIn(4))
            game.Chests.ClaimRewardElement({.ElementType = type, .ElementCount = dice.Between(1, 3), .DurationMin = 2});
    }
    UseChestSlot(game, dice);
    ClaimDeals(game, dice);
}

/// The only place where an attack reaches past the screen to change anything.
Save MakeSave(const EngineOptions& options, const std::function<void(GameManagers&)>& prepare)
{
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, Save{{{"PrivacyPolicy", ""}}}.Text());
    Session session(options, folder.Path());
    session.Require(session.Game().WaitUntil([&] { return session.Managers(); }, 30), "the game does not start");
    prepare(const_cast<GameManagers&>(*session.Managers()));
    // The save is read from the folder only after the quit, so it is what the game wrote itself.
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
        Stages stages{};
        for (int& stage : stages)
            stage = dice.Between(0, UpgradingStageData::MaxUpgradedStage);
        PlayEras(game, lastEra, stages, dice.Pick(LateWealth), dice.Between(1, SquadStrip::Capacity), dice);
        GiveTreasures(game, dice);
    });
}

Save MakeEarlyGame(const EngineOptions& options, Dice& dice)
{
    return MakeSave(options, [&](GameManagers& game) {
        constexpr auto steps = EnumMembers<TutorialsStepName>();
        // Picks the first lesson still to be taken. The range starts at index 3, so the first
        // three are always behind the player, and the chosen one is never completed here.
        const TutorialsStepName due = steps[dice.Between(FirstBattlesLessons, steps.size() - 1)];
        for (const TutorialsStepName step : steps) {
            if (step < due)
                game.Tutorials.CompleteStep(step);
        }
        // This wins three battles, after which the lessons of the eras are due.
        if (due >= TutorialsStepName::OpenUniverseInfoPopup) {
            const Stages& stages = dice.OneIn(2) ? AllUpgraded : NoneUpgraded;
            PlayEras(game, 0, stages, dice.Pick(Wealth), 1, dice);
        } else {
            game.EnemyBattle.OnBattleComplete(true);
            // Adding the coins times the factor less one multiplies them by the factor: with 50
            // coins, 10 adds 450 for 500, 1 adds nothing, and 0 takes away all 50.
            game.Currencies.AddCurrency(CurrencyType::SoftCurrency, Coins(game) * (dice.Pick(Wealth) - 1));
        }
        if (dice.OneIn(2))
            GiveTreasures(game, dice);
    });
}

} // namespace zembrolt
