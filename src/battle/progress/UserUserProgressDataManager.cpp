#include "battle/progress/UserUserProgressDataManager.h"

namespace zembrolt {
namespace {

/// Brings the level within the table, and the experience within what the table can pay out.
void Validate(UserProgressDataSaveFormat& record, RecordRepairs& repairs, const UserProgressServerData& table)
{
    constexpr double Most = std::numeric_limits<double>::max();
    const int top = table.MaxLevel();
    repairs.Clamp(record.Level, 0, top == 0 ? std::numeric_limits<int>::max() : top, "the level", "/Level");
    repairs.Clamp(record.MaxProgress, 0.0, Most, "the experience of the level", "/MaxProgress");
    if (top == 0) {
        repairs.Clamp(record.CurrentProgress, 0.0, Most, "the experience in the bar", "/CurrentProgress");
        repairs.Clamp(record.ArchiveProgress, 0.0, Most, "the pending experience", "/ArchiveProgress");
        return;
    }
    // A bar fuller than the table's, as from another table, levels up at the next gain all the same.
    const double bar = table.GetData(std::min(record.Level, top - 1)).XpForLevel;
    repairs.Clamp(record.CurrentProgress, 0.0, bar, "the experience in the bar", "/CurrentProgress");
    if (record.Level < top) {
        // Experience waits below the top only while the level-ups of a gain are on their way, so that a save
        // seldom holds any. More than a level's worth would pay level after level of diamonds.
        repairs.Clamp(record.ArchiveProgress, 0.0, bar, "the pending experience", "/ArchiveProgress");
        return;
    }
    // The top keeps the last level's bar, and what waits there pays nothing.
    if (record.MaxProgress != bar) {
        repairs.Note(fmt::format("the experience of the top level {} became {}", record.MaxProgress, bar));
        record.MaxProgress = bar;
    }
    repairs.Clamp(record.ArchiveProgress, 0.0, Most, "the pending experience", "/ArchiveProgress");
}

} // namespace

UserUserProgressDataManager::UserUserProgressDataManager(IDataManager& dataManager,
                                                         const UserProgressServerData& serverData)
    : BaseDataManager(dataManager, "UserUserProgressDataManager",
                      [&serverData](UserProgressDataSaveFormat& record, RecordRepairs& repairs) {
                          Validate(record, repairs, serverData);
                      }),
      _serverData(serverData)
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
