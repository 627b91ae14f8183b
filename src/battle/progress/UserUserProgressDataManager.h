#pragma once

#include "battle/progress/UserProgressData.h"
#include "battle/progress/UserProgressServerData.h"
#include "core/save/BaseDataManager.h"

namespace zembrolt {

using IUserProgressDataManager = IMainDataManager<UserProgressData>;

/// Keeps the level and the experience bar in step with the table of levels, and saves every change.
class UserUserProgressDataManager final : public BaseDataManager<UserProgressData, UserProgressDataSaveFormat> {
public:
    UserUserProgressDataManager(IDataManager& dataManager, const UserProgressServerData& serverData);

    const UserProgressServerData& ServerData() const { return _serverData; }
    bool IsMaxLevel() const { return Data().Level().Value() >= _serverData.MaxLevel(); }

    /// Takes the bar's length from the table.
    void CheckLevelData();
    /// Returns whether the bar moved.
    bool IncrementProgress(double amount);
    /// Does nothing at the top level.
    void LevelUp();

private:
    const UserProgressServerData& _serverData;
};

} // namespace zembrolt
