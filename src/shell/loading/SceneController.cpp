/*
 * Holds the services of a location's controller as pointers that Init fills. The accessors and
 * SetTutorialStepController use them without a check, so Init must come first; OnSceneChange also
 * works without it.
 */
#include "shell/loading/SceneController.h"

#include "ui/popups/IPopupManager.h"

namespace zembrolt {

void SceneController::Init(GameLocationData gameLocationData, ISoundManager& soundManager, IPopupManager& popupManager,
                           const ILocationChangeBaseManager& locationChangeManager, zembrolt::HudManager& hudManager,
                           CurrentTutorialStepController& tutorialStepController)
{
    _gameLocationData = gameLocationData;
    _soundManager = &soundManager;
    _popupManager = &popupManager;
    _locationChangeBaseManager = &locationChangeManager;
    _hudManager = &hudManager;
    _currentTutorialStepController = &tutorialStepController;
}

void SceneController::SetTutorialStepController(TutorialStepBaseController& controller)
{
    _currentTutorialStepController->SetValue(controller);
}

void SceneController::OnSceneChange()
{
    // The popups are moved before the node is destroyed, or those beneath it would go with it.
    if (_popupManager)
        _popupManager->TemporaryMovePopups();
    GetNode().Destroy();
}

void SceneController::LocationChangeAction(GameLocationData locationData, bool isChangeWithBlackScreen) const
{
    // Does nothing until the action is set, which LocationChangeManager does after its factory has
    // returned, so a call made during the scene's set-up has no effect.
    if (_locationChangeAction)
        _locationChangeAction(locationData, isChangeWithBlackScreen);
}

} // namespace zembrolt
