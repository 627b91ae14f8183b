/*
 * Runs the HUD's sections and menu buttons: it decides which section shows, which buttons are
 * available and which carry a notification dot. Init copies the services, sets up panels and
 * buttons, brings the view up to date once and then subscribes. From then on, game events call
 * refresh methods that take no arguments and read the current state from the managers, so one
 * method can serve several events. Taps run the other way, through callbacks, to the managers'
 * popups or to the battle start event.
 */
#include "hud/SectionPanelsController.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/fields/WorldMapManager.h"
#include "battle/progress/UserProgressManager.h"
#include "battle/resources/BattleResourcesManager.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/IPlayerBoostManager.h"
#include "meta/chests/IRewardResourcesManager.h"
#include "meta/shop/IShopManager.h"
#include "ui/tutorials/ITutorialManager.h"
#include "ui/tutorials/TutorialDataManager.h"

#include <algorithm>

namespace zembrolt {
namespace {

// Returns the live value itself, so it serves both for reading the balance and for subscribing to
// it.
IUpdatingValue<Currency>& CoinBalance(const ICurrenciesManager& currenciesManager)
{
    return currenciesManager.CurrenciesDataManager().Data().GetCurrencyDataItem(CurrencyType::SoftCurrency).Currency();
}

} // namespace

ZEMBROLT_COMPONENT(SectionPanelsController);

void SectionPanelsController::Init(const HudServices& services)
{
    // Comes first, because the steps below read the services from here. It is built in place,
    // since a struct of references cannot be assigned.
    _services.emplace(services);
    InitSections();
    InitMenuButtons();
    // Needs InitSections to have run, because the buttons consult their unlocked flag. The battle
    // section is the one shown at the start.
    CheckPanelItems(SectionPanelType::Battle);
    CheckUniverseInfoDot();
    CheckChestsDot();
    SetButtonsState();
    // Comes last, so that a refresh finds the panels and buttons already set up.
    Subscribe();
}

void SectionPanelsController::Dispose()
{
    _battlePanel->Dispose();
    _subscriptions.Clear();
}

void SectionPanelsController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _worldPanel = Require<WorldPanel>("worldPanel");
    _battlePanel = Require<zembrolt::BattlePanel>("battlePanel");
    // Panels and buttons are matched by index in InitSections, so both lists must keep the same
    // order: World at 0, Battle at 1.
    _sectionPanelItems = {_worldPanel, _battlePanel};
    _sectionPanelButtons = {Require<SectionPanelButton>("worldSectionButton"),
                            Require<SectionPanelButton>("battleSectionButton")};
    _resourcesButton = Require<SimpleButton>("resourcesButton");
    _playerBoostButton = Require<SimpleButton>("playerBoostButton");
    _universeInfoButton = Require<SimpleButton>("universeInfoButton");
    _shopButton = Require<SimpleButton>("shopButton");
    _chestsButton = Require<SimpleButton>("chestsButton");
}

void SectionPanelsController::InitSections()
{
    // The event is raised at the moment of the tap, so listeners that join after Init are reached
    // too.
    const auto raiseBattleStart = Guard([this] { _battleStartAction.Invoke(); });
    _battlePanel->Init(*_services, raiseBattleStart, true);
    // Both panels must have their unlocked flag before the loop below copies it into the buttons.
    _worldPanel->Init(_services->WorldMapManager.IsMapAvailable());
    for (std::size_t i = 0; i < SectionPanelTypes.size(); ++i) {
        _sectionPanelButtons[i]->Init(_sectionPanelItems[i]->IsUnlocked(),
                                      Guard([this](SectionPanelType section) { CheckPanelItems(section); }));
    }
}

void SectionPanelsController::InitMenuButtons()
{
    ISoundManager& sounds = _services->SoundManager;
    _resourcesButton->Init(sounds, Guard([this] { _services->BattleResourcesManager.ShowBattleResourcesPopup(); }));
    _playerBoostButton->Init(sounds, Guard([this] { _services->PlayerBoostManager.ShowPlayerBoostPopup(); }));
    _universeInfoButton->Init(sounds, Guard([this] { _services->BattleResourcesManager.ShowUniverseInfoPopup(); }));
    _shopButton->Init(sounds, Guard([this] { _services->ShopManager.ShowShopPopup(ShopBlockType::DailyDeals); }));
    _chestsButton->Init(sounds, Guard([this] { _services->RewardResourcesManager.ShowChestsPopup(); }));
}

