#pragma once

#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class Text;

/// Either action may be empty.
struct ChoicePopupData : BasePopupData {
    ISoundManager& SoundManager;
    std::string Title;
    std::string Message;
    Action YesAction;
    Action NoAction;
};

/// Asks a question that takes a yes or a no.
class ChoicePopup final : public Popup {
public:
    /// Unlike that of other popups, without the click.
    void CloseWithSound() { Close(); }

    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    void BindAnswer(Button& button, Action answer);

    Text* _titleText = nullptr;
    Text* _messageText = nullptr;
    Button* _yesButton = nullptr;
    Button* _noButton = nullptr;
};

} // namespace zembrolt
