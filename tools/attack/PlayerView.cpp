/*
 * Turns the player's state, as the managers hold it, into named texts, and notes beside them the
 * values that no play could have led to. SeePlayer runs a Reader over one kind of record after
 * another, and CompareViews then sets two such views side by side and tells what differs. An
 * impossible value is still written, so it takes part in the comparison too. The names carry
 * meaning: one that continues another after a space counts as a detail of it, and CompareViews
 * relies on this to report a loss once.
 */
#include "PlayerView.h"

#include "battle/resources/army/SquadStrip.h"
#include "battle/types/BattleTypeUtil.h"
#include "shell/startup/GameManagers.h"

#include <set>

namespace zembrolt {
namespace {

/// A figure beyond this is refused by the game for warriors, and far beyond any play.
constexpr double LargestFigure = 1e15;
/// Beyond any play for levels, copies and counts.
constexpr double LargestCount = 1e6;
constexpr int LargestEnergyLimit = 1000;
/// Longer than any chest of the tables takes to unlock.
constexpr auto LongestUnlock = std::chrono::days(1);
/// A clock that is set back can leave a date ahead, but not this far.
constexpr auto FarAhead = std::chrono::years(100);

/// Writes the view's parts and notes what cannot be, for one kind of record after another.
class Reader {
public:
    Reader(const GameManagers& game, PlayerView& view) : _game(game), _view(view) {}

    // The order decides only the order of the complaints, since no step reads what another has put
    // into the view.
    void ReadAll()
    {
        ReadBalances();
        ReadProgress();
        ReadArmy();
        ReadCards();
        ReadLessons();
        ReadChests();
        ReadDeals();
        ReadPrivileges();
        ReadBattles();
        ReadSettings();
    }

private:
    // A part that is set twice keeps the last text, so lists that could hold an entry twice call
    // DenyRepeats as well. The format is checked against the types when compiling, and
    // make_format_args needs the values as named variables, which is why they are not forwarded.
    template <class... Values>
    void Set(std::string part, fmt::format_string<Values...> value, Values&&... values)
    {
        _view.Parts[std::move(part)] = fmt::vformat(value, fmt::make_format_args(values...));
    }

    template <class... Values>
    void Deny(bool isImpossible, fmt::format_string<Values...> complaint, Values&&... values)
    {
        if (isImpossible)
            _view.Impossible.push_back(fmt::vformat(complaint, fmt::make_format_args(values...)));
    }

    // Complains at the second sighting only, so five copies of an entry give one complaint and not
    // four. The caller owns the counts and thereby decides within which list a name must be
    // unique.
    void DenyRepeats(std::map<std::string, int>& seen, const std::string& part)
    {
        const int count = ++seen[part];
        Deny(count == 2, "{} is there more than once", part);
    }

    // Only the future is limited; a date in the past passes, however old.
    void DenyFarAhead(DateTime date, std::chrono::seconds limit, std::string_view what)
    {
        Deny(date > DateTime::Now() + limit, "{} is {}, far ahead", what, date.ToString());
    }

    void ReadBalances()
    {
        std::map<std::string, int> seen;
        for (ICurrencyDataItem& item : _game.Balances.Data().CurrencyDataItems()) {
            const std::string part = BalancePart(item.Type());
            const Currency balance = item.Currency().Value();
            Set(part, "{}", balance.ToString());
            DenyRepeats(seen, part);
            Deny(balance < 0, "{} is {}", part, balance.ToString());
        }
    }

