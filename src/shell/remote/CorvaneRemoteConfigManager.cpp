/*
 * Fetches the configuration from the service and passes its values on when the answer is a remote
 * one. Control and data take separate ways: FetchDataAsync awaits the initialisation and the
 * fetch, while the answer comes through the event that the constructor listens to.
 * ApplyRemoteSettings then gives UpdateData two functions, by which the record asks the service
 * for each value itself.
 */
#include "shell/remote/CorvaneRemoteConfigManager.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Records.h"
#include "engine/services/Device.h"

namespace zembrolt {
namespace {

constexpr double ShortestWaitSeconds = 0.001;
/// Leaves the service time to have raised its event.
constexpr double SecondsAfterFetch = 0.1;

// What a service could choose its answer by. The game leaves both empty.

struct AppAttributes {
    int level = 0;
    int score = 0;
    std::optional<std::string> appVersion;
};
BOOST_DESCRIBE_STRUCT(AppAttributes, (), (level, score, appVersion))

struct FilterAttributes {
    std::vector<std::string> key;
    std::vector<std::string> type;
    std::vector<std::string> schemaId;
};
BOOST_DESCRIBE_STRUCT(FilterAttributes, (), (key, type, schemaId))

Task StartFetch()
{
    return RemoteConfigService::Fetch(ToJson(AppAttributes()), ToJson(FilterAttributes()));
}

// Numbers, flags and scenarios come as plain text too, and the item parses them when a getter is
// called: an IntDataType value arrives as "10", not 10.
std::string ReadValue(DataType type, std::string_view key)
{
    return type == DataType::JsonDataType ? RemoteConfigService::GetJson(key, "{}")
                                          : RemoteConfigService::GetString(key, "");
}

} // namespace

CorvaneRemoteConfigManager::CorvaneRemoteConfigManager(IRemoteConfigDataManager& dataManager)
    : RemoteConfigBaseManager(dataManager),
      _fetchListener(RemoteConfigService::FetchCompleted().Listen(
          [this](const ConfigResponse& configResponse) { ApplyRemoteSettings(configResponse); }))
{
}

TaskOf<bool> CorvaneRemoteConfigManager::Initialize()
{
    return _isInitialize ? NothingToInitialize() : StartInitialization(BecomeInitialized());
}

void CorvaneRemoteConfigManager::Dispose()
{
    RemoteConfigBaseManager::Dispose();
    // An answer that arrives after this changes nothing, even if its fetch was already under way.
    _fetchListener.Reset();
}

Routine CorvaneRemoteConfigManager::BecomeInitialized()
{
    co_await WaitForRealSeconds{ShortestWaitSeconds};
    _isInitialize = true;
}

Routine CorvaneRemoteConfigManager::FetchDataAsync()
{
    co_await WaitFor(Initialize());
    // Comes before the fetch, so that the request is made with the identifier already set.
    RemoteConfigService::SetCustomUserId(Device::Identifier());
    co_await FetchConfigs();
}

Routine CorvaneRemoteConfigManager::FetchConfigs()
{
    if (!_isInitialize) {
        co_await WaitForRealSeconds{ShortestWaitSeconds};
        co_return;
    }
    Log::Info("FetchConfigs");
    co_await WaitFor(StartFetch());
    co_await WaitForRealSeconds{SecondsAfterFetch};
}

void CorvaneRemoteConfigManager::ApplyRemoteSettings(const ConfigResponse& configResponse)
{
    Log::Info("ApplyRemoteSettings: {}", configResponse.RequestOrigin);
    // Default and Cached leave the record untouched and do not raise OnDataUpdate. There is no
    // default label, so a value outside the three reaches the throw.
    switch (configResponse.RequestOrigin) {
    case ConfigOrigin::Default:
        return Log::Info("No settings loaded this session; using default values.");
    case ConfigOrigin::Cached:
        return Log::Info("No settings loaded this session; using cached values from a previous session.");
    case ConfigOrigin::Remote:
        Log::Info("New settings loaded this session; update values accordingly.");
        return UpdateData(&RemoteConfigService::HasKey, &ReadValue);
    }
    throw ArgumentOutOfRange("configResponse", configResponse.RequestOrigin);
}

} // namespace zembrolt
