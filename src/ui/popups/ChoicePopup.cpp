/*
 * Fills the title, the message and the two buttons from the popup's record. The base class calls
 * StartUp on each opening, so a reused popup takes its texts and answers from the current record.
 */
#include "ui/popups/ChoicePopup.h"

#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(ChoicePopup);

void ChoicePopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _titleText = Require<Text>("titleText");
    _messageText = Require<Text>("messageText");
    _yesButton = Require<Button>("yesButton");
    _noButton = Require<Button>("noButton");
}

void ChoicePopup::StartUp()
{
    const auto data = GetPopupData<ChoicePopupData>();
    if (!data)
        throw std::logic_error("A ChoicePopup needs a question");
    _titleText->SetText(data->Title);
    _messageText->SetText(data->Message);
    BindAnswer(*_yesButton, data->YesAction);
    BindAnswer(*_noButton, data->NoAction);
}

// The button keeps its own copy of the answer. It runs before Close, while this popup still counts
// as running; an empty answer just closes.
void ChoicePopup::BindAnswer(Button& button, Action answer)
{
    button.SetOnClick(*this, [this, answer = std::move(answer)] {
        if (answer)
            answer();
        Close();
    });
}

} // namespace zembrolt
