/*
 * Drives the start-up scene as one chain of commands that Awake builds and runs. The bar first
 * moves through two timed animations, then the privacy check runs on platforms other than Android,
 * and last the game's scene loads while the bar follows its real progress. These steps share
 * _progress, which each one takes up where the step before left it.
 */
#include "shell/loading/LoaderController.h"

#include "core/commands/Commands.h"
#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/base/Time.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/tween/Tweens.h"
#include "shell/loading/PrivacyPolicyPopup.h"
#include "shell/loading/SceneLoader.h"

#include <algorithm>

namespace zembrolt {
namespace {

// Only the presence of this key counts; its value is not read here.
constexpr const char* PrivacyPolicyKey = "PrivacyPolicy";
constexpr float DataInitSeconds = 0.5f;
constexpr float ServerDataLoadSeconds = 0.3f;
constexpr int ProgressSkipLevel = 1;
/// The progress of a scene that is ready to replace this one.
constexpr float SceneReadyProgress = 0.9f;

// The store and the language manager come only with the game's scene. This peeks at their record and writes nothing;
// a damaged one is theirs to report.
std::string PeekSavedLanguage()
{
    // A record that can't be parsed gives the same empty result as a missing one, so the caller
    // falls back on the device's language.
    try {
        const std::string record = DataManager::PeekRecord(DeviceSettingsDataManager::StorageKey);
        if (record.empty())
            return {};
        JsonSalvage unheeded;
        return FromJsonKeepingWhatReads<DeviceSettingsDataSaveFormat>(record, "device settings", unheeded).Language;
    } catch (const FormatError&) {
        return {};
    }
}

void SpeakPlayersLanguage()
{
    const std::string saved = PeekSavedLanguage();
    Localization::SetLanguage(saved.empty() ? Device::SystemLanguage() : saved);
}

} // namespace

ZEMBROLT_COMPONENT(LoaderController);

void LoaderController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _loader = Require<SceneLoader>("loader");
    _privacyPolicyPopup = Require<PrivacyPolicyPopup>("privacyPolicyPopup");
}

void LoaderController::Awake()
{
    // The program also comes back to this scene after a failed start, so the scale can't be taken
    // to be 1 already.
    Time::SetScale(1);
    SpeakPlayersLanguage();
    Run(*this, GetInitCommand());
}

void LoaderController::OnDestroy()
{
    // The animation's setter reaches into this component and the loader, so a running one is
    // finished off here rather than left to go on.
    if (_progressCommand && _progressCommand->IsRunning())
        _progressCommand->TrySkip(ProgressSkipLevel, true);
}

void LoaderController::SetProgress(float progress)
{
    _progress = progress;
    _loader->ChangeProgressBar(progress);
}

CommandPtr LoaderController::GetInitCommand()
{
    // The animations are deferred because building one kills the one before: built together, the
    // second would stop the first before it had run. Both branches of the If are built at once
    // though only one runs, so the methods that make them must put off their work, as they do with
    // Defer and Strand.
    return Sequence(Do([] { Device::SetScreenSleepAllowed(false); }),
                    Defer(*this, [this] { return GetProgressAnimation(DataInitProgressSize, DataInitSeconds); }),
                    Defer(*this,
                          [this] {
                              // End values are absolute, not steps: the bar goes to 0.05 first and
                              // then to 0.05 + 0.7 = 0.75, which leaves 0.25 for the scene.
                              return GetProgressAnimation(DataInitProgressSize + ServerDataLoadProgressSize,
                                                          ServerDataLoadSeconds);
                          }),
                    If([] { return Device::GetPlatform() == Platform::Android; }, GetLoadMainSceneCommand(),
                       GetPrivacyPolicyCheckCommand(GetLoadMainSceneCommand())));
}

CommandPtr LoaderController::GetProgressAnimation(float endValue, float duration)
{
    if (_progressCommand && !_progressCommand->IsComplete())
        _progressCommand->Kill();
    const Tween tween =
        TweenValue([this] { return _progress; }, [this](float value) { SetProgress(value); }, endValue, duration)
            .SetEase(Ease::InOutSine)
            .SetTarget(GetNode().Name(), Token());
    // Kept so that the next call or OnDestroy can stop it.
    return _progressCommand = Animate(tween, "GetProgressAnimation", ProgressSkipLevel);
}

CommandPtr LoaderController::GetPrivacyPolicyCheckCommand(CommandPtr callback)
{
    // The key is looked up when the command's turn comes, not when the chain is built.
    return Defer(*this, [this, callback]() -> CommandPtr {
        if (Prefs::HasKey(PrivacyPolicyKey))
            return callback;
        _privacyPolicyPopup->Init(nullptr);
        _privacyPolicyPopup->SetDependencies(
            PrivacyPolicyPopupData{.Callback = [] { Prefs::SetString(PrivacyPolicyKey, ""); }});
        _privacyPolicyPopup->SetActive(true);
        return Sequence(_privacyPolicyPopup->AsCommand(), callback);
    });
}

CommandPtr LoaderController::GetLoadMainSceneCommand()
{
    return Strand(*this, [this] { return LoadMainScene(); });
}

Routine LoaderController::LoadMainScene()
{
    // Taken once before the loop, since SetProgress changes _progress on each pass. From 0.75 the
    // share is 0.25, so a load progress of 0.45 is half of 0.9 and puts the bar at 0.75 + 0.25 *
    // 0.5 = 0.875. The clamp keeps it at 1 when the load goes past 0.9.
    const float share = 1 - _progress;
    const std::shared_ptr<const SceneLoad> load = Scene::LoadAsync("Game");
    while (!load->IsDone) {
        SetProgress(1 - share + share * std::clamp(load->Progress / SceneReadyProgress, 0.0f, 1.0f));
        co_await NextFrame{};
    }
}

} // namespace zembrolt
