/*
 * Keeps the language in the device settings and the one in the engine's Localization the same. The
 * constructor settles the first language, and later changes go through SetLanguage, which saves
 * before it tells the engine.
 */
#include "ui/localization/LanguageManager.h"

#include "core/save/DeviceSettingsDataManager.h"
#include "engine/localization/Localization.h"
#include "engine/services/Device.h"

#include <algorithm>

namespace zembrolt {

LanguageManager::LanguageManager(DeviceSettingsDataManager& dataManager, std::vector<std::string> supportedLanguages)
    : _dataManager(dataManager), _supportedLanguages(std::move(supportedLanguages))
{
    // An empty name means that none has been saved yet. A saved one goes straight to the engine,
    // because SetLanguage would return early on finding it unchanged.
    if (GetCurrentLanguageName().empty())
        SetLanguage(GetDefaultLanguage());
    else
        Localization::SetLanguage(GetCurrentLanguageName());
}

void LanguageManager::SetLanguage(std::string languageName)
{
    if (languageName == GetCurrentLanguageName())
        return;
    if (std::ranges::find(_supportedLanguages, languageName) == _supportedLanguages.end())
        languageName = Localization::FallbackLanguage;
    _dataManager.ChangeLanguage(std::move(languageName));
    // Reads the name back from the settings, since the local one has been moved away.
    Localization::SetLanguage(GetCurrentLanguageName());
}

std::string LanguageManager::GetCurrentLanguageName() const
{
    return _dataManager.Data().Language;
}

std::string LanguageManager::GetDefaultLanguage()
{
    const std::string name = Device::SystemLanguage();
    if (name == "ChineseSimplified")
        return "Chinese Simplified";
    // Any name that contains "Portuguese" is reduced to just that; others pass unchanged and are
    // checked in SetLanguage.
    return name.find("Portuguese") != std::string::npos ? "Portuguese" : name;
}

} // namespace zembrolt
