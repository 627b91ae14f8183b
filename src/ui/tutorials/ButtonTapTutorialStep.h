#pragma once

#include "engine/scene/Routine.h"
#include "ui/tutorials/ButtonTapTutorialData.h"
#include "ui/tutorials/TutorialStepCommand.h"

namespace zembrolt {

class TutorialContainer;

/// Guides the player to tap one button.
///
/// It never locks the game. If the button is or becomes hidden, disabled or destroyed, the step completes at once
/// without running the button's action, and takes the layer's dimmer, hand and hint with it. They also go when the
/// flow that runs the step is cut.
class ButtonTapTutorialStep final : public TutorialStepCommand {
public:
    /// `callback` runs after the completion callbacks.
    ButtonTapTutorialStep(ButtonTapTutorialData data, TutorialContainer& container, Camera* camera, bool canSkip,
                          Action callback = {});

    void CompleteTutorial() override;
    void Dispose() override;

    /// Whether it ended because its button was out of reach.
    bool HasGivenUp() const { return _hasGivenUp; }

private:
    enum class Phase { Built, Teaching, Completing, Over };

    void StartTutorial() override;
    void OnAbandoned() override;

    void ShowDimmer();
    void OnShowComplete();
    void LiftButtonClone();
    void SetButtonClone(Node& clone);
    void ListenToRealButton();
    void PointAtTarget();
    void EnableRealButton();
    void OnButtonClick();

    bool HasLayer() const;
    bool IsWithinReach() const;
    Routine WatchButton();
    void GiveUp();
    CommandPtr GetLowerCloneCommand();
    void DestroyClone();
    void StopTeaching();
    void ClearLayer();
    void Finish();

    ButtonTapTutorialData _data;
    Handle<TutorialContainer> _container;
    Handle<Camera> _camera;
    Handle<Button> _buttonClone;
    Action _callback;
    Phase _phase = Phase::Built;
    unsigned _turn = 0;
    int _tapCount;
    bool _canSkip;
    bool _holdsRealButton = false;
    bool _hasGivenUp = false;
    Tie _tapListener;
    Tie _dimming;
    Tie _flow;
    Tie _watch;
};

} // namespace zembrolt
