#pragma once

#include "core/commands/TweenCommand.h"
#include "engine/scene/Component.h"

namespace zembrolt {

class PrivacyPolicyPopup;
class SceneLoader;

/// Runs the scene in which the program starts, and to which it returns after a failed start: it moves the bar, asks
/// once for the privacy agreement, and loads the game's scene.
class LoaderController final : public Component {
public:
    static constexpr float DataInitProgressSize = 0.05f;
    static constexpr float ServerDataLoadProgressSize = 0.7f;

    float Progress() const { return _progress; }

    void Load(const JsonValue& properties) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetProgress(float progress);

    CommandPtr GetInitCommand();
    /// Building one stops the one before.
    CommandPtr GetProgressAnimation(float endValue, float duration);
    CommandPtr GetPrivacyPolicyCheckCommand(CommandPtr callback);
    CommandPtr GetLoadMainSceneCommand();
    Routine LoadMainScene();

    SceneLoader* _loader = nullptr;
    PrivacyPolicyPopup* _privacyPolicyPopup = nullptr;
    float _progress = 0;
    std::shared_ptr<TweenCommand> _progressCommand;
};

} // namespace zembrolt
