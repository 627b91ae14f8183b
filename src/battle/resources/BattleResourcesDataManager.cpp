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

void Validate(const BattleResourcesDataSaveFormat& saved)
{
    const BattleResourcesData data(saved);
    for (const UpgradableValue& figure : {data.EnergyPerSecondData, data.CastleHealthData})
        RecordMustHold(figure.Value > 0 && figure.NextCost >= 0, "a rate and a castle above 0, and no cost below");
    RecordMustHold(data.EnergyLimitation > 0, "an energy limit above 0");

    for (const WarriorResourceData& record : data.WarriorResourcesData) {
        const auto [cost, stage] = record.UpgradingStageData;
        RecordMustHold(stage >= 0 && stage <= UpgradingStageData::UpgradingMaxStagesCount, "stages that exist");
        RecordMustHold(std::isfinite(cost) && cost >= 0, "stage costs of 0 or more");
        RecordMustHold(record.BattlefieldWarriorData.WarriorElementData.IsSound(), "warriors that can fight");
    }

    RecordMustHold(!data.SelectedWarriors.empty(), "a squad");
    for (const WarriorUnitData& member : data.SelectedWarriors) {
        RecordMustHold(member.IsAllie && data.GetWarriorData(member.WarriorType, member.CultureType),
                       "a squad of the player's own unlocked warriors");
        RecordMustHold(BattleTypeUtil::IsUniverseCulture(member.UniverseType, member.CultureType),
                       "squad members whose cultures are of their universes");
    }
}

} // namespace

BattleResourcesDataManager::BattleResourcesDataManager(IDataManager& dataManager,
                                                       const IPlayerBattleManager& playerBattleManager,
                                                       const BattlefieldWarriorsDataContainer& warriorsData,
                                                       const CultureUpgradeDataContainer& cultureUpgradeData)
    : BaseDataManager(dataManager, "BattleResourcesDataManager", Validate), _playerBattleManager(playerBattleManager),
      _warriorsData(warriorsData), _cultureUpgradeData(cultureUpgradeData)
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
    const CultureType culture = _playerBattleManager.CurrentCulture();
    const CultureUpgradeData& row = _cultureUpgradeData.GetData(culture);
    const WarriorElementData guardian =
        _warriorsData.GetWarriorElementData(_playerBattleManager.CurrentUniverse(), culture, WarriorType::Guardian);

    BattleResourcesData& data = LocalData();
    data.EnergyLimitation = GuardiansInEnergyLimit * guardian.WarriorsMarketData.EnergyCost;
    data.EnergyPerSecondData = {StartingEnergySteps * row.EnergyUpgradeData.UpgradePoint,
                                row.EnergyUpgradeData.UpgradePointCost};
    data.CastleHealthData = {static_cast<float>(row.AlieCastleHealth), row.CastleUpgradeData.UpgradePointCost};
    SaveData();
}

CultureType BattleResourcesDataManager::FirstCulture(UniverseType universeType)
{
    return BattleTypeUtil::GetUniverseCultureTypes(universeType).front();
}

} // namespace zembrolt
