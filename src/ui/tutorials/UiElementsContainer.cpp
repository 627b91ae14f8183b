/*
 * Binds two tutorial layers, one under the popups and one over them, to their nodes, and clears
 * both whenever a change of location finishes. Load must run before the rest, because it fills the
 * pointers that the reset and the accessors dereference.
 */
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(TutorialContainer);
ZEMBROLT_COMPONENT(UiElementsContainer);

void TutorialContainer::Init(const ILocationChangeBaseManager& locationChangeManager)
{
    _locationListener =
        locationChangeManager.OnLocationChangeFinished().Subscribe([this] { ResetTutorialContainer(); });
}

void TutorialContainer::ResetTutorialContainer()
{
    // Ends the turn before anything is cleared. A step that began turn 4 now gets false from
    // IsTurn(4), as the counter is 5.
    ++_turn;
    _tutorialBlocker->Clear();
    _hand->Dispose();
    for (const auto& clone : _buttonsContainer->Children()) {
        // Hiding takes the copy off the screen now, whether or not Destroy takes effect at once.
        clone->SetActive(false);
        clone->Destroy();
    }
}

void TutorialContainer::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _tutorialBlocker = Require<zembrolt::TutorialBlocker>("tutorialBlocker");
    _hand = Require<TutorialHandController>("handController");
    _buttonsContainer = Require("buttonsContainer");
}

void UiElementsContainer::Init(const ILocationChangeBaseManager& locationChangeManager)
{
    _containerUnderPopups->Init(locationChangeManager);
    _containerOverPopups->Init(locationChangeManager);
}

void UiElementsContainer::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _popupContainer = Require("popupContainer");
    _containerUnderPopups = Require<TutorialContainer>("containerUnderPopups");
    _containerOverPopups = Require<TutorialContainer>("containerOverPopups");
}

} // namespace zembrolt
