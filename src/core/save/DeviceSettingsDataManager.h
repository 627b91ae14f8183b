#pragma once

#include "core/save/BaseDataManager.h"

namespace zembrolt {

/// A member that is missing from a stored text reads as off, silent or empty, not as a new player's setting.
struct DeviceSettingsDataSaveFormat {
    bool VibrationState = false;
    float MusicVolume = 0;
    float SfxVolume = 0;
    std::string Language;
};
BOOST_DESCRIBE_STRUCT(DeviceSettingsDataSaveFormat, (), (VibrationState, MusicVolume, SfxVolume, Language))

struct DeviceSettingsData : DeviceSettingsDataSaveFormat {
    DeviceSettingsData() : DeviceSettingsDataSaveFormat{.VibrationState = true, .MusicVolume = 1, .SfxVolume = 1} {}
    explicit DeviceSettingsData(const DeviceSettingsDataSaveFormat& saved) : DeviceSettingsDataSaveFormat(saved) {}
};
using IDeviceSettingsData = const DeviceSettingsData;

/// The player's choices that belong to the device and not to the progress. Each is stored as it is given. The
/// language is empty until one is chosen.
class DeviceSettingsDataManager final : public BaseDataManager<DeviceSettingsData, DeviceSettingsDataSaveFormat> {
public:
    static constexpr const char* StorageKey = "DeviceSettingsDataManager";

    /// A stored volume outside 0 to 1 is brought within it, and a language that is not among `languages` is
    /// forgotten, to be chosen again as on a first start.
    DeviceSettingsDataManager(IDataManager& dataManager, std::vector<std::string> languages);

    void ChangeVibrationState(bool state);
    void ChangeMusicVolume(float value);
    void ChangeSfxVolume(float value);
    void ChangeLanguage(std::string language);
};

} // namespace zembrolt
