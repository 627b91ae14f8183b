#include "core/save/DataManager.h"

#include "core/save/CommonHoldmark.h"
#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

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
        if (copy.HasRecords()) {
            CommonHoldmark::NoteDamage();
            return copy;
        }
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

/// One of the texts that a damaged store is put together from, and what of it reads.
struct StoreText {
    UserData Records;
    /// The record that the text's break cuts, which holds only what came before the break.
    std::string CutKey;
    std::string Fault;
};

StoreText SalvageStore(const std::string& text)
{
    StoreText store;
    try {
        store.Records = UserData(text);
    } catch (const FormatError&) {
        store.Records = UserData::Salvage(text, store.CutKey, store.Fault);
    }
    return store;
}

/// Where a store does not read, or the preferences file that held it did not, each record comes from the newest text
/// that holds it whole: the damaged file's, the store's, then the last good copy's. A record that none of them holds
/// whole keeps what reads of the newest that holds it cut short.
UserData MergeDamagedStore(const std::string& key, const std::string& text, const std::string& damagedFile,
                           bool mayTakeLastGood, const std::string& fault)
{
    std::vector<StoreText> texts;
    if (!damagedFile.empty() && damagedFile != text)
        texts.push_back(SalvageStore(damagedFile));
    texts.push_back(SalvageStore(text));
    // Where the file did not read, the store may be the copy's already.
    const std::string copy = mayTakeLastGood ? CommonHoldmark::GetLastGoodString(key) : "";
    const std::size_t copyIndex = !copy.empty() && copy == text ? texts.size() - 1 : texts.size();
    if (!copy.empty() && copy != text)
        texts.push_back(SalvageStore(copy));

    UserData merged;
    std::size_t fromCopy = 0;
    std::vector<std::string> cut;
    for (const bool isWhole : {true, false}) {
        for (std::size_t index = 0; index < texts.size(); ++index) {
            for (const std::string& record : texts[index].Records.Keys()) {
                if (merged.Contains(record) || (record == texts[index].CutKey) == isWhole)
                    continue;
                merged.SetValue(record, texts[index].Records.GetValue(record));
                if (!isWhole)
                    cut.push_back(record);
                else
                    fromCopy += index >= copyIndex;
            }
        }
    }
    CommonHoldmark::NoteDamage();
    const std::string kept = damagedFile.empty() || damagedFile == text
                                 ? fmt::format("; its text is kept under {}", CommonHoldmark::KeepDamaged(key, text))
                                 : "";
    if (!merged.HasRecords()) {
        Log::Warning("Data was damaged, creating new clear data: every record of the store {} is lost ({}){}", key,
                     fault, kept);
        return {};
    }
    const std::size_t whole = merged.Count() - fromCopy - cut.size();
    Log::Warning("The store {} was damaged ({}), so {}{}{}{}", key, fault,
                 whole == 0 ? "none of its records is kept whole" : fmt::format("{} records are kept whole", whole),
                 fromCopy == 0 ? "" : fmt::format(", {} come from the last good start", fromCopy),
                 cut.empty() ? ""
                             : fmt::format(", and {}, which the damage cut short, keeps what of it reads",
                                           fmt::join(cut, " and ")),
                 kept);
    return merged;
}

/// A store that does not read, or that holds no record where the copy of the last good start does, gives way to
/// that copy, record by record. Only a store that does not read and has no copy to replace it loses the player's
/// progress.
UserData ReadUserData(const std::string& key, bool mayTakeLastGood, bool& isPutTogether)
{
    const std::string text = CommonHoldmark::GetString(key);
    // What the preferences file held, where it did not read and what it held was put together from it and its copy.
    const std::string damagedFile = CommonHoldmark::GetDamagedString(key);
    std::string fault = "the preferences file was damaged";
    try {
        UserData data = ParseUserData(text);
        if (!damagedFile.empty() && damagedFile != text) {
            isPutTogether = true;
            return MergeDamagedStore(key, text, damagedFile, mayTakeLastGood, fault);
        }
        if (data.HasRecords() || !mayTakeLastGood)
            return data;
        if (std::optional<UserData> copy = ReadLastGoodUserData(key)) {
            Log::Warning("The store {} holds no records, so the {} of the last good start are used", key,
                         copy->Count());
            return *std::move(copy);
        }
        return data;
    } catch (const FormatError& error) {
        fault = error.what();
    }
    isPutTogether = true;
    return MergeDamagedStore(key, text, damagedFile, mayTakeLastGood, fault);
}

} // namespace

DataManager::DataManager(bool isServerData)
{
    const bool isMaintained = ApplyMaintenanceMarkers();
    _key = isServerData ? UserDataServerPrefsName : UserDataPrefsName;
    bool isPutTogether = false;
    _data = ReadUserData(_key, !isMaintained, isPutTogether);
    _hadRecordsAtStart = _data.HasRecords();
    // What is no record's text is dropped at the first write, and the store's text as it was is kept once for all.
    if (const std::size_t others = _data.NonTextKeys().size(); others > 0 || _data.IsCut()) {
        CommonHoldmark::NoteDamage();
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
        _lastGood = SalvageStore(CommonHoldmark::GetLastGoodString(_key)).Records;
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
