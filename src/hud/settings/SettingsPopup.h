#pragma once

#include "hud/settings/SocialSource.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class CustomDropdownItem;
class DevManager;
class LanguageManager;
class ToggleButton;
class VibrationManager;

struct SettingsPopupData : BasePopupData {
    ISoundManager& SoundManager;
    zembrolt::VibrationManager& VibrationManager;
    zembrolt::DevManager& DevManager;
    zembrolt::LanguageManager& LanguageManager;
    std::function<void(SocialSource)> OnSocialSourcePressed;
    bool IsQaModeActive = false;
};

/// The switches for music, effects and vibration, the list of languages, the links and, in QA mode, the way to the
/// developer tools. Every choice takes effect and is saved at once.
class SettingsPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    void Shutdown() override;

    void InitDeveloperButton();
    void InitSwitches();
    void InitLink(Button& button, SocialSource source);
    void InitLanguages();

    ToggleButton* _vibrationButton = nullptr;
    ToggleButton* _soundEffectsButton = nullptr;
    ToggleButton* _musicButton = nullptr;
    Button* _developerPopupButton = nullptr;
    Button* _closeButton = nullptr;
    Button* _instaButton = nullptr;
    Button* _facebookButton = nullptr;
    Button* _tikTokButton = nullptr;
    Button* _privacyPolicyButton = nullptr;
    CustomDropdownItem* _languageDropdownItem = nullptr;
    std::shared_ptr<const SettingsPopupData> _data;
};

} // namespace zembrolt
