#pragma once

#include "engine/services/CloudServices.h"
#include "shell/remote/CommonManager.h"

namespace zembrolt {

/// Starts the cloud services and signs the player in anonymously. The game needs nothing from the sign-in, so one
/// that fails is logged and the manager counts as initialised all the same.
class CommonCorvaneServicesManager final : public CommonManager {
public:
    explicit CommonCorvaneServicesManager(ICloudServices& services = CloudServices::Instance()) : _services(services) {}

    TaskOf<bool> Initialize() override;

private:
    Routine StartAndSignIn();

    ICloudServices& _services;
};

using ICommonCorvaneServicesManager = ICommonManager;

} // namespace zembrolt
