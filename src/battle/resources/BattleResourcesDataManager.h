#pragma once

#include "battle/resources/BattleResourcesData.h"
#include "core/save/BaseDataManager.h"

namespace zembrolt {

class CultureUpgradeDataContainer;
class IPlayerBattleManager;
struct BattlefieldWarriorsDataContainer;

/// The unlocked warriors and the squad, with the changes that cost nothing.
class IBattleResourcesDataManager : public virtual IMainDataManager<BattleResourcesData> {
public:
    /// After a step that strengthens a warrior, but not after a level-up.
    virtual ISafeAction<>& OnWarriorUpgraded() const = 0;
    virtual ISafeAction<WarriorUnitData>& OnNewWarriorUnlocked() const = 0;

    // What one step adds, given the authored figures of a culture and of the next.

    virtual float GetHealthUpgradeValue(IWarriorElementData& currentData, IWarriorElementData& nextData) const = 0;
    virtual float GetDefenceUpgradeValue(IWarriorElementData& currentData, IWarriorElementData& nextData) const = 0;
    virtual float GetAttackDamageUpgradeValue(IWarriorElementData& currentData,
                                              IWarriorElementData& nextData) const = 0;

    /// The squad's last member stays.
    virtual void RemoveSelectedType(CultureType cultureType, WarriorType warriorType) = 0;
    /// Nobody is in the squad twice.
    virtual void AddSelectedType(UniverseType universeType, CultureType cultureType, WarriorType warriorType) = 0;
};

/// Makes every change to the battle resources and saves it. Payment is BattleResourcesManager's business.
class BattleResourcesDataManager final : public BaseDataManager<BattleResourcesData, BattleResourcesDataSaveFormat>,
                                         public IBattleResourcesDataManager {
public:
    BattleResourcesDataManager(IDataManager& dataManager, const IPlayerBattleManager& playerBattleManager,
                               const BattlefieldWarriorsDataContainer& warriorsData,
                               const CultureUpgradeDataContainer& cultureUpgradeData);

    ISafeAction<>& OnWarriorUpgraded() const override { return _onWarriorUpgraded; }
    ISafeAction<WarriorUnitData>& OnNewWarriorUnlocked() const override { return _onNewWarriorUnlocked; }

    float GetHealthUpgradeValue(IWarriorElementData& currentData, IWarriorElementData& nextData) const override;
    float GetDefenceUpgradeValue(IWarriorElementData& currentData, IWarriorElementData& nextData) const override;
    float GetAttackDamageUpgradeValue(IWarriorElementData& currentData, IWarriorElementData& nextData) const override;
    float GetUpgradingCost(WarriorType warriorType, CultureType cultureType) const;
    static float GetUpgradingDiff(float currentValue, float nextValue);
    /// The cultures of the warriors that the army's record in `store` holds, as far as it reads, each as often as it
    /// is held; none where it does not read.
    static std::vector<CultureType> ReadHeldCultures(const IDataManager& store);
    /// The price of the step after one that cost `previousCost`, which grows in later universes.
    static float GetNewUpgradingCost(float previousCost, UniverseType universeType);

    void RemoveSelectedType(CultureType cultureType, WarriorType warriorType) override;
    void AddSelectedType(UniverseType universeType, CultureType cultureType, WarriorType warriorType) override;

    /// Unlocks and selects the first swordsman of the player's universe, unless the player has him and a squad.
    void SetDefaultData();
    /// Unlocks a warrior, unless it is unlocked already.
    void AddPlayerWarriorData(UniverseType universeType, CultureType cultureType, WarriorType warriorType);
    /// One step that strengthens. In a universe's first culture, the third unlocks the next type of warrior.
    void UpgradeWarrior(WarriorType warriorType, CultureType cultureType);
    /// One stage further, with no change of figures and no event.
    void UpgradeStage(WarriorType warriorType, CultureType cultureType);
    void UpdateEnergyPerSecond(float point, float newCost);
    void UpdateCastleHealth(float point, float newCost);

    /// Leaves the old universe's squad behind.
    void CheckOnUniverseTravel();
    /// Replaces the energy and castle figures, paid steps and all, by those of the player's culture.
    void CheckOnCultureUpgradeEnergyData();

private:
    static CultureType FirstCulture(UniverseType universeType);

    const IPlayerBattleManager& _playerBattleManager;
    const BattlefieldWarriorsDataContainer& _warriorsData;
    const CultureUpgradeDataContainer& _cultureUpgradeData;
    SafeAction<> _onWarriorUpgraded;
    SafeAction<WarriorUnitData> _onNewWarriorUnlocked;
};

} // namespace zembrolt
