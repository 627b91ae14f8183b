/*
 * Gathers what the settings popup needs into one data object, and turns a tapped link into a page
 * in the browser. The popup receives OnSocialSourcePressed as its callback; a tap then maps the
 * source to a settings key, looks up the address and hands it to the device.
 */
#include "hud/settings/SupportManager.h"

#include "engine/base/Errors.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "hud/settings/SettingsPopup.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {
namespace {

std::string_view GetSettingKey(SocialSource source)
{
    switch (source) {
    case SocialSource::PrivacyPolicy:
        return "privacyPolicyPage";
    case SocialSource::Facebook:
        return "facebookPage";
    case SocialSource::Instagram:
        return "instagramPage";
    case SocialSource::LinkedIn:
        return "linkedInPage";
    case SocialSource::TikTok:
        return "tikTokPage";
    }
    // Reached only by a value without a case above. A new source needs its own case here, or
    // pressing its link throws.
    throw ArgumentOutOfRange("source", source);
}

} // namespace

SupportManager::SupportManager(ISoundManager& soundManager, IPopupManager& popupManager,
                               VibrationManager& vibrationManager, DevManager& devManager,
                               LanguageManager& languageManager, bool isQaModeActive)
    : _soundManager(soundManager), _popupManager(popupManager), _vibrationManager(vibrationManager),
      _devManager(devManager), _languageManager(languageManager), _isQaModeActive(isQaModeActive)
{
}

void SupportManager::ShowSettingsPopup()
{
    // The data carries references to the services, so they must outlive the popup. The callback is
    // a static method and does not depend on this object.
    const SettingsPopupData data{.SoundManager = _soundManager,
                                 .VibrationManager = _vibrationManager,
                                 .DevManager = _devManager,
                                 .LanguageManager = _languageManager,
                                 .OnSocialSourcePressed = OnSocialSourcePressed,
                                 .IsQaModeActive = _isQaModeActive};
    _popupManager.ShowPopup<SettingsPopup>(data, true);
}

void SupportManager::OnSocialSourcePressed(SocialSource source)
{
    Device::OpenUrl(Settings::Get(GetSettingKey(source)));
}

} // namespace zembrolt
