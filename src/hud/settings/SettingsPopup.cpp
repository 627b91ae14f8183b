/*
 * Ties each control of the settings popup to the service that carries out its choice. Load finds
 * the controls, then StartUp fetches the shared data and gives every control its handler. The
 * services hold the real state; the popup only reads it to show the first position of the switches
 * and the current language.
 */
#include "hud/settings/SettingsPopup.h"

#include "hud/devtools/DevManager.h"
#include "hud/settings/ToggleButton.h"
#include "hud/settings/VibrationManager.h"
#include "ui/localization/LanguageManager.h"
#include "ui/sound/ClickSound.h"
#include "ui/widgets/CustomDropdownItem.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SettingsPopup);

void SettingsPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _vibrationButton = Require<ToggleButton>("vibrationButton");
    _soundEffectsButton = Require<ToggleButton>("soundEffectsButton");
    _musicButton = Require<ToggleButton>("musicButton");
    _developerPopupButton = Require<Button>("developerPopupButton");
    _closeButton = Require<Button>("closeButton");
    _instaButton = Require<Button>("instaButton");
    _facebookButton = Require<Button>("facebookButton");
    _tikTokButton = Require<Button>("tikTokButton");
    _privacyPolicyButton = Require<Button>("privacyPolicyButton");
    _languageDropdownItem = Require<CustomDropdownItem>("languageDropdownItem");
}

void SettingsPopup::StartUp()
{
    Popup::StartUp();
    // Must come before the Init calls below, which all read _data.
    _data = GetPopupData<SettingsPopupData>();
    _closeButton->SetOnClick(*this, [this] { CloseWithSound(); });
    InitDeveloperButton();
    InitSwitches();
    InitLink(*_privacyPolicyButton, SocialSource::PrivacyPolicy);
    InitLink(*_instaButton, SocialSource::Instagram);
    InitLink(*_facebookButton, SocialSource::Facebook);
    InitLink(*_tikTokButton, SocialSource::TikTok);
    InitLanguages();
}

void SettingsPopup::Shutdown()
{
    Popup::Shutdown();
    // Counterpart of the Init call in InitLanguages.
    _languageDropdownItem->Dispose();
}

void SettingsPopup::InitDeveloperButton()
{
    _developerPopupButton->SetActive(_data->IsQaModeActive);
    // The handler still reads _data after asking to close, so _data must not be cleared in
    // Shutdown.
    _developerPopupButton->SetOnClick(*this, [this] {
        CloseWithSound();
        _data->DevManager.ShowDevPopup();
    });
}

void SettingsPopup::InitSwitches()
{
    // These references name the services themselves, so the lambdas that capture them stay valid
    // after this method returns, for as long as the services live.
    ISoundManager& sounds = _data->SoundManager;
    VibrationManager& vibration = _data->VibrationManager;
    const auto setVibration = [&vibration](bool isOn) { vibration.DataManager().ChangeVibrationState(isOn); };
    const auto setEffects = [&sounds](bool isOn) { sounds.SetSfxVolume(isOn ? 1 : 0); };
    const auto setMusic = [&sounds](bool isOn) { sounds.SetMusicVolume(isOn ? 1 : 0); };
    _vibrationButton->Init(sounds, setVibration, vibration.IsActive());
    // Any volume above 0 counts as on. Init also reports the first state through the action, so
    // opening the popup writes the volume back as 1 or 0.
    _soundEffectsButton->Init(sounds, setEffects, sounds.SfxVolume() > 0);
    _musicButton->Init(sounds, setMusic, sounds.MusicVolume() > 0);
}

void SettingsPopup::InitLink(Button& button, SocialSource source)
{
    // bind_front keeps its own copy of the callback with the source already filled in, so one
    // handler shape serves all links.
    button.SetOnClick(*this,
                      WithClickSound(_data->SoundManager, std::bind_front(_data->OnSocialSourcePressed, source)));
}

void SettingsPopup::InitLanguages()
{
    LanguageManager& languages = _data->LanguageManager;
    _languageDropdownItem->Init(languages.SupportedLanguages(),
                                [&languages](const std::string& name) { languages.SetLanguage(name); });
    _languageDropdownItem->SetDropdownItems(languages.GetCurrentLanguageName());
}

} // namespace zembrolt
