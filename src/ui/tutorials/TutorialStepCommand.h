#pragma once

#include "core/commands/Command.h"
#include "ui/tutorials/TutorialHandController.h"

namespace zembrolt {

/// A piece of teaching on the screen, which completes when the player has done what it asks. It is used once.
class TutorialStepCommand : public Command {
public:
    /// Ends it as if the player had done so.
    virtual void CompleteTutorial() = 0;
    /// Stops listening to the player.
    virtual void Dispose() = 0;

protected:
    explicit TutorialStepCommand(TutorialHandController& hand) : Hand(hand) {}

    virtual void StartTutorial() = 0;
    void ShowHand() const { SetHandActive(true); }
    void HideHand() const { SetHandActive(false); }

    const Handle<TutorialHandController> Hand;

private:
    void Started() final { StartTutorial(); }

    void SetHandActive(bool isActive) const
    {
        if (Hand)
            Hand->SetActive(isActive);
    }
};

} // namespace zembrolt