    void ReadProgress()
    {
        IUserProgressData& progress = _game.Progress.DataManager().Data();
        const int level = progress.Level().Value();
        const double current = progress.CurrentProgress().Value();
        const double most = progress.MaxProgress().Value();
        const double archived = progress.ArchiveProgress.Value();
        Set("level", "{}", level);
        Set("experience", "{} of {}, {} waiting", current, most, archived);
        // The highest level comes from the tables of the concrete manager. The cast is to a
        // reference, so a manager of another type throws std::bad_cast here instead of giving a
        // wrong limit.
        const int maxLevel =
            dynamic_cast<const UserUserProgressDataManager&>(_game.Progress.DataManager()).ServerData().MaxLevel();
        Deny(level < 0 || level > maxLevel, "the level is {}, of 0 to {}", level, maxLevel);
        // The range is stated as what is allowed and then negated, because every comparison with
        // NaN is false: a test such as current < 0 would let NaN through, while this form denies
        // it. The other ranges of fractional figures here follow the same pattern. The maximum
        // must be above 0, but the other two may be 0.
        Deny(!(most > 0 && most <= LargestFigure && current >= 0 && current <= most && archived >= 0 &&
               archived <= LargestFigure),
             "the experience is {} of {}, with {} waiting", current, most, archived);

        const UniverseType universe = _game.PlayerBattle.CurrentUniverse();
        const CultureType culture = _game.PlayerBattle.CurrentCulture();
        Set("era", "{} {}", universe, culture);
        Deny(!BattleTypeUtil::IsUniverseCulture(universe, culture), "the era {} is not of {}", culture, universe);
    }

    void ReadArmy()
    {
        // The cast is needed only to reach the accessor from a const manager. Nothing may be
        // assigned through it, or taking a view would change the state that it is meant to record.
        IBattleResourcesData& army = const_cast<BattleResourcesManager&>(_game.BattleResources).DataManager().Data();
        std::map<std::string, int> seen;
        for (IWarriorResourceData& warrior : army.WarriorResourcesData) {
            const std::string part = WarriorPart(warrior.CultureType(), warrior.WarriorType());
            // The names are bound by position. A field added to the attributes stops this from
            // compiling until it is named here and can be shown, but two fields of the same type
            // that trade places would go unnoticed.
            const auto& [health, defence, damage, speed, reach, splash] =
                warrior.BattlefieldWarriorData.WarriorElementData.AttributesData;
            const auto& [unlockCost, killReward, experience, energy] =
                warrior.BattlefieldWarriorData.WarriorElementData.WarriorsMarketData;
            const auto& [price, stage] = warrior.UpgradingStageData;
            // The bare part says only that the warrior is there, and its details hang below it by
            // name. If the warrior is lost, CompareViews reports this one part and leaves out the
            // stage, price and figures.
            Set(part, "unlocked");
            Set(part + " stage", "{}", stage);
            Set(part + " price", "{}", price);
            Set(part + " figures",
                "health {}, defence {}, damage {}, speed {}, reach {}, splash {}; {} to unlock, {} and {} "
                "experience a kill, {} energy",
                health, defence, damage, speed, reach, splash, unlockCost, killReward, experience, energy);
            DenyRepeats(seen, part);
            Deny(stage < 0 || stage > UpgradingStageData::UpgradingMaxStagesCount, "{} is at stage {}", part, stage);
            Deny(!(price >= 0 && price <= LargestFigure), "a step of {} costs {}", part, price);
            Deny(!warrior.BattlefieldWarriorData.WarriorElementData.IsSound() ||
                     !(std::max({unlockCost, killReward, experience}) <= LargestFigure),
                 "{} cannot fight", part);
        }

        seen.clear();
        const std::size_t squadSize = army.SelectedWarriors.size();
        // An empty squad is as impossible as one that exceeds the strip. The size is unsigned, so
        // below 1 means exactly 0.
        Deny(squadSize < 1 || squadSize > SquadStrip::Capacity, "the squad has {}", squadSize);
        for (IWarriorUnitData& member : army.SelectedWarriors) {
            const std::string part = SquadPart(member.CultureType, member.WarriorType);
            Set(part, "in");
            DenyRepeats(seen, part);
            // Ties the two lists together: whoever is in the squad must also have a record among
            // the warriors read above.
            Deny(!army.GetWarriorData(member.WarriorType, member.CultureType), "{} is locked", part);
            Deny(!member.IsAllie || !BattleTypeUtil::IsUniverseCulture(member.UniverseType, member.CultureType),
                 "{} is of {}, and allied {}", part, member.UniverseType, member.IsAllie);
        }

        const auto& [rate, rateCost] = army.EnergyPerSecondData;
        const auto& [castle, castleCost] = army.CastleHealthData;
        Set("energy rate", "{}, next for {}", rate, rateCost);
        Set("castle", "{}, next for {}", castle, castleCost);
        Set("energy limit", "{}", army.EnergyLimitation);
        // The rate itself must be above 0, while the next step may cost nothing. The castle below
        // is held to the same rule.
        Deny(!(rate > 0 && rate <= BattleResourcesData::MaxEnergyPerSecond && rateCost >= 0 &&
               rateCost <= LargestFigure),
             "the energy rate is {}, next for {}", rate, rateCost);
        Deny(!(castle > 0 && castle <= LargestFigure && castleCost >= 0 && castleCost <= LargestFigure),
             "the castle is {}, next for {}", castle, castleCost);
        Deny(army.EnergyLimitation <= 0 || army.EnergyLimitation > LargestEnergyLimit, "the energy limit is {}",
             army.EnergyLimitation);
    }

