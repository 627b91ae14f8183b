/*
 * Runs the online start at most once per process and keeps its results in a HolderState that
 * outlives the scene. The command checks two flags, starts both services, fetches and applies the
 * configuration, and then marks the start as done. Its later steps are deferred, because they use
 * pointers that the earlier ones fill in.
 */
#include "shell/startup/GameSceneReferenceHolder.h"

#include "core/commands/Commands.h"
#include "engine/base/Process.h"
#include "shell/remote/CommonCorvaneServicesManager.h"
#include "shell/remote/RemoteConfigBaseManager.h"

namespace zembrolt {
namespace {

// The configuration's start is awaited first and gets this short limit of its own, so it holds up
// the wait for the cloud services by half a second at most.
constexpr float RemoteConfigStartSeconds = 0.5f;

struct HolderState {
    std::shared_ptr<RemoteConfigBaseManager> RemoteConfig;
    std::shared_ptr<CommonCorvaneServicesManager> CloudServices;
    bool IsInitialize = false;
    bool IsOnInitializeProcess = false;
};

HolderState& State()
{
    return Process::Local<HolderState>();
}

// The two starts run side by side, and are awaited in turn.
CommandPtr StartServices(std::shared_ptr<RemoteConfigBaseManager> remoteConfig, float limit)
{
    HolderState& state = State();
    // Raised before either service starts, so an initialise command that is run from now on fails
    // its check and does nothing.
    state.IsOnInitializeProcess = true;
    state.RemoteConfig = std::move(remoteConfig);
    if (!state.CloudServices)
        state.CloudServices = std::make_shared<CommonCorvaneServicesManager>();
    const Task remoteConfigStart = state.RemoteConfig->Initialize();
    const Task cloudServicesStart = state.CloudServices->Initialize();
    return Sequence(Await(remoteConfigStart, RemoteConfigStartSeconds), Await(cloudServicesStart, limit));
}

CommandPtr FetchAndApply(float limit)
{
    // Dereferences what StartServices stored. Without the Defer around this function, it would run
    // while the sequence is being assembled, when the pointer is still null on a first start.
    RemoteConfigBaseManager& remoteConfig = *State().RemoteConfig;
    return Sequence(Await(remoteConfig.TryFetchDataAsync(true), limit), remoteConfig.CheckUpdate());
}

// Nothing lowers IsInitialize again, so later starts in this process skip the online part. It runs
// before the Complete step, whose command can therefore count on IsInitialize being true.
void MarkInitialized()
{
    State().IsOnInitializeProcess = false;
    State().IsInitialize = true;
}

} // namespace

CommandPtr GameSceneReferenceHolder::GetInitializeCommand(std::shared_ptr<RemoteConfigBaseManager> remoteConfigManager,
                                                          StepCommandFactory onInitializeStepComplete,
                                                          float oneOperationMaxDuration)
{
    // Copies the shared pointer and the factory, so the command stays valid after the caller has
    // let go of both.
    const auto getSteps = [=] {
        return Sequence(onInitializeStepComplete(InitializeStep::Start),
                        Defer(Unowned, [=] { return StartServices(remoteConfigManager, oneOperationMaxDuration); }),
                        Defer(Unowned, [=] { return FetchAndApply(oneOperationMaxDuration); }),
                        onInitializeStepComplete(InitializeStep::RemoteDataUpdate), Do(MarkInitialized),
                        onInitializeStepComplete(InitializeStep::Complete));
    };
    return If(
        Unowned, [] { return !IsInitialize() && !IsOnInitializeProcess(); }, getSteps);
}

bool GameSceneReferenceHolder::IsInitialize()
{
    return State().IsInitialize;
}

bool GameSceneReferenceHolder::IsOnInitializeProcess()
{
    return State().IsOnInitializeProcess;
}

// Usable as soon as StartServices has stored the pointer, which is before any values have been
// fetched. The holder keeps ownership, and the managers keep this reference.
RemoteConfigBaseManager& GameSceneReferenceHolder::RemoteConfigManager()
{
    if (!State().RemoteConfig)
        throw std::logic_error("The remote configuration has not been started");
    return *State().RemoteConfig;
}

// Throws std::logic_error like RemoteConfigManager when it is asked too early.
bool GameSceneReferenceHolder::IsQaModeActive()
{
    return RemoteConfigManager().Data().IsQaModeActive();
}

CommonCorvaneServicesManager* GameSceneReferenceHolder::CommonCorvaneServicesManager()
{
    return State().CloudServices.get();
}

void GameSceneReferenceHolder::SetCommonCorvaneServicesManager(
    std::shared_ptr<zembrolt::CommonCorvaneServicesManager> manager)
{
    State().CloudServices = std::move(manager);
}

void GameSceneReferenceHolder::Dispose()
{
    // The object is kept, since the next start skips the initialisation and reads its values from
    // here. The check allows a call before anything was started.
    if (State().RemoteConfig)
        State().RemoteConfig->Dispose();
}

} // namespace zembrolt
