/*
 * Moves a scaled and an unscaled clock once per frame and works out how many fixed steps the
 * scaled one has earned. BeginFrame does all the moving; the getters read what it left behind.
 */
#include "engine/base/Time.h"

#include "engine/base/Process.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr double FixedStepSeconds = 0.02;
constexpr double RoundingSlack = 1e-9;

struct TimeState {
    double Now = 0;
    double RealNow = 0;
    double Delta = 0;
    double RealDelta = 0;
    double SinceFixedStep = 0;
    std::uint64_t Frame = 0;
    float Scale = 1;
};

TimeState& State()
{
    return Process::Local<TimeState>();
}

} // namespace

double Time::Now()
{
    return State().Now;
}

double Time::RealNow()
{
    return State().RealNow;
}

float Time::Delta()
{
    return static_cast<float>(State().Delta);
}

float Time::RealDelta()
{
    return static_cast<float>(State().RealDelta);
}

std::uint64_t Time::Frame()
{
    return State().Frame;
}

float Time::Scale()
{
    return State().Scale;
}

void Time::SetScale(float scale)
{
    State().Scale = std::max(scale, 0.0f);
}

float Time::FixedStepFraction()
{
    return std::clamp(static_cast<float>(State().SinceFixedStep / FixedStepSeconds), 0.0f, 1.0f);
}

int Time::BeginFrame(double realSeconds)
{
    TimeState& time = State();
    ++time.Frame;
    time.RealDelta = std::clamp(realSeconds, 0.0, LongestFrame);
    time.Delta = time.RealDelta * time.Scale;
    time.RealNow += time.RealDelta;
    time.Now += time.Delta;
    time.SinceFixedStep += time.Delta;
    // The slack saves a step that rounding left a hair short; the remainder may then dip just
    // below zero, which FixedStepFraction clamps. From zero at scale 1, 0.05 s gives two steps and
    // leaves 0.01, a fraction of 0.5.
    const int steps = static_cast<int>(time.SinceFixedStep / FixedStepSeconds + RoundingSlack);
    time.SinceFixedStep -= steps * FixedStepSeconds;
    return steps;
}

} // namespace zembrolt
