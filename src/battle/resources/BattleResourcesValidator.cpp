#include "battle/resources/BattleResourcesValidator.h"

#include "battle/resources/BattleResourcesDataManager.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "core/utils/MathOperationsUtil.h"

#include <ranges>
#include <set>
#include <span>

namespace zembrolt {
namespace {

constexpr int GuardiansInEnergyLimit = 2;
constexpr float StartingEnergySteps = 10;
/// More steps than a float counts one by one, and so more than either pair can take.
constexpr int MostPairSteps = 1 << std::numeric_limits<float>::digits;
/// How far apart a retuning of a table may set the steps that a pair's two parts show: the further may come at twice
/// the nearer and this many more.
constexpr int RetunedSteps = 16;

/// What a player has on entering that culture. Nothing is reset on entering the very first, so there they are a new
/// player's.
CultureStart GetEntryFigures(UniverseType universe, CultureType culture,
                             const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures)
{
    const UniverseType firstUniverse = BattleTypeUtil::ParallelUniverses.front();
    if (culture == BattleTypeUtil::GetUniverseCultureTypes(firstUniverse).front()) {
        const BattleResourcesData fresh;
        return {fresh.EnergyPerSecondData, fresh.CastleHealthData, fresh.EnergyLimitation};
    }
    return GetCultureStart(universe, culture, warriors, cultures);
}

/// How one of the two pairs moves in the player's culture: where the culture starts it, and what a paid step does.
class PairSteps {
public:
    PairSteps(UpgradableValue start, float point, UniverseType universe, bool isRate)
        : _start(start), _point(point), _universe(universe), _isRate(isRate)
    {
    }

    const UpgradableValue& Start() const { return _start; }

    /// The first step at which `part` comes to `target`, or none if no step that the game can take gets there.
    std::optional<UpgradableValue> Reaching(float UpgradableValue::*part, float target) const
    {
        UpgradableValue pair = _start;
        for (int step = 0; pair.*part < target; ++step) {
            // The popup offers no step once the rate is at its top, a step that a float cannot tell adds nothing, and
            // a price that is no longer a finite number is never paid.
            const UpgradableValue next = Next(pair);
            if (step == MostPairSteps || !(next.Value > pair.Value) || !std::isfinite(next.NextCost))
                return std::nullopt;
            pair = next;
        }
        return pair;
    }

    /// Whether `value` and `cost` are parts of steps near enough to each other (RetunedSteps).
    bool ShowsNearSteps(float value, float cost) const
    {
        UpgradableValue pair = _start;
        std::optional<int> valueStep;
        std::optional<int> costStep;
        for (int step = 0;; ++step) {
            if (!valueStep && pair.Value >= value)
                valueStep = step;
            if (!costStep && pair.NextCost >= cost)
                costStep = step;
            if (valueStep && costStep)
                return std::max(*valueStep, *costStep) <= 2 * std::min(*valueStep, *costStep) + RetunedSteps;
            if (const std::optional<int> found = valueStep ? valueStep : costStep;
                found && step > 2 * *found + RetunedSteps)
                return false;
            const UpgradableValue next = Next(pair);
            if (step == MostPairSteps || !(next.Value > pair.Value) || !std::isfinite(next.NextCost))
                return false;
            pair = next;
        }
    }

private:
    UpgradableValue Next(UpgradableValue pair) const
    {
        return {_isRate ? RaiseRate(pair.Value, _point) : pair.Value + _point,
                BattleResourcesDataManager::GetNewUpgradingCost(pair.NextCost, _universe)};
    }

