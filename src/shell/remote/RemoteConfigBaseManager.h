#pragma once

#include "core/commands/ICommand.h"
#include "engine/base/DateTime.h"
#include "shell/remote/CommonManager.h"
#include "shell/remote/RemoteConfigDataManager.h"

namespace zembrolt {

/// Decides when the remote configuration is fetched, and passes what arrives to the record. A derived class binds
/// it to a service.
class RemoteConfigBaseManager : public CommonManager {
public:
    explicit RemoteConfigBaseManager(IRemoteConfigDataManager& dataManager) : _dataManager(dataManager) {}

    /// Only logs before the manager is initialised, during another fetch, and, unless forced, within a minute of
    /// the last.
    Task TryFetchDataAsync(bool isForce);
    bool IsFetchDataOnProcess() const { return _isFetchDataOnProcess; }
    /// Makes the fetched values the live ones, and saves the record.
    CommandPtr CheckUpdate();
    void AddUpdateIgnoreItem(DescribedEnum auto key) { _dataManager.AddUpdateIgnoreItem(EnumName(key)); }

    IRemoteConfigData& Data() const { return _dataManager.Data(); }
    IRemoteConfigDataBaseManager& DataManager() const { return _dataManager; }
    /// New values have arrived.
    ISafeAction<>& OnDataUpdate() const { return _onDataUpdate; }
    /// CheckUpdate has run.
    ISafeAction<>& OnDataCheck() const { return _onDataCheck; }

protected:
    virtual Routine FetchDataAsync() = 0;
    void UpdateData(const RemoteKeyTest& hasKey, const RemoteValueReader& getValue);

private:
    bool IsValidForFetchData(bool isForce) const;
    Routine Fetch();

    IRemoteConfigDataManager& _dataManager;
    DateTime _lastFetchDateTime;
    bool _isFetchDataOnProcess = false;
    SafeAction<> _onDataUpdate;
    SafeAction<> _onDataCheck;
};

using IRemoteConfigManager = RemoteConfigBaseManager;

} // namespace zembrolt
