/*
 * Chains level-ups as commands: a gain is booked at once, and a deferred step then looks at the
 * bar as the booking left it. A full bar below the top level brings one level-up, after which a
 * gain of zero pours the archive into the emptied bar and tests it again, until the bar has room
 * or the top is reached.
 */
#include "battle/progress/UserProgressManager.h"

#include "core/commands/Commands.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {

UserProgressManager::UserProgressManager(IDataManager& dataManager, ISoundManager& soundManager,
                                         const UserProgressServerData& serverData)
    : _soundManager(soundManager), _dataManager(dataManager, serverData)
{
}

const ProgressLevelData& UserProgressManager::GetProgressServerData() const
{
    const UserProgressServerData& table = _dataManager.ServerData();
    // With 10 rows, level 10 is the top and reads row 9.
    return table.GetData(std::min(_dataManager.Data().Level().Value(), table.MaxLevel() - 1));
}

void UserProgressManager::ForceLevelUp()
{
    _dataManager.LevelUp();
    _soundManager.PlaySfx(SfxText::LevelUp);
}

CommandPtr UserProgressManager::IncrementProgress(double amount)
{
    _dataManager.IncrementProgress(amount);
    // Also when the bar has not moved: it may have been loaded full, or a changed table may have shortened it.
    return Defer(*this, [this] { return TryLevelUpImmediately(); });
}

CommandPtr UserProgressManager::TryLevelUpImmediately()
{
    if (_dataManager.Data().RemainingProgress() > 0 || _dataManager.IsMaxLevel())
        return Do();
    return Sequence(Do(*this, [this] { ForceLevelUp(); }), CheckArchive());
}

CommandPtr UserProgressManager::CheckArchive()
{
    return Defer(*this, [this] { return IncrementProgress(0); });
}

} // namespace zembrolt
