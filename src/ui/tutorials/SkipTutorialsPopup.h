/*
 * Holds a two-button popup and the data it is opened with, which lends it the services it calls on
 * an answer.
 */
#pragma once

#include "ui/popups/Popup.h"
#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

struct SkipTutorialsPopupData : BasePopupData {
    // Answer tests this handle, so the popup still closes normally once the controller is gone.
    Handle<zembrolt::TutorialStepBaseController> TutorialStepBaseController;
    ISoundManager& SoundManager;
};

/// Offers a tester to complete every tutorial step.
class SkipTutorialsPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    void Answer(bool isAccepted);

    Button* _acceptButton = nullptr;
    Button* _rejectButton = nullptr;
    std::shared_ptr<const SkipTutorialsPopupData> _data;
};

} // namespace zembrolt
