/*
 * Joins the record of remote values to its storage, and settles which changes are saved at once.
 */
#include "shell/remote/RemoteConfigDataManager.h"

namespace zembrolt {

RemoteConfigDataManager::RemoteConfigDataManager(const RemoteConfigDataItems& defaults, SaveReading* reading)
    : MainDataManager(RecordName("RemoteConfigDataManager", "RemoteConfigData"), {}, {}, true, nullptr, reading)
{
    // Needs the record already loaded by the base, so that stored values can win.
    LocalData().MergeDefaults(defaults.GetRemoteConfigDataItems());
}

void RemoteConfigDataManager::UpdateData(const RemoteKeyTest& hasKey, const RemoteValueReader& getValue)
{
    // Nothing is saved here, as fetched values wait in a cache that the saved format leaves out.
    LocalData().UpdateData(hasKey, getValue);
}

void RemoteConfigDataManager::CheckUpdate()
{
    LocalData().CheckUpdate();
    SaveData();
    _onProcessData.Invoke();
}

void RemoteConfigDataManager::AddUpdateIgnoreItem(std::string_view key)
{
    LocalData().AddUpdateIgnoreItem(key);
    SaveData();
}

} // namespace zembrolt
