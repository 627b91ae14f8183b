/*
 * Stands in for a sign-in platform with tasks that are already settled when returned; Initialize
 * has to come before SignInAnonymously.
 */
#include "engine/services/CloudServices.h"

#include "engine/base/Process.h"
#include "engine/base/Random.h"

namespace zembrolt {

CloudServices& CloudServices::Instance()
{
    return Process::Local<CloudServices>();
}

Task CloudServices::Initialize()
{
    _isInitialized = true;
    return Task::Completed();
}

Task CloudServices::SignInAnonymously()
{
    if (!_isInitialized) {
        const Task task;
        task.Fail(std::make_exception_ptr(RequestFailedError("The cloud services have not been started")));
        return task;
    }
    // Signing in again keeps the id that the first sign-in made.
    if (_playerId.empty())
        _playerId = Random::NewGuid();
    return Task::Completed();
}

} // namespace zembrolt
