/*
 * Converts the experience bar to and from its saved form and moves experience through it. A gain
 * goes into the archive first, and from there as much as the bar has room for moves on.
 */
#include "battle/progress/UserProgressData.h"

namespace zembrolt {

ProgressDataBase::ProgressDataBase(const ProgressDataBaseSaveFormat& data)
    : CurrentProgressLocal(data.CurrentProgress), MaxProgressLocal(data.MaxProgress),
      ArchiveProgress(data.ArchiveProgress)
{
}

bool ProgressDataBase::IncrementProgress(double amount)
{
    ArchiveProgress.SetValue(ArchiveProgress.Value() + amount);
    const double room = RemainingProgress();
    if (ArchiveProgress.Value() <= 0 || room <= 0)
        return false;

    // With 30 in a bar of 100 and a gain of 90, 70 moves in and 20 stays behind.
    const double move = std::min(room, ArchiveProgress.Value());
    ArchiveProgress.SetValue(ArchiveProgress.Value() - move);
    // A sum could round to just short of a full bar.
    CurrentProgressLocal.SetValue(move == room ? MaxProgressLocal.Value() : CurrentProgressLocal.Value() + move);
    return true;
}

UserProgressData::UserProgressData(const UserProgressDataSaveFormat& data)
    : ProgressDataBase(data), LevelLocal(data.Level)
{
}

UserProgressData::operator UserProgressDataSaveFormat() const
{
    return {{CurrentProgressLocal.Value(), MaxProgressLocal.Value(), ArchiveProgress.Value()}, LevelLocal.Value()};
}

} // namespace zembrolt