    void ReadCards()
    {
        IPlayerBoostData& boosts = _game.Boosters.DataManager().Data();
        std::map<std::string, int> seen;
        for (IBoosterItemData& card : boosts.BoosterItemsData) {
            const std::string part = CardPart(card.BoosterCardName, card.BoosterCardType);
            std::vector<std::string> multipliers;
            // Made anew for each card, so two cards may raise the same attribute, but one card may
            // not name it twice.
            std::map<std::string, int> attributes;
            for (IBoosterAttributeData& attribute : card.BoosterAttributesDataArray) {
                DenyRepeats(attributes, fmt::format("the {} of {}", attribute.BoostedAttributeType, part));
                const float multiplier = attribute.BoosterMultiplier.Value();
                multipliers.push_back(fmt::format("{} {}", attribute.BoostedAttributeType, multiplier));
                Deny(!(multiplier > 0 && multiplier < LargestCount), "{} multiplies {} by {}", part,
                     attribute.BoostedAttributeType, multiplier);
            }
            const int level = card.Level.Value();
            const int copies = card.AccumulatedAmount.Value();
            Set(part, "owned");
            // Level, copies and multipliers share one text, so a change to any of them shows as
            // one change of this part. The multipliers keep the order of the record, and a mere
            // reordering would therefore count as a change as well.
            Set(part + " level", "{}, {} of {} copies, {}", level, copies, card.MaxAmount, fmt::join(multipliers, " "));
            DenyRepeats(seen, part);
            // Copies may fall below 0 without complaint, within the same bound as above it. The
            // level and the number of copies needed may not.
            Deny(level < 0 || level > LargestCount || std::abs(copies) > LargestCount || card.MaxAmount < 0 ||
                     card.MaxAmount > LargestCount,
                 "{} is at level {} with {} of {} copies", part, level, copies, card.MaxAmount);
        }
        Set("enemy strength", "{}", boosts.EnemyBoosterMultiplier);
        Deny(!(boosts.EnemyBoosterMultiplier >= PlayerBoostData::WeakestEnemy &&
               boosts.EnemyBoosterMultiplier <= PlayerBoostData::StrongestEnemy),
             "the enemy's strength is {}", boosts.EnemyBoosterMultiplier);
    }

    void ReadLessons()
    {
        ITutorialData& lessons = _game.TutorialRecord.Data();
        for (const std::string& step : lessons.CompletedSteps) {
            // A step whose name the enumeration does not know is passed over, with neither a part
            // nor a complaint. A step listed twice just sets the same part again.
            if (EnumFromName<TutorialsStepName>(step))
                Set(LessonPart(step), "taken");
        }
        Set("skip offer", "{}", lessons.IsSkipTutorialsPopupShown().Value() ? "made" : "not made");
    }

