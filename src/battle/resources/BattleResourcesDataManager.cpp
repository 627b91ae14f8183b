#include "battle/resources/BattleResourcesDataManager.h"

#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "core/utils/MathOperationsUtil.h"

namespace zembrolt {
namespace {

constexpr float StepShare = 1.0f / UpgradingStageData::UpgradingMaxStagesCount;
constexpr int GuardiansInEnergyLimit = 2;
constexpr float StartingEnergySteps = 10;

/// A quarter of the way to the next culture's figure. Where that is no higher or lower, as in a universe's last
/// culture, the way counts as a quarter of the figure.
float GetStep(float current, float next)
{
    const float diff = MathOperationsUtil::GetDiff(current, next);
    return StepShare * (diff == 0 ? StepShare * next : diff);
}

/// What the figures that culture upgrades reset are on entering the player's culture.
struct CultureStart {
    UpgradableValue EnergyPerSecond;
    UpgradableValue CastleHealth;
    int EnergyLimitation = 0;
};

CultureStart GetCultureStart(const IPlayerBattleManager& player, const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures)
{
    const CultureType culture = player.CurrentCulture();
    const CultureUpgradeData& row = cultures.GetData(culture);
    const WarriorElementData guardian =
        warriors.GetWarriorElementData(player.CurrentUniverse(), culture, WarriorType::Guardian);
    return {{StartingEnergySteps * row.EnergyUpgradeData.UpgradePoint, row.EnergyUpgradeData.UpgradePointCost},
            {static_cast<float>(row.AlieCastleHealth), row.CastleUpgradeData.UpgradePointCost},
            GuardiansInEnergyLimit * guardian.WarriorsMarketData.EnergyCost};
}

/// What the player had on entering the present culture. Nothing is reset on entering the very first, so there they
/// are a new player's.
CultureStart GetEntryFigures(const IPlayerBattleManager& player, const BattlefieldWarriorsDataContainer& warriors,
                             const CultureUpgradeDataContainer& cultures)
{
    const UniverseType firstUniverse = BattleTypeUtil::ParallelUniverses.front();
    if (player.CurrentCulture() == BattleTypeUtil::GetUniverseCultureTypes(firstUniverse).front()) {
        const BattleResourcesData fresh;
        return {fresh.EnergyPerSecondData, fresh.CastleHealthData, fresh.EnergyLimitation};
    }
    return GetCultureStart(player, warriors, cultures);
}

/// A figure and its price that cannot be take those of the entry to the culture, each on its own.
void MendPair(CustomKeyValuePair& pair, const std::function<CultureStart()>& getStart,
              UpgradableValue CultureStart::*figure, std::string_view name, RecordRepairs& repairs)
{
    if (const std::optional<float> value = ReadFigure(pair.Key); !value || *value <= 0) {
        const float start = (getStart().*figure).Value;
        repairs.Note(fmt::format("the {} {} became {}", name, pair.Key, start));
        pair.Key = fmt::to_string(start);
    }
    if (const std::optional<float> cost = ReadFigure(pair.Value); !cost || *cost < 0) {
        const float start = (getStart().*figure).NextCost;
        repairs.Note(fmt::format("the price of the next {} {} became {}", name, pair.Value, start));
        pair.Value = fmt::to_string(start);
    }
}

/// What the table says of one step of a warrior that was unlocked in that culture, as GetUpgradingCost does.
float GetAuthoredStageCost(const BattlefieldWarriorsDataContainer& warriors, CultureType culture, WarriorType warrior)
{
    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(culture);
    const CultureType next = BattleTypeUtil::IsUniverseLastCulture(universe, culture)
                                 ? culture
                                 : BattleTypeUtil::GetNextCultureType(universe, culture);
    const auto unlockCost = [&](CultureType of) {
        return warriors.GetWarriorElementData(universe, of, warrior).WarriorsMarketData.UnlockCost;
    };
    return GetStep(unlockCost(culture), unlockCost(next));
}

void MendWarrior(WarriorResourceData& record, const BattlefieldWarriorsDataContainer& warriors, RecordRepairs& repairs)
{
    const auto [culture, warrior, figures] = record.BattlefieldWarriorData;
    const std::string name = fmt::format("the {} {}", culture, warrior);
    repairs.Clamp(record.UpgradingStageData.UpgradingStage, 0, UpgradingStageData::UpgradingMaxStagesCount,
                  fmt::format("the stage of {}", name));
    if (float& cost = record.UpgradingStageData.UpgradingStageCost; !(std::isfinite(cost) && cost >= 0)) {
        const float authored = GetAuthoredStageCost(warriors, culture, warrior);
        repairs.Note(fmt::format("the price of a step of {}, {}, became {}", name, cost, authored));
        cost = authored;
    }
    if (!figures.IsSound()) {
        repairs.Note(fmt::format("the figures of {}, which cannot fight, became those of the table", name));
        record.BattlefieldWarriorData.WarriorElementData =
            warriors.GetWarriorElementData(BattleTypeUtil::GetCultureUniverse(culture), culture, warrior);
    }
}

/// The fault of a squad member, or an empty text.
std::string FindMemberFault(const WarriorUnitData& member, const BattleResourcesDataSaveFormat& saved)
{
    const bool isUnlocked = std::ranges::any_of(saved.WarriorResourcesData, [&](const WarriorResourceData& record) {
        return record.WarriorType() == member.WarriorType && record.CultureType() == member.CultureType;
    });
    if (!member.IsAllie || !isUnlocked)
        return fmt::format("the squad's {} {}, which the player has not unlocked", member.CultureType,
                           member.WarriorType);
    if (!BattleTypeUtil::IsUniverseCulture(member.UniverseType, member.CultureType))
        return fmt::format("the squad's {} {}, whose culture is not of {}", member.CultureType, member.WarriorType,
                           member.UniverseType);
    return {};
}

// An empty squad is left for SetDefaultData, which chooses the first Swordsman again.
void Validate(BattleResourcesDataSaveFormat& saved, const std::function<CultureStart()>& getStart,
              const BattlefieldWarriorsDataContainer& warriors, RecordRepairs& repairs)
{
    MendPair(saved.EnergyPerSecondData, getStart, &CultureStart::EnergyPerSecond, "energy rate", repairs);
    MendPair(saved.CastleHealthData, getStart, &CultureStart::CastleHealth, "castle health", repairs);
    if (saved.EnergyLimitation <= 0) {
        const int limit = getStart().EnergyLimitation;
        repairs.Note(fmt::format("the energy limit {} became {}", saved.EnergyLimitation, limit));
        saved.EnergyLimitation = limit;
    }
    for (WarriorResourceData& record : saved.WarriorResourcesData)
        MendWarrior(record, warriors, repairs);
    repairs.DropEach(saved.SelectedWarriors,
                     [&](const WarriorUnitData& member) { return FindMemberFault(member, saved); });
}

auto MakeValidator(const IPlayerBattleManager& player, const BattlefieldWarriorsDataContainer& warriors,
                   const CultureUpgradeDataContainer& cultures)
{
    return [&player, &warriors, &cultures](BattleResourcesDataSaveFormat& saved, RecordRepairs& repairs) {
        Validate(
            saved, [&] { return GetEntryFigures(player, warriors, cultures); }, warriors, repairs);
    };
}

} // namespace

BattleResourcesDataManager::BattleResourcesDataManager(IDataManager& dataManager,
                                                       const IPlayerBattleManager& playerBattleManager,
                                                       const BattlefieldWarriorsDataContainer& warriorsData,
                                                       const CultureUpgradeDataContainer& cultureUpgradeData)
    : BaseDataManager(dataManager, "BattleResourcesDataManager",
                      MakeValidator(playerBattleManager, warriorsData, cultureUpgradeData)),
      _playerBattleManager(playerBattleManager), _warriorsData(warriorsData), _cultureUpgradeData(cultureUpgradeData)
{
}

float BattleResourcesDataManager::GetHealthUpgradeValue(IWarriorElementData& currentData,
                                                        IWarriorElementData& nextData) const
{
    return GetStep(currentData.AttributesData.Health, nextData.AttributesData.Health);
}

float BattleResourcesDataManager::GetDefenceUpgradeValue(IWarriorElementData& currentData,
                                                         IWarriorElementData& nextData) const
{
    return GetStep(currentData.AttributesData.Defence, nextData.AttributesData.Defence);
}

float BattleResourcesDataManager::GetAttackDamageUpgradeValue(IWarriorElementData& currentData,
                                                              IWarriorElementData& nextData) const
{
    return GetStep(currentData.AttributesData.AttackDamage, nextData.AttributesData.AttackDamage);
}

float BattleResourcesDataManager::GetUpgradingCost(WarriorType warriorType, CultureType cultureType) const
{
    const auto [current, next] = _playerBattleManager.GetSequentialData(warriorType, cultureType);
    return GetStep(current.WarriorsMarketData.UnlockCost, next.WarriorsMarketData.UnlockCost);
}

float BattleResourcesDataManager::GetUpgradingDiff(float currentValue, float nextValue)
{
    return currentValue == nextValue ? StepShare * currentValue : currentValue - nextValue;
}

void BattleResourcesDataManager::RemoveSelectedType(CultureType cultureType, WarriorType warriorType)
{
    std::vector<WarriorUnitData>& squad = LocalData().SelectedWarriors;
    const auto member = std::ranges::find_if(
        squad, [&](const auto& unit) { return unit.CultureType == cultureType && unit.WarriorType == warriorType; });
    if (member == squad.end() || squad.size() == 1)
        return;
    squad.erase(member);
    SaveData();
}

void BattleResourcesDataManager::AddSelectedType(UniverseType universeType, CultureType cultureType,
                                                 WarriorType warriorType)
{
    if (Data().IsSelected(warriorType, cultureType))
        return;
    LocalData().SelectedWarriors.push_back({universeType, cultureType, warriorType, true});
    SaveData();
}

void BattleResourcesDataManager::SetDefaultData()
{
    const UniverseType universe = _playerBattleManager.CurrentUniverse();
    const CultureType culture = FirstCulture(universe);
    if (Data().GetWarriorData(WarriorType::Swordsman, culture) && !Data().SelectedWarriors.empty())
        return;
    AddPlayerWarriorData(universe, culture, WarriorType::Swordsman);
    AddSelectedType(universe, culture, WarriorType::Swordsman);
}

void BattleResourcesDataManager::AddPlayerWarriorData(UniverseType universeType, CultureType cultureType,
                                                      WarriorType warriorType)
{
    const WarriorElementData figures = _warriorsData.GetWarriorElementData(universeType, cultureType, warriorType);
    if (Data().GetWarriorData(warriorType, cultureType))
        return;
    LocalData().WarriorResourcesData.push_back(
        {{cultureType, warriorType, figures}, {.UpgradingStageCost = GetUpgradingCost(warriorType, cultureType)}});
    _onNewWarriorUnlocked.Invoke({universeType, cultureType, warriorType, true});
    SaveData();
}

void BattleResourcesDataManager::UpgradeWarrior(WarriorType warriorType, CultureType cultureType)
{
    WarriorResourceData* const record = LocalData().GetWarriorData(warriorType, cultureType);
    if (!record) {
        Log::Error("BattleResourcesDataManager {} => {} {} doesn't exist", "UpgradeWarrior", cultureType, warriorType);
        return;
    }

    const auto [current, next] = _playerBattleManager.GetSequentialData(warriorType, cultureType);
    record->BattlefieldWarriorData.WarriorElementData.AttributesData.Upgrade(
        GetHealthUpgradeValue(current, next), GetDefenceUpgradeValue(current, next),
        GetAttackDamageUpgradeValue(current, next));
    record->UpgradingStageData.UpgradeStage();

    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(cultureType);
    if (record->UpgradingStageData.IsMaxUpgraded() && cultureType == FirstCulture(universe)) {
        const WarriorType nextType = BattleTypeUtil::GetNextWarriorType(warriorType);
        if (nextType != warriorType)
            AddPlayerWarriorData(universe, cultureType, nextType);
    }
    _onWarriorUpgraded.Invoke();
    SaveData();
}

void BattleResourcesDataManager::UpgradeStage(WarriorType warriorType, CultureType cultureType)
{
    if (WarriorResourceData* const record = LocalData().GetWarriorData(warriorType, cultureType)) {
        record->UpgradingStageData.UpgradeStage();
        SaveData();
    }
}

void BattleResourcesDataManager::UpdateEnergyPerSecond(float point, float newCost)
{
    const double sum = Data().EnergyPerSecondData.Value + point;
    const auto rate = static_cast<float>(std::nearbyint(sum * 100) / 100);
    LocalData().EnergyPerSecondData = {std::min(rate, BattleResourcesData::MaxEnergyPerSecond), newCost};
    SaveData();
}

void BattleResourcesDataManager::UpdateCastleHealth(float point, float newCost)
{
    LocalData().CastleHealthData = {Data().CastleHealthData.Value + point, newCost};
    SaveData();
}

void BattleResourcesDataManager::CheckOnUniverseTravel()
{
    LocalData().SelectedWarriors.clear();
    SetDefaultData();
}

void BattleResourcesDataManager::CheckOnCultureUpgradeEnergyData()
{
    const CultureStart start = GetCultureStart(_playerBattleManager, _warriorsData, _cultureUpgradeData);
    BattleResourcesData& data = LocalData();
    data.EnergyLimitation = start.EnergyLimitation;
    data.EnergyPerSecondData = start.EnergyPerSecond;
    data.CastleHealthData = start.CastleHealth;
    SaveData();
}

CultureType BattleResourcesDataManager::FirstCulture(UniverseType universeType)
{
    return BattleTypeUtil::GetUniverseCultureTypes(universeType).front();
}

} // namespace zembrolt