    UpgradableValue _start;
    float _point;
    UniverseType _universe;
    bool _isRate;
};

/// A pair whose parts show steps near each other in the table of the player's culture, or of another culture of his
/// universe, is kept, even if not the same step, as after a retuning or where the player's culture is what was lost.
/// Any other becomes one step of the player's table: the step that its value shows, or else its price, or else the
/// culture's first.
void MendPair(CustomKeyValuePair& pair, std::span<const PairSteps> tables, std::string_view name, const char* pointer,
              RecordRepairs& repairs)
{
    const std::optional<float> value = ReadFigure(pair.Key);
    const std::optional<float> cost = ReadFigure(pair.Value);
    if (value && cost && *value > 0 && *cost >= 0 &&
        std::ranges::any_of(tables, [&](const PairSteps& steps) { return steps.ShowsNearSteps(*value, *cost); }))
        return;
    const PairSteps& steps = tables.front();
    const auto byValue = value && *value > 0 ? steps.Reaching(&UpgradableValue::Value, *value) : std::nullopt;
    const auto byCost = cost && *cost >= 0 ? steps.Reaching(&UpgradableValue::NextCost, *cost) : std::nullopt;
    const UpgradableValue mended = byValue.value_or(byCost.value_or(steps.Start()));
    repairs.Note(fmt::format("the {} \"{}\" at the price \"{}\" became {} at {}", name, ShortenText(pair.Key, 20),
                             ShortenText(pair.Value, 20), mended.Value, mended.NextCost),
                 pointer);
    pair = {fmt::to_string(mended.Value), fmt::to_string(mended.NextCost)};
}

/// The limit is set only on entering a culture, to a figure of its guardian or to a new player's.
void MendEnergyLimit(int& limit, const BattlefieldWarriorsDataContainer& warriors, int entryLimit,
                     RecordRepairs& repairs)
{
    int least = BattleResourcesData().EnergyLimitation;
    int most = least;
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        if (warrior == WarriorType::Guardian) {
            const int set = GuardiansInEnergyLimit *
                            warriors.GetWarriorElementData(universe, culture, warrior).WarriorsMarketData.EnergyCost;
            least = std::min(least, set);
            most = std::max(most, set);
        }
    }
    if (limit < least || limit > most) {
        repairs.Note(fmt::format("the energy limit {} became {}", limit, entryLimit));
        limit = entryLimit;
    }
}

using WarriorKey = std::pair<CultureType, WarriorType>;

WarriorKey KeyOf(const WarriorResourceData& record)
{
    return {record.CultureType(), record.WarriorType()};
}

/// A warrior's figures at each stage short of the level-up: the table's, and one paid step more for each stage, as
/// UpgradeWarrior adds them.
std::array<WarriorElementData, UpgradingStageData::UpgradingMaxStagesCount>
GetStageFigures(const BattlefieldWarriorsDataContainer& warriors, WarriorKey kind)
{
    const auto [culture, warrior] = kind;
    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(culture);
    const WarriorElementData table = warriors.GetWarriorElementData(universe, culture, warrior);
    const WarriorElementData next =
        BattleTypeUtil::IsUniverseLastCulture(universe, culture)
            ? table
            : warriors.GetWarriorElementData(universe, BattleTypeUtil::GetNextCultureType(universe, culture), warrior);
    const PersonalAttributesData& from = table.AttributesData;
    const PersonalAttributesData& to = next.AttributesData;
    std::array<WarriorElementData, UpgradingStageData::UpgradingMaxStagesCount> figures;
    figures.fill(table);
    for (std::size_t stage = 1; stage < figures.size(); ++stage) {
        figures[stage] = figures[stage - 1];
        figures[stage].AttributesData.Upgrade(GetStep(from.Health, to.Health), GetStep(from.Defence, to.Defence),
                                              GetStep(from.AttackDamage, to.AttackDamage));
    }
    return figures;
}

/// What the table says of one step of a warrior that was unlocked in that culture, as GetUpgradingCost does.
float GetAuthoredStageCost(const BattlefieldWarriorsDataContainer& warriors, WarriorKey kind)
{
    const auto [culture, warrior] = kind;
    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(culture);
    const CultureType next = BattleTypeUtil::IsUniverseLastCulture(universe, culture)
                                 ? culture
                                 : BattleTypeUtil::GetNextCultureType(universe, culture);
    const auto unlockCost = [&](CultureType of) {
        return warriors.GetWarriorElementData(universe, of, warrior).WarriorsMarketData.UnlockCost;
    };
    return GetStep(unlockCost(culture), unlockCost(next));
}

std::string NameOf(WarriorKey kind)
{
    return fmt::format("the {} {}", kind.first, kind.second);
}

/// What the level-up of a warrior of that culture makes, in a universe's last culture none.
std::optional<WarriorKey> LevelledUpInto(WarriorKey kind)
{
    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(kind.first);
    if (BattleTypeUtil::IsUniverseLastCulture(universe, kind.first))
        return std::nullopt;
    return WarriorKey{BattleTypeUtil::GetNextCultureType(universe, kind.first), kind.second};
}

constexpr std::array AttributeFigures{&PersonalAttributesData::Health,       &PersonalAttributesData::Defence,
                                      &PersonalAttributesData::AttackDamage, &PersonalAttributesData::Speed,
                                      &PersonalAttributesData::AttackRange,  &PersonalAttributesData::ImpactRadius};
constexpr std::array MarketFigures{&WarriorsMarketData::UnlockCost, &WarriorsMarketData::KillRewardCost,
                                   &WarriorsMarketData::ProgressXp};

/// The most that the table lets each figure and each price of a step come to for any warrior, upgrades included.
struct TableReach {
    WarriorElementData Figures;
    float StageCost = 0;
};

TableReach GetTableReach(const BattlefieldWarriorsDataContainer& warriors)
{
    TableReach reach;
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        for (const WarriorElementData& figures : GetStageFigures(warriors, {culture, warrior})) {
            for (const auto figure : AttributeFigures)
                reach.Figures.AttributesData.*figure =
                    std::max(reach.Figures.AttributesData.*figure, figures.AttributesData.*figure);
            for (const auto figure : MarketFigures)
                reach.Figures.WarriorsMarketData.*figure =
                    std::max(reach.Figures.WarriorsMarketData.*figure, figures.WarriorsMarketData.*figure);
            reach.Figures.WarriorsMarketData.EnergyCost =
                std::max(reach.Figures.WarriorsMarketData.EnergyCost, figures.WarriorsMarketData.EnergyCost);
        }
        reach.StageCost = std::max(reach.StageCost, GetAuthoredStageCost(warriors, {culture, warrior}));
    }
    return reach;
}

