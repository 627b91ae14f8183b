/*
 * Takes a copy of the stored progress and writes it back when destroyed by an exception.
 */
#include "shell/startup/SaveRollback.h"

#include "core/save/DataManager.h"
#include "engine/prefs/Prefs.h"

#include <exception>

namespace zembrolt {

SaveRollback::SaveRollback()
    : _userData(Prefs::GetString(DataManager::UserDataPrefsName)), _exceptionsInFlight(std::uncaught_exceptions())
{
}

SaveRollback::~SaveRollback()
{
    // Compares counts, so an exception already in flight at construction does not trigger a
    // restore: 0 then and 1 now restores, 1 and 1 does not.
    if (std::uncaught_exceptions() == _exceptionsInFlight)
        return;
    if (_userData.empty())
        Prefs::DeleteKey(DataManager::UserDataPrefsName);
    else
        Prefs::SetString(DataManager::UserDataPrefsName, std::move(_userData));
}

} // namespace zembrolt
