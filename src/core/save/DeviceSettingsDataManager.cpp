/*
 * Holds the device's settings as one record: the setters change it in memory and save it whole,
 * without checking the value, while a validator given to the base mends a stored text.
 */
#include "core/save/DeviceSettingsDataManager.h"

#include <algorithm>

namespace zembrolt {
namespace {

void ValidateSettings(DeviceSettingsDataSaveFormat& record, RecordRepairs& repairs,
                      const std::vector<std::string>& languages)
{
    // The pointer marks the member as damaged, so a sound value in the last good copy can replace
    // it; failing that, 1.5 becomes 1.
    repairs.Clamp(record.MusicVolume, 0.0f, 1.0f, "the music volume", "/MusicVolume");
    repairs.Clamp(record.SfxVolume, 0.0f, 1.0f, "the sound volume", "/SfxVolume");
    if (!record.Language.empty() && std::ranges::find(languages, record.Language) == languages.end()) {
        repairs.Note(
            fmt::format("the language {}, which the game lacks, is chosen anew", ShortenText(record.Language, 40)),
            "/Language");
        // Cleared only after the note, which quotes the old value.
        record.Language.clear();
    }
}

} // namespace

DeviceSettingsDataManager::DeviceSettingsDataManager(IDataManager& dataManager, std::vector<std::string> languages)
    : BaseDataManager(dataManager, StorageKey,
                      [languages = std::move(languages)](DeviceSettingsDataSaveFormat& record, RecordRepairs& repairs) {
                          // The validator owns the list, since it first runs inside the base's
                          // constructor and serves later loads too.
                          ValidateSettings(record, repairs, languages);
                      })
{
}

void DeviceSettingsDataManager::ChangeVibrationState(bool state)
{
    LocalData().VibrationState = state;
    SaveData();
}

void DeviceSettingsDataManager::ChangeMusicVolume(float value)
{
    LocalData().MusicVolume = value;
    SaveData();
}

void DeviceSettingsDataManager::ChangeSfxVolume(float value)
{
    LocalData().SfxVolume = value;
    SaveData();
}

void DeviceSettingsDataManager::ChangeLanguage(std::string language)
{
    // Saved even if unchanged.
    LocalData().Language = std::move(language);
    SaveData();
}

} // namespace zembrolt
