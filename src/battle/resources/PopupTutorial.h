#pragma once

#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

/// Plays the tutorial steps that take place inside a popup, with the popup's own "hintBanner" and its
/// "introTutorialButton", which takes a tap anywhere on the screen. Each hint stands on a node of the popup's layout,
/// clear of what it is about.
class PopupTutorial final : public Component {
public:
    /// For one opening of the popup.
    void Init(ITutorialManager& tutorialManager, const CurrentTutorialStepController& stepController);

    /// Runs a flow made of the commands below. A location without a step controller teaches nothing.
    void Play(CommandPtr flow);
    /// Takes the lesson off the screen without pressing its button. The step comes again at the next opening.
    void Stop();

    CommandPtr GetStartCommand(TutorialsStepName step);
    /// Lights up the area and waits for a tap anywhere.
    CommandPtr GetExplainCommand(TutorialsStepName step, std::string hintKey, Node& hintPlace, Image& area);
    /// Has the player tap the button. It is passed over if the button is hidden or disabled when its turn comes.
    CommandPtr GetTapCommand(TutorialsStepName step, std::string hintKey, Node& hintPlace, Button& button,
                             float handDelay = 0);
    CommandPtr GetCompleteCommand(TutorialsStepName step);

    void Load(const JsonValue& properties) override;

private:
    CommandPtr GetHintedStep(TutorialsStepName step, const std::string& hintKey, const Node& hintPlace,
                             ButtonTapTutorialData data);

    TutorialHintBanner* _hintBanner = nullptr;
    Button* _introTutorialButton = nullptr;
    ITutorialManager* _tutorialManager = nullptr;
    Handle<TutorialStepBaseController> _stepController;
    std::optional<TutorialsStepName> _stepInProgress;
    Tie _flow;
};

} // namespace zembrolt
