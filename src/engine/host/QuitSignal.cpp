#include "engine/host/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace zembrolt {
namespace {

// A signal belongs to the whole program, and its handler may run on any thread, with or without an Engine.
std::atomic<bool> wasReceived = false;

} // namespace

void QuitSignal::Install()
{
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { wasReceived = true; });
}

bool QuitSignal::WasReceived()
{
    return wasReceived;
}

} // namespace zembrolt
