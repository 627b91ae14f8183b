#pragma once

#include "core/commands/ICommand.h"
#include "engine/base/Enums.h"

namespace zembrolt {

class CommonCorvaneServicesManager;
class RemoteConfigBaseManager;

BOOST_DEFINE_ENUM_CLASS(InitializeStep, Start, RemoteDataUpdate, Complete)

/// Keeps the remote configuration and the cloud sign-in for the whole process, so that they start once however often
/// the game's scene is loaded.
class GameSceneReferenceHolder {
public:
    using StepCommandFactory = std::function<CommandPtr(InitializeStep)>;

    /// Starts both services, fetches the configuration and applies it. An operation that fails or takes longer than
    /// the limit, in real seconds, is logged and passed over. Does nothing if it has run or is running.
    static CommandPtr GetInitializeCommand(std::shared_ptr<RemoteConfigBaseManager> remoteConfigManager,
                                           StepCommandFactory onInitializeStepComplete, float oneOperationMaxDuration);
    static bool IsInitialize();
    static bool IsOnInitializeProcess();

    /// Throws std::logic_error before the initialisation has begun.
    static RemoteConfigBaseManager& RemoteConfigManager();
    static bool IsQaModeActive();

    /// The one that the initialisation made, unless another was set before it.
    static zembrolt::CommonCorvaneServicesManager* CommonCorvaneServicesManager();
    static void SetCommonCorvaneServicesManager(std::shared_ptr<zembrolt::CommonCorvaneServicesManager> manager);

    /// The remote configuration stops listening to its service. Its values and the flags stay.
    static void Dispose();
};

} // namespace zembrolt
