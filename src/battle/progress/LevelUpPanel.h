#pragma once

#include "core/utils/PendingGrant.h"
#include "ui/widgets/AnimatedPanel.h"

namespace zembrolt {

class CollectableAnimationUiFactory;
class ICurrenciesManager;
class IPopupBaseManager;
class ISoundManager;
class IUserProgressManager;
class Text;

/// The banner for a new level, which also pays the level's diamonds: they fly from it once it has faded. Nobody sees
/// it under a popup, so it waits for the last one to close, as when a battle's last kill brings the level. Levels that
/// are reached while it shows or waits are paid at once. Its layout is Hud/LevelUpPanel: the content is placed from the
/// middle of the screen, where the camera keeps the fight on any shape of screen, and "targetTransform" belongs over
/// the HUD's level badge.
class LevelUpPanel final : public AnimatedPanel {
public:
    void Load(const JsonValue& properties) override;

    void Init(ISoundManager& soundManager, ICurrenciesManager& currenciesManager,
              IUserProgressManager& userProgressManager, CollectableAnimationUiFactory& collectableAnimationUiFactory,
              IPopupBaseManager& popupManager);
    void Dispose() { _levelSubscription.Reset(); }

private:
    void OnLevelUp();
    void OnAnimationStartFailed() override;
    void Show(int diamonds);
    void SendParticle();
    void FlyDiamonds(int diamonds);

    Text* _currencyText = nullptr;
    Text* _levelText = nullptr;
    Node* _particleObject = nullptr;
    Node* _targetTransform = nullptr;

    ISoundManager* _soundManager = nullptr;
    ICurrenciesManager* _currenciesManager = nullptr;
    IUserProgressManager* _userProgressManager = nullptr;
    Handle<CollectableAnimationUiFactory> _collectableAnimationUiFactory;
    IPopupBaseManager* _popupManager = nullptr;

    Tie _levelSubscription;
    /// While it waits for the popups, which a quit does not.
    Tie _quitSubscription;
    /// The diamonds on the banner, until their flight takes over.
    PendingGrant _grant;
    /// From the new level until its diamonds fly.
    bool _isShowing = false;
    bool _isQuitting = false;
};

} // namespace zembrolt
