#pragma once

#include "ui/tutorials/TutorialBaseManager.h"
#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

class ISoundManager;

/// The game's tutorial, in which every step takes over the screen.
class ZembroltTutorialsManager final : public TutorialBaseManager, public IZembroltTutorialsManager {
public:
    ZembroltTutorialsManager(ISoundManager& soundManager, IPopupManager& popupManager,
                             zembrolt::TutorialDataManager& tutorialDataManager,
                             const CurrentTutorialStepController& tutorialStepController, bool isQaModeActive);

    zembrolt::TutorialDataManager& TutorialDataManager() const override { return _dataManager; }
    /// In QA mode, offers once for each save to skip every step.
    void ShowSkipTutorialsPopup();

private:
    std::vector<TutorialsStepName> HardTutorialsList() const override;

    ISoundManager& _soundManager;
    IPopupManager& _popupManager;
    const CurrentTutorialStepController& _tutorialStepController;
    bool _isQaModeActive;
};

} // namespace zembrolt
