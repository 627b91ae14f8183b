#pragma once

#include "core/save/MainDataManager.h"
#include "shell/remote/RemoteConfigData.h"

namespace zembrolt {

/// Keeps the remote values under a preferences key of their own, so that a start without an answer runs on those of
/// the last one.
class RemoteConfigDataManager final : public MainDataManager<RemoteConfigData, RemoteConfigDataSaveFormat> {
public:
    /// What its load finds goes to `reading`, the start's.
    explicit RemoteConfigDataManager(const RemoteConfigDataItems& defaults, SaveReading* reading = nullptr);

    /// CheckUpdate has saved the record.
    ISafeAction<>& OnProcessData() const { return _onProcessData; }

    void UpdateData(const RemoteKeyTest& hasKey, const RemoteValueReader& getValue);
    void CheckUpdate();
    void AddUpdateIgnoreItem(std::string_view key);

private:
    SafeAction<> _onProcessData;
};

using IRemoteConfigDataManager = RemoteConfigDataManager;
using IRemoteConfigDataBaseManager = const RemoteConfigDataManager;

} // namespace zembrolt
