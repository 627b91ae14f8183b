/*
 * Guards the fetch and orders its signals. TryFetchDataAsync asks IsValidForFetchData first and
 * then runs Fetch, which sets a flag around the derived class's routine to keep a second fetch
 * out. Values reach the record through UpdateData and become live only through CheckUpdate.
 */
#include "shell/remote/RemoteConfigBaseManager.h"

#include "core/commands/Commands.h"
#include "engine/base/Log.h"

namespace zembrolt {
namespace {

constexpr double MinSecondsBetweenFetches = 60;

} // namespace

Task RemoteConfigBaseManager::TryFetchDataAsync(bool isForce)
{
    return IsValidForFetchData(isForce) ? StartTask(*this, Fetch()) : Task::Completed();
}

CommandPtr RemoteConfigBaseManager::CheckUpdate()
{
    return Do(*this, [this] {
        _dataManager.CheckUpdate();
        _onDataCheck.Invoke();
    });
}

void RemoteConfigBaseManager::UpdateData(const RemoteKeyTest& hasKey, const RemoteValueReader& getValue)
{
    _dataManager.UpdateData(hasKey, getValue);
    _onDataUpdate.Invoke();
}

bool RemoteConfigBaseManager::IsValidForFetchData(bool isForce) const
{
    const double passedSeconds = TotalSeconds(DateTime::Now() - _lastFetchDateTime);
    if (_isInitialize && (isForce || passedSeconds >= MinSecondsBetweenFetches) && !_isFetchDataOnProcess)
        return true;
    Log::Info("IsValidForFetchData\n\nIsInitialize: {}\nisForce: {}\nPassed seconds since last update: {}"
              "\nIsFetchDataOnProcess: {}",
              _isInitialize, isForce, passedSeconds, _isFetchDataOnProcess);
    return false;
}

Routine RemoteConfigBaseManager::Fetch()
{
    // Taken at the start of a fetch, so one that lasted 20 seconds leaves 40 until the next
    // unforced one.
    _lastFetchDateTime = DateTime::Now();
    _isFetchDataOnProcess = true;
    co_await FetchDataAsync();
    _isFetchDataOnProcess = false;
}

} // namespace zembrolt