bool IsWithin(const WarriorElementData& figures, const WarriorElementData& most)
{
    return std::ranges::all_of(
               AttributeFigures,
               [&](auto figure) { return figures.AttributesData.*figure <= most.AttributesData.*figure; }) &&
           std::ranges::all_of(
               MarketFigures,
               [&](auto figure) { return figures.WarriorsMarketData.*figure <= most.WarriorsMarketData.*figure; }) &&
           figures.WarriorsMarketData.EnergyCost <= most.WarriorsMarketData.EnergyCost;
}

/// Of a warrior stored more than once, the copy that the player has upgraded furthest is kept.
void DropDuplicates(std::vector<WarriorResourceData>& records, RecordRepairs& repairs)
{
    const auto stageOf = [](const WarriorResourceData& record) { return record.UpgradingStageData.UpgradingStage; };
    repairs.KeepOneOfEach(
        records, KeyOf,
        [&](const WarriorResourceData& record, const WarriorResourceData& kept) {
            return stageOf(record) > stageOf(kept);
        },
        [&](const WarriorResourceData& kept, const std::vector<WarriorResourceData>& dropped) {
            const std::string stages = fmt::format("{}", fmt::join(dropped | std::views::transform(stageOf), ", "));
            return dropped.size() == 1 ? fmt::format("dropped a copy of {}, at stage {}", NameOf(KeyOf(kept)), stages)
                                       : fmt::format("dropped {} copies of {}, at stages {}", dropped.size(),
                                                     NameOf(KeyOf(kept)), stages);
        },
        KeptPlace::OfThePreferred);
}

/// A price of a step within the table's, and figures that agree with the stage: a figure that cannot be has them all
/// rebuilt from the stage, and figures that show more paid steps than the stage are believed.
void MendWarrior(WarriorResourceData& record, const std::set<WarriorKey>& held, const TableReach& reach,
                 const BattlefieldWarriorsDataContainer& warriors, RecordRepairs& repairs)
{
    const WarriorKey kind = KeyOf(record);
    const std::string name = NameOf(kind);
    // The table never sets a price of nothing, which is what one that does not read becomes.
    if (float& cost = record.UpgradingStageData.UpgradingStageCost;
        !(std::isfinite(cost) && cost > 0 && cost <= reach.StageCost)) {
        if (const float authored = GetAuthoredStageCost(warriors, kind); cost != authored) {
            repairs.Note(fmt::format("the price of a step of {}, {}, became {}", name, cost, authored));
            cost = authored;
        }
    }

    int& stage = record.UpgradingStageData.UpgradingStage;
    WarriorElementData& figures = record.BattlefieldWarriorData.WarriorElementData;
    const auto stageFigures = GetStageFigures(warriors, kind);
    const int paidSteps = std::min(stage, UpgradingStageData::MaxUpgradedStage);
    if (!figures.IsSound() || !IsWithin(figures, reach.Figures)) {
        repairs.Note(fmt::format("the figures of {}, which cannot be, became those of its stage {}", name, stage));
        figures = stageFigures[paidSteps];
        return;
    }
    const auto shown = std::ranges::find(stageFigures, figures) - stageFigures.begin();
    if (shown == std::ssize(stageFigures) || shown <= paidSteps)
        return;
    int mended = static_cast<int>(shown);
    if (const std::optional<WarriorKey> next = LevelledUpInto(kind);
        mended == UpgradingStageData::MaxUpgradedStage && next && held.contains(*next))
        mended = UpgradingStageData::UpgradingMaxStagesCount;
    repairs.Note(fmt::format("the stage of {} {} became {}, as its figures and unlocks show", name, stage, mended));
    stage = mended;
}