    void ReadChests()
    {
        IRewardResourcesData& chests = _game.Chests.DataManager().Data();
        std::map<std::string, int> seen;
        for (const auto& [type, count] : chests.ChestItems) {
            const std::string part = ChestsPart(type);
            Set(part, "{}", count.Value());
            DenyRepeats(seen, part);
            // A count may take all of its 32 bits, where the game stops it.
            Deny(count.Value() < 0, "{} are {}", part, count.Value());
        }
        Set("tickets", "{}", chests.InvasionTickets.Value().ToString());
        Deny(chests.InvasionTickets.Value() < 0, "the tickets are {}", chests.InvasionTickets.Value().ToString());

        const RewardElementType slotType = chests.HasUnclaimedChest.ChestType;
        // Unlocking takes precedence over a chest that waits to be opened. The date is read in
        // this case alone, so one left over from an earlier chest is neither shown nor judged.
        if (chests.IsChestUnlockingInProcess.Value()) {
            Set("chest slot", "{} unlocking until {}", slotType, chests.ChestUnlockFinishDate.ToString());
            DenyFarAhead(chests.ChestUnlockFinishDate, LongestUnlock, "the unlock of a chest");
        } else if (chests.HasUnclaimedChest.Value.Value()) {
            Set("chest slot", "{} to open", slotType);
        } else {
            Set("chest slot", "empty");
        }
    }

    void ReadDeals()
    {
        IShopData& shop = _game.Shop.DataManager().Data();
        std::map<std::string, int> seen;
        // An entry in this list is not yet a claim: the flag decides, and an unclaimed deal is
        // written as open.
        for (const DailyDealState& deal : shop.ClaimedDailyDeals) {
            const std::string part = DealPart(deal.ElementType);
            Set(part, "{}", deal.IsClaimed.Value() ? "claimed" : "open");
            DenyRepeats(seen, part);
        }
        // The date is judged but not written as a part, so a reset between two views does not show
        // up as a change of its own.
        DenyFarAhead(DateTime::FromTicks(shop.LastResetTimeTicks.Value()), FarAhead, "the last reset of the deals");
    }

    void ReadPrivileges()
    {
        IBattleProcessData& privileges = const_cast<BattleProcessManager&>(_game.BattleProcess).DataManager().Data();
        const float seconds = privileges.Game2xSpeedSec().Value();
        // The time left is compared as text like everything else, so a countdown that has moved on
        // between two views differs, and mayChange has to let it pass.
        Set("double speed", "{} s", seconds);
        // The last ticks of the countdown can take it a little below 0.
        Deny(!(seconds >= -1 && seconds <= TotalSeconds(FarAhead)), "the double speed lasts {} s", seconds);
        if (privileges.IsPremiumActive().Value()) {
            Set("premium", "until {}", privileges.PremiumFeatureFinishDate().ToString());
            DenyFarAhead(privileges.PremiumFeatureFinishDate(), FarAhead, "the end of premium");
        } else {
            Set("premium", "off");
        }
    }

    void ReadBattles()
    {
        IEnemyBattleData& battles = const_cast<EnemyBattleManager&>(_game.EnemyBattle).EnemyBattleDataManager().Data();
        Set("battle number", "{}", battles.WaveIndex().Value());
        // The difficulty is written for the comparison only; the check below covers the number and
        // the two streaks.
        Set("battle difficulty", "{}", battles.WaveDifficulty());
        Set("battle streak", "{} won, {} lost", battles.PlayerWinCount(), battles.PlayerDefeatsCount());
        Deny(battles.WaveIndex().Value() < 0 || battles.PlayerWinCount() < 0 || battles.PlayerDefeatsCount() < 0,
             "the battles are {}, with {} won and {} lost", battles.WaveIndex().Value(), battles.PlayerWinCount(),
             battles.PlayerDefeatsCount());
    }

    void ReadSettings()
    {
        IDeviceSettingsData& settings = _game.DeviceSettings.Data();
        Set("settings music", "{}", settings.MusicVolume);
        Set("settings sounds", "{}", settings.SfxVolume);
        Set("settings vibration", "{}", settings.VibrationState);
        Set("settings language", "{}", settings.Language);
        for (const float volume : {settings.MusicVolume, settings.SfxVolume})
            Deny(!(volume >= 0 && volume <= 1), "a volume is {}", volume);
        const std::vector<std::string>& languages = _game.Language.SupportedLanguages();
        // Having no language set is allowed. Any other value must match an entry of the supported
        // list exactly.
        Deny(!settings.Language.empty() && std::ranges::find(languages, settings.Language) == languages.end(),
             "the language is {}", settings.Language);
    }

