/*
 * Keeps the intended speed in per-process state, apart from the engine's own scale, so that it can
 * be read back later; Set writes both.
 */
#include "core/commands/GameTimeScale.h"

#include "engine/base/Process.h"
#include "engine/base/Time.h"

namespace zembrolt {
namespace {

struct TimeScaleState {
    float Value = 1;
};

} // namespace

float GameTimeScale::Value()
{
    return Process::Local<TimeScaleState>().Value;
}

void GameTimeScale::Set(float value)
{
    Process::Local<TimeScaleState>().Value = value;
    Time::SetScale(value);
}

} // namespace zembrolt
