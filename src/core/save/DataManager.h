#pragma once

#include "core/observables/SafeAction.h"
#include "core/save/IDataManager.h"
#include "core/save/SaveReading.h"
#include "core/save/UserData.h"
#include "engine/base/DateTime.h"

#include <optional>

namespace zembrolt {

/// All of the player's progress: read once from the preferences, answered from memory and written back whole. A
/// store that does not read is set aside under "UserDataDamaged", and the game starts from an empty one.
class DataManager final : public IDataManager {
public:
    static constexpr const char* UserDataPrefsName = "UserData";
    // What the keys of the archive and of the server's copy end in.
    static constexpr const char* ArchiveKey = "Archive";
    static constexpr const char* ServerKey = "Server";
    static constexpr const char* UserDataArchivePrefsName = "UserDataArchive";
    static constexpr const char* UserDataDevArchivePrefsName = "UserDataDevArchive";
    static constexpr const char* UserDataServerPrefsName = "UserDataServer";
    static constexpr const char* BoardDataDevArchivePrefsName = "UserBoardDataDevArchive";

    // Markers that are set from outside the game before a start: to begin from the developer's copy, and to erase
    // all preferences.
    static constexpr const char* UserDataLoadFromDevPrefsName = "UserDataLoadFromDev";
    static constexpr const char* UserDataClearPrefsName = "UserDataClear";

    /// Server data is only read from its own key; it is written to the usual one. What the reading finds goes to the
    /// start's `reading`, or, for a store that no start reads, to one of its own.
    explicit DataManager(bool isServerData = false);
    explicit DataManager(SaveReading& reading, bool isServerData = false);
    /// Its reading may be its own, which a copy or a move would leave behind.
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    std::string GetDataValue(const std::string& key) const override { return _data.GetValue(key); }
    void SetDataValue(const std::string& key, std::string data, bool isForce) override;
    bool Contains(const std::string& key) const override { return !GetDataValue(key).empty(); }
    std::string GetLastGoodValue(const std::string& key) const override;
    bool HadRecordsAtStart() const override { return _hadRecordsAtStart; }
    SaveReading* Reading() const override { return &_reading; }

    void SaveData();
    std::string UserDataJson() const { return _data.GetJsonString(); }

    /// Writes a full copy, which takes no part in loading.
    void SetUserDataArchive();
    ISafeAction<std::string>& OnUserDataArchiveUpdate() const { return _onUserDataArchiveUpdate; }
    static const UserData& GetBetterUserData(const UserData& current, const UserData& /*archive*/) { return current; }

    /// A record as the store holds it, for a reader that comes before the store's manager is made; it writes nothing.
    /// Throws FormatError for a store that does not read, which is the manager's to report.
    static std::string PeekRecord(const std::string& key);

    /// Writes the developer's copy.
    void SaveDevUserData() const;
    /// Puts the developer's copy in the stored text's place.
    static void LoadEditorUserData();

private:
    SaveReading _ownReading;
    SaveReading& _reading;
    UserData _data;
    bool _hadRecordsAtStart = false;
    /// The store of the last good start, read when a record is first asked of it.
    mutable std::optional<UserData> _lastGood;
    std::string _key;
    SafeAction<std::string> _onUserDataArchiveUpdate;
    DateTime _onSaveDateTime = DateTime::Now();
};

} // namespace zembrolt
