#pragma once

#include "battle/progress/UserUserProgressDataManager.h"
#include "core/commands/ICommand.h"

namespace zembrolt {

class ISoundManager;

/// The player's level and experience.
class IUserProgressManager {
public:
    virtual ~IUserProgressManager() = default;

    virtual const IUserProgressDataManager& DataManager() const = 0;
    /// The row of the current level; at the top level, the last row.
    virtual const ProgressLevelData& GetProgressServerData() const = 0;
    /// One level without experience.
    virtual void ForceLevelUp() = 0;
    /// Records the gain at once. The command, which the caller starts, takes every level that the gain allows.
    [[nodiscard]] virtual CommandPtr IncrementProgress(double amount) = 0;
};

/// Turns experience into levels, with a sound for each. The diamonds of a level are paid by LevelUpPanel.
class UserProgressManager final : public IUserProgressManager, public Lifetime {
public:
    UserProgressManager(IDataManager& dataManager, ISoundManager& soundManager,
                        const UserProgressServerData& serverData);

    const IUserProgressDataManager& DataManager() const override { return _dataManager; }
    const ProgressLevelData& GetProgressServerData() const override;
    void ForceLevelUp() override;
    [[nodiscard]] CommandPtr IncrementProgress(double amount) override;

    /// Takes the next level if the bar is full, and goes on with the experience that waits.
    CommandPtr TryLevelUpImmediately();
    /// Moves the experience that waits into the bar.
    CommandPtr CheckArchive();

private:
    ISoundManager& _soundManager;
    UserUserProgressDataManager _dataManager;
};

} // namespace zembrolt
