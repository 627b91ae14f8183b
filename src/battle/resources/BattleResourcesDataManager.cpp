/*
 * Changes the army in memory and saves it, with prices and gains taken from the authored figures
 * of a culture and of the next. Unlocking gives a warrior his own copy of his figures, upgrades
 * add to that copy, and enough of them in a universe's first culture unlock the next type. Travel
 * empties the squad and refills it through the default setup, while a culture upgrade resets the
 * energy and castle figures.
 */
#include "battle/resources/BattleResourcesDataManager.h"

#include "battle/resources/BattleResourcesValidator.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"

namespace zembrolt {
namespace {

// The key of the saved record, shared by the constructor and ReadHeldCultures. Under another key,
// armies saved so far would not be found.
constexpr const char* ArmyRecord = "BattleResourcesDataManager";
constexpr float CostGrowthPerUniverse = 0.01f;
constexpr float CostIncrease = 2;

} // namespace

BattleResourcesDataManager::BattleResourcesDataManager(IDataManager& dataManager,
                                                       const IPlayerBattleManager& playerBattleManager,
                                                       const BattlefieldWarriorsDataContainer& warriorsData,
                                                       const CultureUpgradeDataContainer& cultureUpgradeData)
    : BaseDataManager(dataManager, ArmyRecord,
                      [&](BattleResourcesDataSaveFormat& saved, RecordRepairs& repairs) {
                          // The base is constructed before the reference members, so the check
                          // uses the constructor's arguments and not those members.
                          ValidateBattleResources(saved, repairs, playerBattleManager, warriorsData,
                                                  cultureUpgradeData);
                      }),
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
    // Someone outside the squad is ignored, and a lone member stays even when he is the one named,
    // as the saved squad must not become empty.
    if (member == squad.end() || squad.size() == 1)
        return;
    squad.erase(member);
    SaveData();
}

void BattleResourcesDataManager::AddSelectedType(UniverseType universeType, CultureType cultureType,
                                                 WarriorType warriorType)
{
    // Only a duplicate is refused. Keeping the squad within SquadCapacity is up to the caller, as
    // SetDefaultData does.
    if (Data().IsSelected(warriorType, cultureType))
        return;
    LocalData().SelectedWarriors.push_back({universeType, cultureType, warriorType, true});
    SaveData();
}

void BattleResourcesDataManager::SetDefaultData()
{
    const UniverseType universe = _playerBattleManager.CurrentUniverse();
    const CultureType culture = FirstCulture(universe);
    // Neither half is enough alone: after a travel the squad is empty even if the swordsman is
    // already held. The calls below skip whatever is there already.
    if (Data().GetWarriorData(WarriorType::Swordsman, culture) && !Data().SelectedWarriors.empty())
        return;
    AddPlayerWarriorData(universe, culture, WarriorType::Swordsman);
    // A squad that is full already, as where his record alone was lost, is left as it is.
    if (Data().SelectedWarriors.size() < BattleResourcesData::SquadCapacity)
        AddSelectedType(universe, culture, WarriorType::Swordsman);
}

void BattleResourcesDataManager::AddPlayerWarriorData(UniverseType universeType, CultureType cultureType,
                                                      WarriorType warriorType)
{
    const WarriorElementData figures = _warriorsData.GetWarriorElementData(universeType, cultureType, warriorType);
    if (Data().GetWarriorData(warriorType, cultureType))
        return;
    // The price of a step is set here, from the unlock costs of this culture and the next, and no
    // later step in this class changes it. The stage starts at 0.
    LocalData().WarriorResourcesData.push_back(
        {{cultureType, warriorType, figures}, {.UpgradingStageCost = GetUpgradingCost(warriorType, cultureType)}});
    // Subscribers run before the save, and can already find the new record.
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
    // The gains come from the authored figures and not from the warrior's raised ones, so steps
    // add up without compounding.
    record->BattlefieldWarriorData.WarriorElementData.AttributesData.Upgrade(
        GetHealthUpgradeValue(current, next), GetDefenceUpgradeValue(current, next),
        GetAttackDamageUpgradeValue(current, next));
    record->UpgradingStageData.UpgradeStage();

    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(cultureType);
    // The stage has been raised by now: the steps to 1 and 2 unlock nothing, and the step to 3
    // does. At stage 4 the test holds too, but AddPlayerWarriorData passes over a warrior who is
    // already held.
    if (record->UpgradingStageData.IsMaxUpgraded() && cultureType == FirstCulture(universe)) {
        const WarriorType nextType = BattleTypeUtil::GetNextWarriorType(warriorType);
        // A next type equal to this one means that there is nothing further to unlock.
        if (nextType != warriorType)
            AddPlayerWarriorData(universe, cultureType, nextType);
    }
    // If this step unlocked a type, the event for that has already run, so subscribers hear of the
    // new warrior before the upgrade.
    _onWarriorUpgraded.Invoke();
    SaveData();
}

