#pragma once

#include <string>
#include <vector>

namespace zembrolt {

class DeviceSettingsDataManager;

/// Chooses the game's language and keeps it in the device settings: the saved one, or on a first start the device's.
/// Languages go by their English names, and one that is not supported becomes English.
class LanguageManager {
public:
    LanguageManager(DeviceSettingsDataManager& dataManager, std::vector<std::string> supportedLanguages);

    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }
    void SetLanguage(std::string languageName);
    std::string GetCurrentLanguageName() const;
    /// The device's language, supported or not.
    static std::string GetDefaultLanguage();

private:
    DeviceSettingsDataManager& _dataManager;
    std::vector<std::string> _supportedLanguages;
};

} // namespace zembrolt
