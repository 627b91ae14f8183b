/*
 * Connects the HUD's widgets to the game's managers, answers where each kind of reward lands and
 * how that spot pulses, and moves the side panels out of the way during a battle. Load finds the
 * child components and records where the panels rest; Init then hands out the services and
 * subscribes to battle and connection events. The reward factory gets its two lookups as
 * callbacks, and both rest on FindTarget. Dispose undoes Init and can be called repeatedly.
 */
#include "hud/HudManager.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/progress/LevelUpPanel.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "core/commands/Commands.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "hud/HudWidgets.h"
#include "hud/settings/ISupportManager.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"
#include "shell/online/IInternetConnectionManager.h"

namespace zembrolt {
namespace {

// Measured in the panels' anchored coordinates, along each panel's outward direction.
constexpr float SlideDistance = 300;
constexpr float SlideDuration = 0.35f;
constexpr float CoverFadeDuration = 1;
/// For the swelling, and again for the shrinking.
constexpr float PulseDuration = 0.3f;

// Each kind listed here must have a node in FindTarget, because GetScalingAnimationCommand
// dereferences the result without a check.
bool HasPulse(CollectableItemType itemType)
{
    using enum CollectableItemType;
    return itemType == Coin || itemType == Diamond || itemType == BoosterCard || itemType == Chests;
}

} // namespace

ZEMBROLT_COMPONENT(HudManager);

void HudManager::Init(const HudServices& services)
{
    _sectionPanelsController->Init(services);
    InitWidgets(services);
    // Both callbacks are bound to this object, so it must outlive their use by the factory. The
    // data is set before the level-up panel receives the same factory.
    _collectableFactory->SetData(services.ElementVisuals, services.BoosterAssets,
                                 std::bind_front(&HudManager::GetRewardFlyingTransform, this),
                                 std::bind_front(&HudManager::GetScalingAnimationCommand, this));
    _levelUpPanel->Init(services.SoundManager, services.CurrenciesManager, services.UserProgressManager,
                        *_collectableFactory, services.PopupManager);
    _connectionLostIconObject->SetActive(false);
    Subscribe(services);
    _isInitialized = true;
}

void HudManager::Dispose()
{
    if (!_isInitialized)
        return;
    // Goes first, so that battle and connection events no longer reach this object while its
    // widgets are disposed.
    _subscriptions.Clear();
    _sectionPanelsController->Dispose();
    _userProgressContainer->Dispose();
    _enemyWaveVisualContainer->Dispose();
    _levelUpPanel->Dispose();
    _premiumIcon->Dispose();
    _isInitialized = false;
}

CollectableTarget HudManager::GetRewardFlyingTransform(CollectableItemType itemType) const
{
    Node* const target = FindTarget(itemType);
    // The position is read at the time of the call. A kind without a node yields an empty target,
    // so callers must be ready for one.
    return target ? CollectableTarget{target, target->WorldPosition()} : CollectableTarget{};
}

CommandPtr HudManager::GetScalingAnimationCommand(CollectableItemType unitType, float targetMultiplier) const
{
    if (!HasPulse(unitType))
        return Do();
    Node& icon = *FindTarget(unitType);
    // Grows from the current scale, so pulses that overlap build on each other and need the cap.
    // With a multiplier of 1.2 and a cap of 1.5, an icon caught at 1.3 would reach 1.56 and is
    // held at 1.5. The second tween goes back to 1 rather than to the starting scale, so an icon
    // caught in mid-pulse still ends at its normal size.
    const Vec2 swollen = glm::min(icon.Scale() * targetMultiplier, _maxPulseScale);
    return Animate(
        Tween::Sequence().Append(TweenScale(icon, swollen, PulseDuration)).Append(TweenScale(icon, 1, PulseDuration)),
        "GetScalingAnimationCommand");
}

void HudManager::Load(const JsonValue& properties)
{
    properties.AllowOnly({"maxPulseScale"});
    _maxPulseScale = properties.Get<float>("maxPulseScale");

    _blockerItem = Require<CustomBlockerItem>("blockerItem");
    _sectionPanelsController = Require<zembrolt::SectionPanelsController>("sectionPanels");
    _softCurrencyButton = Require<DefaultCurrencyButton>("softCurrencyButton");
    _hardCurrencyButton = Require<DefaultCurrencyButton>("hardCurrencyButton");
    _invasionTicketsItem = Require<InvasionTicketsItem>("invasionTicketsItem");
    _userProgressContainer = Require<UserProgressContainer>("userProgressContainer");
    _enemyWaveVisualContainer = Require<EnemyWaveVisualContainer>("enemyWaveVisualContainer");
    _premiumIcon = Require<PremiumIcon>("premiumIcon");
    _collectableFactory = Require<zembrolt::CollectableAnimationUiFactory>("collectables");
    _battlefieldCoverImage = Require<CanvasGroup>("battlefieldCoverImage");
    _settingsButton = Require<Button>("settingsButton");
    _loadingBgContainer = Require("loadingBgContainer");
    _levelUpPanel = Require<LevelUpPanel>("levelUpPanel");
    _connectionLostIconObject = Require("connectionLostIconObject");

    // Reads the resting position while the panel is still in place. Doing this after a slide would
    // make the shifted spot the new home.
    const auto sidePanel = [this](std::string_view name, Vec2 outward) {
        CanvasGroup* const group = Require<CanvasGroup>(name);
        return SidePanel{group, outward, group->GetNode().AnchoredPosition()};
    };
    _sidePanels = {sidePanel("bottomPanel", {0, -1}), sidePanel("leftPanel", {-1, 0}), sidePanel("rightPanel", {1, 0})};
}

void HudManager::InitWidgets(const HudServices& services)
{
    const ICurrenciesDataManager& balances = services.CurrenciesManager.CurrenciesDataManager();
    _softCurrencyButton->Init(balances, CurrencyType::SoftCurrency);
    _hardCurrencyButton->Init(balances, CurrencyType::HardCurrency);
    _userProgressContainer->Init(services.UserProgressManager);
    _enemyWaveVisualContainer->Init(services.EnemyBattleManager);
    _invasionTicketsItem->Init(services.RewardResourcesManager);
    _premiumIcon->Init(services.SoundManager, services.BattleProcessManager);
    // Captures the support manager itself, not the services struct, so the handler does not depend
    // on how long that struct lives.
    _settingsButton->SetOnClick(*this, [&support = services.SupportManager] { support.ShowSettingsPopup(); });
}

void HudManager::Subscribe(const HudServices& services)
{
    const IPlayerBattleManager& battle = services.PlayerBattleManager;
    // Start and completion share this handler. It asks for the current state instead of inferring
    // it from the event that fired.
    const auto onBattleStateChanged = [this, &battle] { OnBattleStateChanged(battle.IsBattleOngoing().Value()); };
    _subscriptions.Add(battle.OnBattleStarted().Subscribe(onBattleStateChanged));
    _subscriptions.Add(battle.OnBattleCompleted().Subscribe(onBattleStateChanged));
    _subscriptions.Add(services.InternetConnectionManager.OnFirstCheckFailedReach().Subscribe(
        [this](bool isLost) { _connectionLostIconObject->SetActive(isLost); }));
}

// The nodes belong to the widgets, and callers just borrow them. Double speed time and premium
// share one landing place, the premium icon.
Node* HudManager::FindTarget(CollectableItemType itemType) const
{
    switch (itemType) {
    case CollectableItemType::Coin:
        return &_softCurrencyButton->TargetIcon();
    case CollectableItemType::Diamond:
        return &_hardCurrencyButton->TargetIcon();
    case CollectableItemType::BoosterCard:
        return &_sectionPanelsController->PlayerBoostButton().InnerButton().GetNode();
    case CollectableItemType::Chests:
        return &_sectionPanelsController->ChestsButton().InnerButton().GetNode();
    case CollectableItemType::InvasionTicket:
        return &_invasionTicketsItem->TargetIcon();
    case CollectableItemType::GameSpeed2x:
    case CollectableItemType::Premium:
        return &_premiumIcon->GetNode();
    default:
        return nullptr;
    }
}

void HudManager::OnBattleStateChanged(bool isInBattle)
{
    for (SidePanel& panel : _sidePanels) {
        // Deaf from the first moment of the slide, or an era could change under living units.
        panel.Group->SetInteractable(!isInBattle);
        panel.Group->SetBlocksRaycasts(!isInBattle);
        // Computed from the resting position, not from where the panel is now, so a slide that is
        // cut short adds no drift. A left panel resting at x = 40 goes to 40 - 300 = -260 for a
        // battle and returns to exactly 40.
        const Vec2 position = panel.StartingPosition + panel.Outward * (isInBattle ? SlideDistance : 0);
        panel.Move =
            TweenAnchoredPosition(panel.Group->GetNode(), position, SlideDuration).SetEase(Ease::OutCubic).Play();
    }
    // The cover fades out for a battle and back in afterwards. It takes 1 second, so it is still
    // fading when the panels have finished their 0.35 second slide.
    _coverFade = TweenAlpha(*_battlefieldCoverImage, isInBattle ? 0 : 1, CoverFadeDuration).Play();
}

} // namespace zembrolt
