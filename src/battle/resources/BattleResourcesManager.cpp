/*
 * Takes coins for upgrades of the energy rate, the castle and the warriors, and takes energy from
 * the battle's count. Each upgrade reads its price from the data manager's records, charges it
 * through TryPay and only then has the data manager change them. The constructor sets the default
 * data and subscribes to the player's changes of culture and universe, which lead to the data
 * manager's own checks. Whether a popup is open to the player depends on battles won or on a
 * finished tutorial step.
 */
#include "battle/resources/BattleResourcesManager.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "ui/sound/ISoundManager.h"
#include "ui/tutorials/ITutorialManager.h"

namespace zembrolt {
namespace {

constexpr int WinsForResourcesPopup = 1;
constexpr int WinsForUniverseInfoPopup = 3;

} // namespace

BattleResourcesManager::BattleResourcesManager(
    IDataManager& dataManager, ISoundManager& soundManager, IPopupManager& popupManager,
    CurrenciesManager& currenciesManager, IPlayerBattleManager& playerBattleManager,
    IEnemyBattleManager& enemyBattleManager, const BattlefieldWarriorsDataContainer& warriorsData,
    const WarriorsVisualDataContainer& warriorsVisualData, const CultureUpgradeDataContainer& cultureUpgradeData,
    ITutorialManager& tutorialManager,
    IUpdatingValue<Handle<TutorialStepBaseController>>& currentTutorialStepController)
    : _soundManager(soundManager), _popupManager(popupManager), _currenciesManager(currenciesManager),
      _playerBattleManager(playerBattleManager), _enemyBattleManager(enemyBattleManager), _warriorsData(warriorsData),
      _warriorsVisualData(warriorsVisualData), _cultureUpgradeData(cultureUpgradeData),
      _tutorialManager(tutorialManager), _currentTutorialStepController(currentTutorialStepController),
      _dataManager(dataManager, playerBattleManager, warriorsData, cultureUpgradeData)
{
    // The data must be filled before the subscriptions below, whose handlers work on it.
    _dataManager.SetDefaultData();
    // The handlers capture this, so none may run once the manager is gone; Dispose drops them.
    _subscriptions.Add(playerBattleManager.OnUniverseChanged().Subscribe([this] {
        _dataManager.CheckOnUniverseTravel();
        OnCultureChanged();
    }));
    _subscriptions.Add(playerBattleManager.OnEvolved().Subscribe([this] { OnCultureChanged(); }));
}

bool BattleResourcesManager::TryDecreaseEnergy(int count)
{
    // With 5 energy a count of 5 leaves 0, while a count of 6 is refused and leaves the 5
    // untouched.
    if (!HasEnergy() || _energyCount.Value() < count)
        return false;
    _energyCount.SetValue(_energyCount.Value() - count);
    return true;
}

bool BattleResourcesManager::IsResourcesPopupAvailable() const
{
    // Either condition is enough, so a finished tutorial step keeps the popup available even at a
    // wave index of 0.
    return BattlesWon() >= WinsForResourcesPopup ||
           _tutorialManager.IsStepComplete(TutorialsStepName::OpenResourcesPopup);
}

bool BattleResourcesManager::IsUniverseInfoPopupAvailable() const
{
    return BattlesWon() >= WinsForUniverseInfoPopup ||
           _tutorialManager.IsStepComplete(TutorialsStepName::OpenUniverseInfoPopup);
}

bool BattleResourcesManager::IsAllWarriorsUpgraded() const
{
    return std::ranges::all_of(BattleTypeUtil::WarriorTypes, [this](WarriorType warriorType) {
        // A warrior not yet unlocked has no record, which counts as not upgraded.
        const auto* record = _dataManager.Data().GetWarriorData(warriorType, _playerBattleManager.CurrentCulture());
        return record && record->UpgradingStageData.IsMaxUpgraded();
    });
}

float BattleResourcesManager::UpgradedWarriorsRatio(CultureType cultureType) const
{
    int stages = 0;
    for (const WarriorResourceData& record : _dataManager.Data().WarriorResourcesData) {
        if (record.CultureType() == cultureType)
            stages += record.UpgradingStageData.UpgradingStage;
    }
    // The cast keeps this from being an integer division. With three stages to a warrior, stages
    // 3, 2 and 1 give 6 / 9, about 0.67; a warrior without a record adds nothing.
    return static_cast<float>(stages) / (BattleTypeUtil::WarriorTypes.size() * UpgradingStageData::MaxUpgradedStage);
}

void BattleResourcesManager::UpdateEnergyPerSecond()
{
    const float cost = _dataManager.Data().EnergyPerSecondData.NextCost;
    const UpgradePointData& step = _cultureUpgradeData.GetEnergyUpgradeData(_playerBattleManager.CurrentCulture());
    // Once TryPay returns true the coins are spent, so the upgrade has to follow. The next price
    // grows from the one just paid.
    if (TryPay(cost))
        _dataManager.UpdateEnergyPerSecond(step.UpgradePoint, GetNewUpgradingCost(cost));
}

void BattleResourcesManager::UpdateCastleHealth()
{
    const float cost = _dataManager.Data().CastleHealthData.NextCost;
    const UpgradePointData& step = _cultureUpgradeData.GetCastleUpgradeData(_playerBattleManager.CurrentCulture());
    if (TryPay(cost))
        _dataManager.UpdateCastleHealth(step.UpgradePoint, GetNewUpgradingCost(cost));
}

void BattleResourcesManager::SetWarriorNextLevel(WarriorType warriorType, CultureType cultureType)
{
    IWarriorResourceData* const record = _dataManager.Data().GetWarriorData(warriorType, cultureType);
    if (!record) {
        Log::Error("BattleResourcesManager {} {} {} data in WarriorResourcesData doesn't exist", "SetWarriorNextLevel",
                   cultureType, warriorType);
        return;
    }
    IUpgradingStageData& stage = record->UpgradingStageData;
    // The level is tested first, so that a warrior with no step left is never charged.
    if (stage.IsMaxLevel() || !TryPay(stage.UpgradingStageCost))
        return;

    const UniverseType universe = BattleTypeUtil::GetCultureUniverse(cultureType);
    // All ordinary steps are taken, so this payment buys the level-up: the old record moves past
    // its last stage and the same warrior joins the next culture.
    if (stage.IsMaxUpgraded()) {
        const CultureType nextCulture = BattleTypeUtil::GetNextCultureType(universe, cultureType);
        _dataManager.UpgradeStage(warriorType, cultureType);
        _dataManager.AddPlayerWarriorData(universe, nextCulture, warriorType);
        _soundManager.PlaySfx(SfxText::UnitLevelUp);
        return;
    }

    _dataManager.UpgradeWarrior(warriorType, cultureType);
    // A warrior of the last culture has nothing to level up into. One of an earlier culture still needs that step.
    if (stage.IsMaxUpgraded() && _playerBattleManager.IsUniverseLastCulture() &&
        cultureType == _playerBattleManager.CurrentCulture())
        _dataManager.UpgradeStage(warriorType, cultureType);
}

bool BattleResourcesManager::TryPay(float coins)
{
    return _currenciesManager.TryGetCurrency(CurrencyType::SoftCurrency, coins);
}

float BattleResourcesManager::GetNewUpgradingCost(float previousCost) const
{
    // The growth follows the universe that the player is in now. Warriors don't use it here, as
    // their price is stored with their stage.
    return BattleResourcesDataManager::GetNewUpgradingCost(previousCost, _playerBattleManager.CurrentUniverse());
}

int BattleResourcesManager::BattlesWon() const
{
    // The wave index serves as the number of wins: 1 opens the resources popup, 3 the universe
    // info popup as well.
    return _enemyBattleManager.EnemyBattleDataManager().Data().WaveIndex().Value();
}

} // namespace zembrolt
