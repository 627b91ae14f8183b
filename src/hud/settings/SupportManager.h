#pragma once

#include "hud/settings/ISupportManager.h"
#include "hud/settings/SocialSource.h"

namespace zembrolt {

class DevManager;
class IPopupManager;
class ISoundManager;
class LanguageManager;
class VibrationManager;

/// Opens the settings popup and the web pages that it links to, and passes a quit on to the battlefield.
class SupportManager final : public ISupportManager {
public:
    SupportManager(ISoundManager& soundManager, IPopupManager& popupManager, VibrationManager& vibrationManager,
                   DevManager& devManager, LanguageManager& languageManager, bool isQaModeActive);

    void ShowSettingsPopup() override;
    ISafeAction<>& OnBattleQuitAction() const override { return _onBattleQuitAction; }
    void OnBattleQuit() override { _onBattleQuitAction.Invoke(); }

    /// Opens the page in the browser.
    static void OnSocialSourcePressed(SocialSource source);

private:
    ISoundManager& _soundManager;
    IPopupManager& _popupManager;
    VibrationManager& _vibrationManager;
    DevManager& _devManager;
    LanguageManager& _languageManager;
    bool _isQaModeActive;
    SafeAction<> _onBattleQuitAction;
};

} // namespace zembrolt
