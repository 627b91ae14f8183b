#include "core/save/DataManager.h"

#include "core/save/CommonHoldmark.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <optional>

namespace zembrolt {

namespace {

constexpr float UnforcedPauseSeconds = 0.1f;

/// Whether a marker has been applied, after which an empty store is what was asked for.
bool ApplyMaintenanceMarkers()
{
    bool isApplied = false;
    if (CommonHoldmark::HasKey(DataManager::UserDataLoadFromDevPrefsName)) {
        CommonHoldmark::DeleteKey(DataManager::UserDataLoadFromDevPrefsName);
        DataManager::LoadEditorUserData();
        isApplied = true;
    }
    if (CommonHoldmark::HasKey(DataManager::UserDataClearPrefsName)) {
        CommonHoldmark::DeleteAll();
        isApplied = true;
    }
    return isApplied;
}

/// The store that was peeked at, which its manager takes over rather than read a long text twice.
struct PeekedStore {
    std::string Text;
    std::optional<UserData> Data;
};

UserData ParseUserData(const std::string& text)
{
    PeekedStore peeked = std::exchange(Process::Local<PeekedStore>(), {});
    if (peeked.Data && peeked.Text == text)
        return *std::move(peeked.Data);
    return UserData(text);
}

/// The store of the last good start, if it reads and holds any record.
std::optional<UserData> ReadLastGoodUserData()
{
    try {
        UserData copy(CommonHoldmark::GetLastGoodString(DataManager::UserDataPrefsName));
        if (copy.HasRecords()) {
            CommonHoldmark::NoteTakenFromLastGood();
            return copy;
        }
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

/// A store that does not read, or that holds no record where the copy of the last good start does, gives way to
/// that copy. Only a store that does not read and has no copy to replace it loses the player's progress.
UserData ReadUserData(const std::string& key, bool mayTakeLastGood)
{
    const std::string text = CommonHoldmark::GetString(key);
    std::string fault;
    try {
        UserData data = ParseUserData(text);
        if (data.HasRecords() || !mayTakeLastGood)
            return data;
        if (std::optional<UserData> copy = ReadLastGoodUserData()) {
            Log::Warning("The store {} holds no records, so the {} of the last good start are used", key,
                         copy->Count());
            return *std::move(copy);
        }
        return data;
    } catch (const FormatError& error) {
        fault = error.what();
    }
    const std::string keptKey = CommonHoldmark::KeepDamaged(key, text);
    if (std::optional<UserData> copy = mayTakeLastGood ? ReadLastGoodUserData() : std::nullopt) {
        Log::Warning("The store {} was damaged ({}), so the {} records of the last good start are used; its text is "
                     "kept under {}",
                     key, fault, copy->Count(), keptKey);
        return *std::move(copy);
    }
    Log::Warning("Data was damaged, creating new clear data: every record of the store {} is lost ({}), and its text "
                 "is kept under {}",
                 key, fault, keptKey);
    return {};
}

} // namespace

DataManager::DataManager(bool isServerData)
{
    const bool isMaintained = ApplyMaintenanceMarkers();
    _data = ReadUserData(isServerData ? UserDataServerPrefsName : UserDataPrefsName, !isMaintained);
}

std::string DataManager::PeekRecord(const std::string& key)
{
    std::string text = CommonHoldmark::GetString(UserDataPrefsName);
    UserData data(text);
    std::string record = data.GetValue(key);
    Process::Local<PeekedStore>() = {std::move(text), std::move(data)};
    return record;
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
