#pragma once

#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

class HudManager;
class IEnemyBattleManager;

/// Leads the player to the HUD's buttons between battles: to the start button at first, to the army after the first
/// win and to the eras after the third. A step that is missed is tried again after the next battle, while the number
/// of wins still suits it.
class BattlefieldTutorialStepController final : public TutorialStepController {
public:
    BattlefieldTutorialStepController(ICameraController& cameraController, ITutorialManager& tutorialManager,
                                      IPopupManager& popupManager, HudManager& hudManager,
                                      IEnemyBattleManager& enemyBattleManager,
                                      UiElementsContainer& uiElementsContainer);

    /// Starts whichever step is due when the battlefield has opened.
    void CheckToStartStartIntroTutorial();
    void StartIntroTutorialCommand();
    CommandPtr GetOpenResourcesTutorialCommand();
    CommandPtr GetOpenCultureInfoTutorialCommand();

private:
    /// Once the player has won `firstWaveIndex` battles, or one more.
    CommandPtr WhenDue(TutorialsStepName step, int firstWaveIndex, CommandFactory getStep);
    /// Runs `onTapped` unless the button went out of reach, in which case the step can start again later.
    CommandPtr GetTapCommand(TutorialsStepName step, std::string hint, TutorialHintBannerPosition position,
                             Button& button, Action onTapped = {});

    HudManager& _hudManager;
    IEnemyBattleManager& _enemyBattleManager;
};

} // namespace zembrolt
