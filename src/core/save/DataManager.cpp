#include "core/save/DataManager.h"

#include "core/save/CommonHoldmark.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace zembrolt {

namespace {

constexpr float UnforcedPauseSeconds = 0.1f;

void ApplyMaintenanceMarkers()
{
    if (CommonHoldmark::HasKey(DataManager::UserDataLoadFromDevPrefsName)) {
        CommonHoldmark::DeleteKey(DataManager::UserDataLoadFromDevPrefsName);
        DataManager::LoadEditorUserData();
    }
    if (CommonHoldmark::HasKey(DataManager::UserDataClearPrefsName))
        CommonHoldmark::DeleteAll();
}

UserData ReadUserData(const std::string& key)
{
    const std::string text = CommonHoldmark::GetString(key);
    try {
        return UserData(text);
    } catch (const FormatError&) {
        CommonHoldmark::KeepDamaged(key, text);
        Log::Warning("Data was damaged, creating new clear data");
        return {};
    }
}

} // namespace

DataManager::DataManager(bool isServerData)
{
    ApplyMaintenanceMarkers();
    _data = ReadUserData(isServerData ? UserDataServerPrefsName : UserDataPrefsName);
}

void DataManager::SetDataValue(const std::string& key, std::string data, bool isForce)
{
    _data.SetValue(key, std::move(data));
    if (isForce || TotalSeconds(DateTime::Now() - _onSaveDateTime) >= UnforcedPauseSeconds)
        SaveData();
}

void DataManager::SaveData()
{
    for (const std::string& key : _data.NonTextKeys())
        CommonHoldmark::KeepDamaged(key, _data.GetValue(key));
    _data.CheckNullData();
    CommonHoldmark::SetString(UserDataPrefsName, UserDataJson());
    _onSaveDateTime = DateTime::Now();
}

void DataManager::SetUserDataArchive()
{
    CommonHoldmark::SetString(UserDataArchivePrefsName, UserDataJson());
    _onUserDataArchiveUpdate.Invoke(CommonHoldmark::GetString(UserDataArchivePrefsName));
}

void DataManager::SaveDevUserData() const
{
    CommonHoldmark::SetString(UserDataDevArchivePrefsName, UserDataJson());
}

void DataManager::LoadEditorUserData()
{
    CommonHoldmark::SetString(UserDataPrefsName, CommonHoldmark::GetString(UserDataDevArchivePrefsName));
}

} // namespace zembrolt
