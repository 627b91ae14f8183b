#include "core/save/DataManager.h"

#include "core/save/CommonHoldmark.h"
#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/prefs/PrefsAssembly.h"

#include <fmt/ranges.h>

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
std::optional<UserData> ReadLastGoodUserData(const std::string& key)
{
    try {
        UserData copy(CommonHoldmark::GetLastGoodString(key));
        if (copy.HasRecords())
            return copy;
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

/// What reads of a store's text, such as the last good copy's.
UserData SalvageStore(const std::string& text)
{
    try {
        return UserData(text);
    } catch (const FormatError&) {
        std::string cutKey;
        std::string fault;
        return UserData::Salvage(text, cutKey, fault);
    }
}

/// A store that does not read, in a preferences file that does, whose records come from what reads of it, and from
/// the last good copy for what it lacks. (Where the file itself did not read, the preferences put its stores together
/// as they read it.)
UserData MergeDamagedStore(const std::string& key, const std::string& text, bool mayTakeLastGood,
                           const std::string& fault, SaveReading& reading)
{
    std::vector<PrefsText> texts{PrefsText::Salvage(text)};
    const std::string copy = mayTakeLastGood ? CommonHoldmark::GetLastGoodString(key) : "";
    texts.push_back(copy.empty() ? PrefsText() : PrefsText::Salvage(copy));
    PrefsAssembly merged = PutTogether(texts, false);
    reading.Note(fmt::format("the store {} does not read", key));
    const std::string kept = CommonHoldmark::KeepDamaged(key, text);
    UserData data;
    for (auto& [record, value] : merged.Values)
        data.SetValue(record, std::move(value));
    if (!data.HasRecords()) {
        Log::Warning("Data was damaged, creating new clear data: every record of the store {} is lost ({}); its text "
                     "is kept under {}",
                     key, fault, kept);
        return {};
    }
    Log::Warning("The store {} was damaged ({}), so {}{}{}; its text is kept under {}", key, fault,
                 merged.KeptWhole == 0 ? "none of its records is kept whole"
                                       : fmt::format("{} records are kept whole", merged.KeptWhole),
                 merged.FromLast == 0 ? "" : fmt::format(", {} come from the last good start", merged.FromLast),
                 merged.KeptCut.empty() ? ""
                                        : fmt::format(", and {}, which the damage cut short, keeps what of it reads",
                                                      fmt::join(merged.KeptCut, " and ")),
                 kept);
    return data;
}

/// A store that does not read, or that holds no record where the copy of the last good start does, gives way to
/// that copy, record by record. Only a store that does not read and has no copy to replace it loses the player's
/// progress.
UserData ReadUserData(const std::string& key, bool mayTakeLastGood, bool& isPutTogether, SaveReading& reading)
{
    const std::string text = CommonHoldmark::GetString(key);
    std::string fault;
    try {
        UserData data = ParseUserData(text);
        if (data.HasRecords() || !mayTakeLastGood)
            return data;
        if (std::optional<UserData> copy = ReadLastGoodUserData(key)) {
            reading.Note(fmt::format("the store {} holds no records, and the last good copy's are used", key));
            Log::Warning("The store {} holds no records, so the {} of the last good start are used", key,
                         copy->Count());
            return *std::move(copy);
        }
        return data;
    } catch (const FormatError& error) {
        fault = error.what();
    }
    isPutTogether = true;
    return MergeDamagedStore(key, text, mayTakeLastGood, fault, reading);
}

} // namespace

DataManager::DataManager(bool isServerData) : DataManager(_ownReading, isServerData) {}

DataManager::DataManager(SaveReading& reading, bool isServerData) : _reading(reading)
{
    const bool isMaintained = ApplyMaintenanceMarkers();
    _key = isServerData ? UserDataServerPrefsName : UserDataPrefsName;
    bool isPutTogether = false;
    _data = ReadUserData(_key, !isMaintained, isPutTogether, _reading);
    _hadRecordsAtStart = _data.HasRecords();
    // What is no record's text is dropped at the first write, and the store's text as it was is kept once for all.
    if (const std::size_t others = _data.NonTextKeys().size(); others > 0 || _data.IsCut()) {
        _reading.Note(fmt::format("the store {} holds what is no record", _key));
        Log::Warning("The store {} holds {}{}, which the next write drops; its text as it was is kept under {}", _key,
                     others > 0 ? fmt::format("{} members that are no record's text", others) : "",
                     _data.IsCut() ? fmt::format("{}more members than any store, of which only the first {} are read",
                                                 others > 0 ? ", and " : "", ForgivenListLength)
                                   : "",
                     CommonHoldmark::KeepDamaged(_key, CommonHoldmark::GetString(_key)));
    }
    // The texts that it was put together from are damaged, and would be read again as they are.
    if (isPutTogether)
        SaveData();
    if (isMaintained)
        _lastGood = UserData();
}

std::string DataManager::GetLastGoodValue(const std::string& key) const
{
    if (!_lastGood)
        _lastGood = SalvageStore(CommonHoldmark::GetLastGoodString(_key));
    return _lastGood->GetValue(key);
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