/// Whatever a warrior's steps unlock is held again if it was lost: the third step of a universe's first culture
/// unlocks the next type of warrior, and the level-up the same warrior of the next culture.
void RestoreUnlocked(std::vector<WarriorResourceData>& records, std::set<WarriorKey>& held,
                     const BattlefieldWarriorsDataContainer& warriors, RecordRepairs& repairs)
{
    // Those added are at stage 0 and unlock nothing themselves.
    for (std::size_t index = 0, count = records.size(); index < count; ++index) {
        const WarriorKey kind = KeyOf(records[index]);
        const int stage = records[index].UpgradingStageData.UpgradingStage;
        const auto& types = BattleTypeUtil::WarriorTypes;
        const auto type = std::ranges::find(types, kind.second);
        std::vector<WarriorKey> unlocked;
        const UniverseType universe = BattleTypeUtil::GetCultureUniverse(kind.first);
        if (stage >= UpgradingStageData::MaxUpgradedStage &&
            kind.first == BattleTypeUtil::GetUniverseCultureTypes(universe).front() && std::next(type) != types.end())
            unlocked.emplace_back(kind.first, *std::next(type));
        if (const std::optional<WarriorKey> next = LevelledUpInto(kind);
            stage == UpgradingStageData::UpgradingMaxStagesCount && next)
            unlocked.push_back(*next);
        for (const WarriorKey& lost : unlocked) {
            if (!held.insert(lost).second)
                continue;
            repairs.Note(fmt::format("unlocked {} again, which {} had unlocked", NameOf(lost), NameOf(kind)));
            records.push_back({{lost.first, lost.second, GetStageFigures(warriors, lost).front()},
                               {.UpgradingStageCost = GetAuthoredStageCost(warriors, lost)}});
        }
    }
}

void MendWarriors(std::vector<WarriorResourceData>& records, const BattlefieldWarriorsDataContainer& warriors,
                  RecordRepairs& repairs)
{
    for (WarriorResourceData& record : records)
        repairs.Clamp(record.UpgradingStageData.UpgradingStage, 0, UpgradingStageData::UpgradingMaxStagesCount,
                      fmt::format("the stage of {}", NameOf(KeyOf(record))),
                      RecordPlace("/WarriorResourcesData", record, "/UpgradingStageData/UpgradingStage"));
    DropDuplicates(records, repairs);
    std::set<WarriorKey> held;
    for (const WarriorResourceData& record : records)
        held.insert(KeyOf(record));
    const TableReach reach = GetTableReach(warriors);
    for (WarriorResourceData& record : records)
        MendWarrior(record, held, reach, warriors, repairs);
    RestoreUnlocked(records, held, warriors, repairs);
}

