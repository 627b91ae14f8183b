#include "engine/host/Engine.h"

#include "engine/backend/OpenAlOutput.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/services/Device.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/toolkit/EventSystem.h"
#include "engine/toolkit/LayoutGroup.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

Engine::Engine(const EngineOptions& options)
{
    // Opening the device mutes standard error, so it is done before the preferences' writer can have anything to say.
    std::unique_ptr<AudioOutput> audioOutput = options.IsWindowless ? nullptr : OpenAlOutput::OpenDevice();
    // The first state of the process, so that they go last and take in whatever the others store as they go.
    Prefs::Open(options.DataFolder);
    Assets::SetRoot(options.AssetsFolder);
    Screen::SetPixelSize(options.Width, options.Height);
    Random::Seed(options.Seed);
    if (options.Clock)
        SimulateWallClock(*options.Clock);
    Device::Start(options.Locale, options.IsWindowless);
    if (options.RemoteConfigAddress)
        RemoteConfigService::SetAddress(*options.RemoteConfigAddress);
    Audio::SetOutput(std::move(audioOutput));
}

Engine::~Engine()
{
    Scene::Clear();
}

void Engine::RunFrame(double realSeconds)
{
    const int fixedSteps = Time::BeginFrame(realSeconds);
    RemoteConfigService::DeliverAnswer();
    Input::BeginFrame();
    EventSystem::Dispatch();
    Scene::RunStarts();
    for (int step = 0; step < fixedSteps; ++step) {
        Scene::RunFixedUpdates();
        NavigationAgent::StepAll();
    }
    Scene::RunUpdates();
    ResumeRoutines();
    Tween::AdvanceAll();
    LayoutGroup::ArrangeAll();
    Scene::RunLateUpdates();
    ResumeEndOfFrameRoutines();
    Scene::EndFrame();
    Audio::Update();
    Prefs::EndFrame();
}

} // namespace zembrolt
