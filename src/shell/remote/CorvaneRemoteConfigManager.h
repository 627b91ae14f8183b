#pragma once

#include "engine/services/RemoteConfigService.h"
#include "shell/remote/RemoteConfigBaseManager.h"

namespace zembrolt {

/// Binds the remote configuration to its service. Only a fresh answer counts: the game keeps its own record of the
/// last one, so the service's cache is not used.
class CorvaneRemoteConfigManager final : public RemoteConfigBaseManager {
public:
    explicit CorvaneRemoteConfigManager(IRemoteConfigDataManager& dataManager);

    TaskOf<bool> Initialize() override;
    /// Stops listening to the service. The values stay.
    void Dispose() override;

private:
    Routine BecomeInitialized();
    Routine FetchDataAsync() override;
    Routine FetchConfigs();
    void ApplyRemoteSettings(const ConfigResponse& configResponse);

    Tie _fetchListener;
};

} // namespace zembrolt
