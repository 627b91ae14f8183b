#pragma once

#include "core/save/DeviceSettingsDataManager.h"

namespace zembrolt {

class IVibrationManager {
public:
    virtual ~IVibrationManager() = default;

    virtual bool IsActive() const = 0;
};

/// The player's vibration setting. It is stored and shown, but nothing in the game vibrates.
class VibrationManager final : public IVibrationManager {
public:
    explicit VibrationManager(DeviceSettingsDataManager& dataManager) : _dataManager(dataManager) {}

    bool IsActive() const override { return _dataManager.Data().VibrationState; }
    DeviceSettingsDataManager& DataManager() const { return _dataManager; }

private:
    DeviceSettingsDataManager& _dataManager;
};

} // namespace zembrolt
