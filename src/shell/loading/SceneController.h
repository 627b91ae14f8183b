#pragma once

#include "engine/scene/Component.h"
#include "ui/contracts/ILocationChangeBaseManager.h"
#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

class HudManager;
class IPopupManager;
class ISoundManager;

/// Base of a location's root controller, which sits on the top node of the location's layout. It lives until the next
/// change of location, or until the game's scene goes.
class SceneController : public Component {
public:
    using ChangeAction = std::function<void(GameLocationData locationData, bool isChangeWithBlackScreen)>;

    void Init(GameLocationData gameLocationData, ISoundManager& soundManager, IPopupManager& popupManager,
              const ILocationChangeBaseManager& locationChangeManager, zembrolt::HudManager& hudManager,
              CurrentTutorialStepController& tutorialStepController);
    void SetLocationChangeAction(ChangeAction action) { _locationChangeAction = std::move(action); }
    /// Publishes the location's own step controller to the screens that start tutorial steps.
    void SetTutorialStepController(TutorialStepBaseController& controller);

    /// Another location takes over: the popups are moved out of this one, and it is destroyed.
    virtual void OnSceneChange();
    /// Runs when its node is destroyed, whether or not Init has.
    virtual void Dispose() {}
    void OnDestroy() override { Dispose(); }

protected:
    /// Leaves for another location.
    void LocationChangeAction(GameLocationData locationData, bool isChangeWithBlackScreen) const;

    GameLocationData LocationData() const { return _gameLocationData; }
    ISoundManager& SoundManager() const { return *_soundManager; }
    IPopupManager& PopupManager() const { return *_popupManager; }
    const ILocationChangeBaseManager& LocationChangeBaseManager() const { return *_locationChangeBaseManager; }
    zembrolt::HudManager& HudManager() const { return *_hudManager; }

private:
    GameLocationData _gameLocationData;
    ISoundManager* _soundManager = nullptr;
    IPopupManager* _popupManager = nullptr;
    const ILocationChangeBaseManager* _locationChangeBaseManager = nullptr;
    zembrolt::HudManager* _hudManager = nullptr;
    CurrentTutorialStepController* _currentTutorialStepController = nullptr;
    ChangeAction _locationChangeAction;
};

} // namespace zembrolt
