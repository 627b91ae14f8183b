/*
 * Ties two buttons to one Answer, which closes the popup whichever was pressed and calls
 * CompleteAllTutorials only on accept. Load finds the buttons, and StartUp fetches the data before
 * it attaches the clicks, because Answer reads that data.
 */
#include "ui/tutorials/SkipTutorialsPopup.h"

#include "ui/sound/ISoundManager.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SkipTutorialsPopup);

void SkipTutorialsPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _acceptButton = Require<Button>("acceptButton");
    _rejectButton = Require<Button>("rejectButton");
}

void SkipTutorialsPopup::StartUp()
{
    _data = GetPopupData<SkipTutorialsPopupData>();
    _acceptButton->SetOnClick(*this, [this] { Answer(true); });
    _rejectButton->SetOnClick(*this, [this] { Answer(false); });
}

void SkipTutorialsPopup::Answer(bool isAccepted)
{
    if (isAccepted && _data->TutorialStepBaseController)
        _data->TutorialStepBaseController->CompleteAllTutorials();
    _data->SoundManager.PlaySfx(SfxText::ButtonClick);
    Close();
}

} // namespace zembrolt
