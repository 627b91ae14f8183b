#include "battle/progress/UserUserProgressDataManager.h"

namespace zembrolt {
namespace {

void Validate(const UserProgressDataSaveFormat& record)
{
    RecordMustHold(record.Level >= 0, "a level of 0 or more");
    RecordMustHold(record.CurrentProgress >= 0 && record.MaxProgress >= 0 && record.ArchiveProgress >= 0,
                   "experience of 0 or more");
}

} // namespace

UserUserProgressDataManager::UserUserProgressDataManager(IDataManager& dataManager,
                                                         const UserProgressServerData& serverData)
    : BaseDataManager(dataManager, "UserUserProgressDataManager", Validate), _serverData(serverData)
{
    CheckLevelData();
}

void UserUserProgressDataManager::CheckLevelData()
{
    if (IsMaxLevel())
        return;
    LocalData().MaxProgressLocal.SetValue(_serverData.GetData(Data().Level().Value()).XpForLevel);
    SaveData();
}

bool UserUserProgressDataManager::IncrementProgress(double amount)
{
    const bool hasMoved = LocalData().IncrementProgress(amount);
    SaveData();
    return hasMoved;
}

void UserUserProgressDataManager::LevelUp()
{
    if (IsMaxLevel())
        return;
    LocalData().CurrentProgressLocal.SetValue(0);
    LocalData().LevelLocal.SetValue(Data().Level().Value() + 1);
    CheckLevelData();
    SaveData();
}

} // namespace zembrolt