void BattleResourcesDataManager::UpgradeStage(WarriorType warriorType, CultureType cultureType)
{
    // A locked warrior is passed over without a log entry, unlike in UpgradeWarrior. The stage
    // stops at 4.
    if (WarriorResourceData* const record = LocalData().GetWarriorData(warriorType, cultureType)) {
        record->UpgradingStageData.UpgradeStage();
        SaveData();
    }
}

std::vector<CultureType> BattleResourcesDataManager::ReadHeldCultures(const IDataManager& store)
{
    std::vector<CultureType> cultures;
    // A FormatError can be swallowed because nothing has been added to the list when reading
    // fails, so an unreadable record yields no cultures.
    try {
        JsonSalvage unread;
        const auto army =
            FromJsonKeepingWhatReads<BattleResourcesDataSaveFormat>(store.GetDataValue(ArmyRecord), ArmyRecord, unread);
        for (const WarriorResourceData& warrior : army.WarriorResourcesData)
            cultures.push_back(warrior.CultureType());
    } catch (const FormatError&) {
    }
    return cultures;
}

float BattleResourcesDataManager::GetNewUpgradingCost(float previousCost, UniverseType universeType)
{
    const auto universeIndex = static_cast<float>(universeType);
    // The fraction is dropped before the growth, so it does not build up over the steps. At
    // universe index 2, a cost of 10.7 gives 10 * 1.02 + 2 = 12.2, and the next is 12 * 1.02 + 2 =
    // 14.24.
    return std::trunc(previousCost) * (1 + CostGrowthPerUniverse * universeIndex) + CostIncrease;
}

void BattleResourcesDataManager::UpdateEnergyPerSecond(float point, float newCost)
{
    // Value and price are replaced together, so the save holds a matching pair. The caller works
    // out newCost, the price of the step after this one.
    LocalData().EnergyPerSecondData = {RaiseRate(Data().EnergyPerSecondData.Value, point), newCost};
    SaveData();
}

void BattleResourcesDataManager::UpdateCastleHealth(float point, float newCost)
{
    LocalData().CastleHealthData = {Data().CastleHealthData.Value + point, newCost};
    SaveData();
}

void BattleResourcesDataManager::CheckOnUniverseTravel()
{
    // Without the clearing, SetDefaultData would return early for a player who holds the
    // swordsman. It also does the saving, since an empty squad makes it add him. The player's
    // universe must already be the new one.
    LocalData().SelectedWarriors.clear();
    SetDefaultData();
}

void BattleResourcesDataManager::CheckOnCultureUpgradeEnergyData()
{
    // Reads the player's present universe and culture, so it has to run after the change of
    // culture.
    const CultureStart start =
        GetCultureStart(_playerBattleManager.CurrentUniverse(), _playerBattleManager.CurrentCulture(), _warriorsData,
                        _cultureUpgradeData);
    BattleResourcesData& data = LocalData();
    data.EnergyLimitation = start.EnergyLimitation;
    data.EnergyPerSecondData = start.EnergyPerSecond;
    data.CastleHealthData = start.CastleHealth;
    SaveData();
}

CultureType BattleResourcesDataManager::FirstCulture(UniverseType universeType)
{
    // Relies on a universe listing at least one culture, as front() of an empty list is undefined.
    return BattleTypeUtil::GetUniverseCultureTypes(universeType).front();
}

} // namespace zembrolt