void SectionPanelsController::Subscribe()
{
    using Self = SectionPanelsController;

    const IPlayerBattleManager& battle = _services->PlayerBattleManager;
    Follow(battle.OnBattleStarted(), &Self::SetStartButtonState);
    Follow(battle.OnBattleCompleted(), &Self::SetStartButtonState);
    // Follows the value itself, so speed is reset and the speed controls are switched whenever the
    // ongoing state changes.
    Follow(battle.IsBattleOngoing(), &Self::SetNormalSpeed);

    // The dot depends on coins, warrior upgrades, the culture and the universe. A new condition in
    // CheckUniverseInfoDot needs its own event here, or the dot goes stale.
    Follow(CoinBalance(_services->CurrenciesManager), &Self::CheckUniverseInfoDot);
    Follow(_services->BattleResourcesManager.DataManager().OnWarriorUpgraded(), &Self::CheckUniverseInfoDot);
    Follow(battle.OnEvolved(), &Self::CheckUniverseInfoDot);
    Follow(battle.OnUniverseChanged(), &Self::CheckUniverseInfoDot);

    Follow(_services->PlayerBoostManager.IsBoosterSectionAvailable(), &Self::SetBoosterButtonState);
    Follow(_services->EnemyBattleManager.EnemyBattleDataManager().Data().WaveIndex(), &Self::SetButtonsState);
    // The level refreshes just the shop and chest buttons, while the wave and the tutorial flag
    // refresh the whole menu.
    Follow(_services->UserProgressManager.DataManager().Data().Level(), &Self::SetShopButtonsState);
    Follow(_services->TutorialsManager.TutorialDataManager().Data().IsSkipTutorialsPopupShown(),
           &Self::SetButtonsState);

    const IRewardResourcesDataManager& chests = _services->RewardResourcesManager.DataManager();
    Follow(chests.OnChestItemClaimed(), &Self::CheckChestsDot);
    Follow(chests.Data().HasUnclaimedChest.Value, &Self::CheckChestsDot);
    Follow(chests.Data().IsChestUnlockingInProcess, &Self::CheckChestsDot);
}

void SectionPanelsController::Follow(ISafeAction<>& event, void (SectionPanelsController::*refresh)())
{
    // The bound call holds a plain pointer to this object, so Dispose has to clear the
    // subscriptions before the object goes.
    _subscriptions.Add(event.Subscribe(std::bind_front(refresh, this)));
}

void SectionPanelsController::CheckPanelItems(SectionPanelType sectionPanelType)
{
    // Buttons and panels get the same selection but answer in opposite ways: choosing World shows
    // the world panel, hides the World button and brings up the Battle button.
    for (SectionPanelButton* const button : _sectionPanelButtons)
        button->SetState(sectionPanelType);
    for (SectionPanelBase* const panel : _sectionPanelItems)
        panel->SatState(panel->SectionPanelType() == sectionPanelType);
}

void SectionPanelsController::SetStartButtonState()
{
    // Inverted, because the panel expects true when the start button should show, that is, between
    // battles.
    _battlePanel->SetStartButtonState(!_services->PlayerBattleManager.IsBattleOngoing().Value());
}

void SectionPanelsController::SetNormalSpeed()
{
    _battlePanel->SetSpeedUpButtons(_services->PlayerBattleManager.IsBattleOngoing().Value());
}

void SectionPanelsController::SetButtonsState()
{
    _resourcesButton->SetActive(_services->BattleResourcesManager.IsResourcesPopupAvailable());
    _universeInfoButton->SetActive(_services->BattleResourcesManager.IsUniverseInfoPopupAvailable());
    SetBoosterButtonState();
    SetShopButtonsState();
}

void SectionPanelsController::SetBoosterButtonState()
{
    _playerBoostButton->SetActive(_services->PlayerBoostManager.IsBoosterSectionAvailable().Value());
}

void SectionPanelsController::SetShopButtonsState()
{
    // Chests share the shop's availability, so the two buttons come and go together.
    const bool isAvailable = _services->ShopManager.IsShopAvailable();
    _shopButton->SetActive(isAvailable);
    _chestsButton->SetActive(isAvailable);
}

void SectionPanelsController::CheckUniverseInfoDot()
{
    const IPlayerBattleManager& battle = _services->PlayerBattleManager;
    const int cost = _services->CultureUpgrades.GetData(battle.CurrentCulture()).CultureUpgradeCost;
    const bool canPay = CoinBalance(_services->CurrenciesManager).Value() >= cost;
    // In the last culture of a universe there is nothing left to evolve into, so only available
    // travel counts as a way on.
    const bool hasWayOn = !battle.IsUniverseLastCulture() || battle.IsUniverseTravelAvailable();
    // The dot needs three things together. With a cost of 500, a balance of 500 is enough, but one
    // warrior short of its upgrade still keeps the dot off.
    _universeInfoButton->NotificationIcon().SetNotificationState(
        canPay && hasWayOn && _services->BattleResourcesManager.IsAllWarriorsUpgraded());
}

void SectionPanelsController::CheckChestsDot()
{
    IRewardResourcesData& data = _services->RewardResourcesManager.DataManager().Data();
    // An entry can exist with a count of 0, so the counts are tested rather than the size of the
    // list. An empty list gives false.
    const bool hasChest = std::ranges::any_of(data.ChestItems, [](const auto& item) { return item.Value.Value() > 0; });
    const bool canUnlock = hasChest && !data.IsChestUnlockingInProcess.Value();
    // While a chest is being unlocked, others in stock do not light the dot. An unclaimed chest
    // lights it in either case.
    _chestsButton->NotificationIcon().SetNotificationState(canUnlock || data.HasUnclaimedChest.Value.Value());
}

} // namespace zembrolt