    const GameManagers& _game;
    PlayerView& _view;
};

} // namespace

// A missing part reads as an empty text, which lets CompareViews treat coming and going like any
// other change. Unlike the operator of a map, this adds nothing to the view.
std::string PlayerView::operator[](const std::string& part) const
{
    const auto found = Parts.find(part);
    return found == Parts.end() ? std::string() : found->second;
}

PlayerView SeePlayer(const GameManagers& game)
{
    PlayerView view;
    Reader(game, view).ReadAll();
    return view;
}

// This function and the six after it build the names for the Reader and for callers alike, so that
// a mayChange can test for exactly the part that was written. A change of wording here reaches
// both sides at once.
std::string BalancePart(CurrencyType type)
{
    return fmt::format("balance {}", type);
}

std::string WarriorPart(CultureType culture, WarriorType type)
{
    return fmt::format("warrior {} {}", culture, type);
}

std::string SquadPart(CultureType culture, WarriorType type)
{
    return fmt::format("squad {} {}", culture, type);
}

// The rarity belongs to the name, so one card owned in two rarities makes two parts and is not
// taken for a repeat.
std::string CardPart(BoosterCardName name, BoosterCardType rarity)
{
    return fmt::format("card {} {}", name, rarity);
}

std::string LessonPart(std::string_view step)
{
    return fmt::format("lesson {}", step);
}

std::string ChestsPart(RewardElementType type)
{
    return fmt::format("chests {}", type);
}

std::string DealPart(RewardElementType type)
{
    return fmt::format("deal {}", type);
}

// A part is within itself, and otherwise the longer name must go on with a space: "battle number"
// is within "battle", but "battles" is not. The size is compared first, which keeps the index
// inside the text.
bool IsWithin(std::string_view part, std::string_view whole)
{
    return part.starts_with(whole) && (part.size() == whole.size() || part[whole.size()] == ' ');
}

std::vector<std::string> CompareViews(
    const PlayerView& before, const PlayerView& after,
    const std::function<bool(const std::string& part, const std::string& before, const std::string& after)>& mayChange)
{
    // Gathers the names of both views, so that a part found in only one of them is compared too.
    // The set also drops doubles and puts the report in alphabetical order.
    std::set<std::string> parts;
    for (const PlayerView* const view : {&before, &after}) {
        for (const auto& [part, value] : view->Parts)
            parts.insert(part);
    }
    std::set<std::string> changed;
    for (const std::string& part : parts) {
        // The callback is asked only about parts that differ, and gets an empty text for the side
        // where the part is missing. What it allows is dropped here and can no longer hide a
        // detail below.
        if (before[part] != after[part] && !mayChange(part, before[part], after[part]))
            changed.insert(part);
    }
    // Shortens for display only, after the full texts have been compared. Two long values that
    // differ beyond the hundredth character therefore look alike in the report.
    const auto quote = [](const std::string& value) {
        constexpr std::size_t longest = 100;
        return value.empty() ? "(none)" : value.size() > longest ? value.substr(0, longest) + "..." : value;
    };
    // What is within a part that has come or gone goes without saying.
    std::vector<std::string> changes;
    for (const std::string& part : changed) {
        // A part is left out if a broader one is reported too: when a warrior goes, its stage goes
        // unmentioned, but a stage that changes on its own is reported, since the warrior's part
        // stayed the same. The part itself has to be excluded, as it is within itself and nothing
        // would ever be reported.
        const bool isInOther = std::ranges::any_of(
            changed, [&](const std::string& whole) { return whole != part && IsWithin(part, whole); });
        if (isInOther)
            continue;
        const std::string was = before[part];
        const std::string is = after[part];
        changes.push_back(fmt::format("{} {} became {}", part, quote(was), quote(is)));
    }
    return changes;
}

} // namespace zembrolt
