/*
 * Treats every member of the step enum as a hard tutorial and, in QA mode, opens a popup about
 * skipping them until the tutorial data says that it was shown.
 */
#include "ui/tutorials/ZembroltTutorialsManager.h"

#include "core/commands/Commands.h"
#include "ui/popups/PopupCommands.h"
#include "ui/tutorials/SkipTutorialsPopup.h"

namespace zembrolt {

ZembroltTutorialsManager::ZembroltTutorialsManager(ISoundManager& soundManager, IPopupManager& popupManager,
                                                   zembrolt::TutorialDataManager& tutorialDataManager,
                                                   const CurrentTutorialStepController& tutorialStepController,
                                                   bool isQaModeActive)
    : TutorialBaseManager(tutorialDataManager), _soundManager(soundManager), _popupManager(popupManager),
      _tutorialStepController(tutorialStepController), _isQaModeActive(isQaModeActive)
{
}

void ZembroltTutorialsManager::ShowSkipTutorialsPopup()
{
    if (!_isQaModeActive || _dataManager.Data().IsSkipTutorialsPopupShown().Value())
        return;
    // The controller is read at the moment of the call, so a location that publishes its own later
    // does not change what the popup was given.
    const SkipTutorialsPopupData data{.TutorialStepBaseController = _tutorialStepController.Value(),
                                      .SoundManager = _soundManager};
    // The popup is marked as seen only after its command completes. A sequence cut short before
    // that leaves the mark unset, and the offer can come again.
    Run(*this, Sequence(OpenPopup<SkipTutorialsPopup>(_popupManager, data, true),
                        Do(*this, [this] { _dataManager.SetTutorialsSkipPopupAsSeen(); })));
}

std::vector<TutorialsStepName> ZembroltTutorialsManager::HardTutorialsList() const
{
    // Taken from the enum, so that a new step becomes a hard one without a change here.
    constexpr auto steps = EnumMembers<TutorialsStepName>();
    return {steps.begin(), steps.end()};
}

} // namespace zembrolt
