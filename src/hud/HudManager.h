#pragma once

#include "hud/HudServices.h"
#include "hud/SectionPanelsController.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/widgets/BlockerItem.h"

namespace zembrolt {

class CanvasGroup;
class DefaultCurrencyButton;
class EnemyWaveVisualContainer;
class InvasionTicketsItem;
class LevelUpPanel;
class PremiumIcon;
class UserProgressContainer;

/// The heads-up display of the battle screen, laid out in Hud/Hud. It wires its widgets to the game once, tells flying
/// rewards where to land, and clears its menus away while a battle runs. The game's one input blocker and the
/// background of the start-up live here too, and work before Init.
///
///     "maxPulseScale"   how far a shower of rewards can swell the icon that it lands on
class HudManager final : public Component {
public:
    void Init(const HudServices& services);
    /// Does nothing unless it is initialised.
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }

    CustomBlockerItem& Blocker() const { return *_blockerItem; }
    zembrolt::CollectableAnimationUiFactory& CollectableAnimationUiFactory() const { return *_collectableFactory; }
    zembrolt::SectionPanelsController& SectionPanelsController() const { return *_sectionPanelsController; }
    void SetLoadingBgState(bool state) { _loadingBgContainer->SetActive(state); }

    /// Where rewards of that kind land. None has no node.
    CollectableTarget GetRewardFlyingTransform(CollectableItemType itemType) const;
    /// The pulse with which that place greets one. Not every kind has a pulse.
    CommandPtr GetScalingAnimationCommand(CollectableItemType unitType, float targetMultiplier) const;

    void Load(const JsonValue& properties) override;

private:
    /// A panel of menu buttons that leaves the screen for a battle.
    struct SidePanel {
        CanvasGroup* Group = nullptr;
        Vec2 Outward{0};
        /// From its anchors, so that it holds for a screen of any shape.
        Vec2 StartingPosition{0};
        Tie Move;
    };

    void InitWidgets(const HudServices& services);
    void Subscribe(const HudServices& services);
    Node* FindTarget(CollectableItemType itemType) const;
    void OnBattleStateChanged(bool isInBattle);

    CustomBlockerItem* _blockerItem = nullptr;
    zembrolt::SectionPanelsController* _sectionPanelsController = nullptr;
    DefaultCurrencyButton* _softCurrencyButton = nullptr;
    DefaultCurrencyButton* _hardCurrencyButton = nullptr;
    InvasionTicketsItem* _invasionTicketsItem = nullptr;
    UserProgressContainer* _userProgressContainer = nullptr;
    EnemyWaveVisualContainer* _enemyWaveVisualContainer = nullptr;
    PremiumIcon* _premiumIcon = nullptr;
    std::array<SidePanel, 3> _sidePanels;
    zembrolt::CollectableAnimationUiFactory* _collectableFactory = nullptr;
    CanvasGroup* _battlefieldCoverImage = nullptr;
    Button* _settingsButton = nullptr;
    Node* _loadingBgContainer = nullptr;
    LevelUpPanel* _levelUpPanel = nullptr;
    Node* _connectionLostIconObject = nullptr;
    float _maxPulseScale = 1;

    bool _isInitialized = false;
    Tie _coverFade;
    Ties _subscriptions;
};

} // namespace zembrolt
