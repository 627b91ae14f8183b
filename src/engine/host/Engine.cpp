#include "engine/host/Engine.h"

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

Engine::Engine(const EngineOptions& options)
{
    Assets::SetRoot(options.AssetsFolder);
    Screen::SetPixelSize(options.Width, options.Height);
    Random::Seed(options.Seed);
    if (options.Clock)
        SimulateWallClock(*options.Clock);
}

Engine::~Engine()
{
    Scene::Clear();
}

void Engine::RunFrame(double realSeconds)
{
    const int fixedSteps = Time::BeginFrame(realSeconds);
    Scene::RunStarts();
    for (int step = 0; step < fixedSteps; ++step)
        Scene::RunFixedUpdates();
    Scene::RunUpdates();
    ResumeRoutines();
    Tween::AdvanceAll();
    Scene::RunLateUpdates();
    ResumeEndOfFrameRoutines();
    Scene::EndFrame();
}

} // namespace zembrolt
