#include "battle/progress/UserUserProgressDataManager.h"

namespace zembrolt {
namespace {

void Validate(UserProgressDataSaveFormat& record, RecordRepairs& repairs)
{
    constexpr double Most = std::numeric_limits<double>::max();
    repairs.Clamp(record.Level, 0, std::numeric_limits<int>::max(), "the level");
    repairs.Clamp(record.CurrentProgress, 0.0, Most, "the experience in the bar");
    repairs.Clamp(record.MaxProgress, 0.0, Most, "the experience of the level");
    repairs.Clamp(record.ArchiveProgress, 0.0, Most, "the pending experience");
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
