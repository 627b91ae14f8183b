#pragma once

#include "core/utils/PendingGrant.h"
#include "ui/widgets/AnimatedPanel.h"

namespace zembrolt {

class CollectableAnimationUiFactory;
class ICurrenciesManager;
class ISoundManager;
class IUserProgressManager;
class Text;

/// The banner for a new level, which also pays the level's diamonds: they fly from it once it has faded. Levels that
/// are reached while it shows are paid at once. Its layout is Hud/LevelUpPanel: the content is placed from the middle
/// of the screen, where the camera keeps the fight on any shape of screen, and "targetTransform" belongs over the
/// HUD's level badge.
class LevelUpPanel final : public AnimatedPanel {
public:
    void Load(const JsonValue& properties) override;

    void Init(ISoundManager& soundManager, ICurrenciesManager& currenciesManager,
              IUserProgressManager& userProgressManager, CollectableAnimationUiFactory& collectableAnimationUiFactory);
    void Dispose() { _levelSubscription.Reset(); }

private:
    void OnLevelUp();
    void OnAnimationStartFailed() override;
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

    Tie _levelSubscription;
    /// The diamonds on the banner, until their flight takes over.
    PendingGrant _grant;
    bool _isShowing = false;
};

} // namespace zembrolt
