/*
 * Starts the cloud services and then signs in, as one routine that is not started twice at a time.
 * Two flags steer it: a call made during or after the start gets a finished task that yields
 * false, and does not wait for the running one.
 */
#include "shell/remote/CommonCorvaneServicesManager.h"

#include "engine/base/Log.h"

namespace zembrolt {

TaskOf<bool> CommonCorvaneServicesManager::Initialize()
{
    if (_isInitialize || _isOnInitializeProcess)
        return NothingToInitialize();
    _isOnInitializeProcess = true;
    return StartInitialization(StartAndSignIn());
}

Routine CommonCorvaneServicesManager::StartAndSignIn()
{
    constexpr std::string_view SignInFailure = "SignInAnonymouslyAsync in InitializeRemoteConfigAsync methods.";

    co_await WaitFor(_services.Initialize());
    bool isSignedIn = false;
    try {
        co_await WaitFor(_services.SignInAnonymously());
        isSignedIn = true;
        Log::Info("Sign in anonymously succeeded!");
        Log::Info("PlayerID: {}", _services.PlayerId());
    } catch (const AuthenticationError& error) {
        Log::Error("{} Error: {}", SignInFailure, error.what());
    } catch (const RequestFailedError& error) {
        Log::Error("{} Error code: {}", SignInFailure, error.what());
    }

    // Both flags change before the queued actions run, so that an action finds the manager
    // initialised.
    _isInitialize = true;
    _isOnInitializeProcess = false;
    if (!isSignedIn)
        Log::Info("IsInitialize: {}", _isInitialize);
    RunQueuedActions();
}

} // namespace zembrolt