/// Unlocked warriors, each once, and no more than the squad holds. A member is the player's own, of its culture's
/// universe.
void MendSquad(std::vector<WarriorUnitData>& squad, const std::vector<WarriorResourceData>& records,
               RecordRepairs& repairs)
{
    std::set<WarriorKey> held;
    for (const WarriorResourceData& record : records)
        held.insert(KeyOf(record));
    const auto kindOf = [](const WarriorUnitData& member) {
        return WarriorKey{member.CultureType, member.WarriorType};
    };
    repairs.DropEach(squad, [&](const WarriorUnitData& member) -> std::string {
        if (const WarriorKey kind = kindOf(member); !held.contains(kind))
            return fmt::format("the squad's {} {}, which the player has not unlocked", kind.first, kind.second);
        return {};
    });
    repairs.KeepOneOfEach(
        squad, kindOf, [](const WarriorUnitData&, const WarriorUnitData&) { return false; },
        [](const WarriorUnitData& kept, const std::vector<WarriorUnitData>& dropped) {
            return fmt::format("dropped {} of the squad's {} {}, who is in it already",
                               RecordRepairs::Repeats(dropped.size()), kept.CultureType, kept.WarriorType);
        });
    std::size_t members = 0;
    repairs.DropEach(squad, [&](const WarriorUnitData& member) -> std::string {
        if (++members <= BattleResourcesData::SquadCapacity)
            return {};
        return fmt::format("the squad's {} {}, beyond the {} that it holds", member.CultureType, member.WarriorType,
                           BattleResourcesData::SquadCapacity);
    });
    for (WarriorUnitData& member : squad) {
        const std::string name = fmt::format("the squad's {} {}", member.CultureType, member.WarriorType);
        if (const UniverseType own = BattleTypeUtil::GetCultureUniverse(member.CultureType);
            member.UniverseType != own) {
            repairs.Note(fmt::format("{}, of {}, became of {}", name, member.UniverseType, own));
            member.UniverseType = own;
        }
        if (!member.IsAllie) {
            repairs.Note(fmt::format("{}, an enemy, became the player's own", name));
            member.IsAllie = true;
        }
    }
}

/// The energy rate and the castle's health, each a pair of a figure and the price of its next step.
void MendEnergyAndCastle(BattleResourcesDataSaveFormat& saved, const IPlayerBattleManager& player,
                         const BattlefieldWarriorsDataContainer& warriors, const CultureUpgradeDataContainer& cultures,
                         RecordRepairs& repairs)
{
    const UniverseType universe = player.CurrentUniverse();
    std::vector<CultureType> tried = BattleTypeUtil::GetUniverseCultureTypes(universe);
    std::erase(tried, player.CurrentCulture());
    tried.insert(tried.begin(), player.CurrentCulture());
    std::vector<PairSteps> rates;
    std::vector<PairSteps> castles;
    for (const CultureType culture : tried) {
        const CultureStart entry = GetEntryFigures(universe, culture, warriors, cultures);
        const CultureUpgradeData& row = cultures.GetData(culture);
        rates.emplace_back(entry.EnergyPerSecond, row.EnergyUpgradeData.UpgradePoint, universe, true);
        castles.emplace_back(entry.CastleHealth, row.CastleUpgradeData.UpgradePoint, universe, false);
    }
    MendPair(saved.EnergyPerSecondData, rates, "energy rate", "/EnergyPerSecondData", repairs);
    MendPair(saved.CastleHealthData, castles, "castle health", "/CastleHealthData", repairs);
}

} // namespace

float GetStep(float current, float next)
{
    const float diff = MathOperationsUtil::GetDiff(current, next);
    return StepShare * (diff == 0 ? StepShare * next : diff);
}

float RaiseRate(float rate, float point)
{
    const double sum = rate + point;
    const auto raised = static_cast<float>(std::nearbyint(sum * 100) / 100);
    return std::min(raised, BattleResourcesData::MaxEnergyPerSecond);
}

CultureStart GetCultureStart(UniverseType universe, CultureType culture,
                             const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures)
{
    const CultureUpgradeData& row = cultures.GetData(culture);
    const WarriorElementData guardian = warriors.GetWarriorElementData(universe, culture, WarriorType::Guardian);
    return {{StartingEnergySteps * row.EnergyUpgradeData.UpgradePoint, row.EnergyUpgradeData.UpgradePointCost},
            {static_cast<float>(row.AlieCastleHealth), row.CastleUpgradeData.UpgradePointCost},
            GuardiansInEnergyLimit * guardian.WarriorsMarketData.EnergyCost};
}

void ValidateBattleResources(BattleResourcesDataSaveFormat& saved, RecordRepairs& repairs,
                             const IPlayerBattleManager& player, const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures)
{
    MendEnergyAndCastle(saved, player, warriors, cultures, repairs);
    const CultureStart entry = GetEntryFigures(player.CurrentUniverse(), player.CurrentCulture(), warriors, cultures);
    MendEnergyLimit(saved.EnergyLimitation, warriors, entry.EnergyLimitation, repairs);
    MendWarriors(saved.WarriorResourcesData, warriors, repairs);
    MendSquad(saved.SelectedWarriors, saved.WarriorResourcesData, repairs);
}

} // namespace zembrolt
