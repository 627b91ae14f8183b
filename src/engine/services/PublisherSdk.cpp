/*
 * Passes readiness on to listeners through a signal and writes level events to the log.
 */
#include "engine/services/PublisherSdk.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Signal.h"

namespace zembrolt {
namespace {

struct SdkState {
    Signal<> Ready;
};

} // namespace

Tie PublisherSdk::ListenForReady(Action listener)
{
    return Process::Local<SdkState>().Ready.Listen(std::move(listener));
}

void PublisherSdk::Initialize()
{
    // Listeners run inside this call. No flag here records that it has happened, so a second
    // Initialize fires the signal again.
    Process::Local<SdkState>().Ready.Fire();
}

void PublisherSdk::NotifyLevelStarted(EBdLevelType levelType, std::int64_t level)
{
    Log::Info("Level started: {} {}", levelType, level);
}

void PublisherSdk::NotifyLevelCompleted(EBdLevelType levelType, std::int64_t level)
{
    Log::Info("Level completed: {} {}", levelType, level);
}

void PublisherSdk::NotifyLevelFailed(EBdLevelType levelType, std::int64_t level)
{
    Log::Info("Level failed: {} {}", levelType, level);
}

} // namespace zembrolt
