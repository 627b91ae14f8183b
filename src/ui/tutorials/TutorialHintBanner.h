#pragma once

#include "core/commands/ICommand.h"
#include "core/observables/SafeAction.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/contracts/TutorialsStepName.h"

namespace zembrolt {

class Button;
class CanvasGroup;
class ITutorialManager;
class Text;

/// Custom leaves the banner where it is, and UpTop is half as far from the top as Top.
enum class TutorialHintBannerPosition { Top, Bottom, Center, Custom, UpTop };

struct TutorialHintBannerData {
    TutorialsStepName StepName = TutorialsStepName::Intro;
    std::string Key;
    std::string HintKey;
    TutorialHintBannerPosition Position = TutorialHintBannerPosition::Custom;
};

/// A banner with the text of the term "TutorialHints/<key>". Taps pass through it. The latest show or hide takes over
/// from the one before, whose command then completes. A hidden banner comes back transparent and grows while its old
/// text fades out; it becomes visible as its new text fades in, so that it never shows empty. Its node has a
/// CanvasGroup.
///
///     "topDistance", "bottomDistance"   its anchored y at the top and at the bottom, -660 and 480 unless given
///
/// Ui/HintBanner is the banner alone. Ui/HintCanvas holds one named "hintBanner" above the tutorial's dimmer, for a
/// screen that shows hints of its own.
class BasicTutorialHintBanner : public Component {
public:
    /// The action is told true on a show and false on a hide.
    void Init(std::function<void(bool)> onShowHintBanner = {});

    virtual CommandPtr ShowHint(TutorialsStepName stepName, std::string localizationKey,
                                TutorialHintBannerPosition position);
    virtual CommandPtr HideHintWithAnimation();
    /// At once.
    void HideHint();
    /// Shows or hides the close button.
    void SetCloseObjectsState(bool state);
    ISafeAction<>& OnBannerClosed() const { return _onBannerClosed; }

    void Load(const JsonValue& properties) override;

private:
    void Place(TutorialHintBannerPosition position);
    Tween GetShowTween(const std::string& localizationKey);
    CommandPtr Play(Tween animation);

    Text* _hintText = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Button* _closeButton = nullptr;
    float _topDistance = -660;
    float _bottomDistance = 480;
    Color _hintTextColor;
    std::function<void(bool)> _onShowHintBanner;
    SafeAction<> _onBannerClosed;
    Tie _animation;
};

/// A banner that the player can close only during a step that does not take over the screen.
class TutorialHintBanner final : public BasicTutorialHintBanner {
public:
    void Init(const ITutorialManager& tutorialManager, std::function<void(bool)> onShowHintBanner = {});

    CommandPtr ShowHint(TutorialsStepName stepName, std::string localizationKey,
                        TutorialHintBannerPosition position) override;

private:
    const ITutorialManager* _tutorialManager = nullptr;
};

} // namespace zembrolt
