#pragma once

#include "core/observables/UpdatingValue.h"
#include "engine/base/Records.h"

namespace zembrolt {

struct ProgressDataBaseSaveFormat {
    double CurrentProgress = 0;
    double MaxProgress = 0;
    double ArchiveProgress = 0;
};
BOOST_DESCRIBE_STRUCT(ProgressDataBaseSaveFormat, (), (CurrentProgress, MaxProgress, ArchiveProgress))

struct UserProgressDataSaveFormat : ProgressDataBaseSaveFormat {
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(UserProgressDataSaveFormat, (ProgressDataBaseSaveFormat), (Level))

/// A bar that never overflows: what does not fit waits in the archive.
class ProgressDataBase {
public:
    ProgressDataBase() = default;
    explicit ProgressDataBase(const ProgressDataBaseSaveFormat& data);

    IUpdatingValue<double>& CurrentProgress() const { return CurrentProgressLocal; }
    IUpdatingValue<double>& MaxProgress() const { return MaxProgressLocal; }
    double Ratio() const { return CurrentProgressLocal.Value() / MaxProgressLocal.Value(); }
    double RemainingProgress() const { return MaxProgressLocal.Value() - CurrentProgressLocal.Value(); }

    /// Returns whether the bar moved.
    bool IncrementProgress(double amount);

    UpdatingValue<double> CurrentProgressLocal;
    UpdatingValue<double> MaxProgressLocal;
    UpdatingValue<double> ArchiveProgress;
};
using IProgressDataBase = const ProgressDataBase;

/// The player's level, from 0, and the experience gathered within it.
class UserProgressData : public ProgressDataBase {
public:
    UserProgressData() = default;
    explicit UserProgressData(const UserProgressDataSaveFormat& data);
    operator UserProgressDataSaveFormat() const;

    /// Its subscribers run while MaxProgress still belongs to the level just finished.
    IUpdatingValue<int>& Level() const { return LevelLocal; }

    UpdatingValue<int> LevelLocal;
};
using IUserProgressData = const UserProgressData;

} // namespace zembrolt
