#pragma once

#include "ui/contracts/ILocationChangeBaseManager.h"
#include "ui/tutorials/TutorialBlocker.h"
#include "ui/tutorials/TutorialHandController.h"

namespace zembrolt {

/// One layer on which tutorial steps play: a dimmer, lifted copies of buttons above it, and the hand above those.
class TutorialContainer final : public Component {
public:
    /// From now on, every change of location clears the layer.
    void Init(const ILocationChangeBaseManager& locationChangeManager);
    /// Takes the dimmer, the hint, the hand and the copies off the screen at once.
    void ResetTutorialContainer();
    /// Steps use the layer in turn. A turn lasts until the next begins or the layer is reset.
    unsigned BeginTurn() { return ++_turn; }
    bool IsTurn(unsigned turn) const { return turn == _turn; }

    zembrolt::TutorialBlocker& TutorialBlocker() const { return *_tutorialBlocker; }
    TutorialHandController& Hand() const { return *_hand; }
    Node& ButtonsContainer() const { return *_buttonsContainer; }

    void Load(const JsonValue& properties) override;

private:
    zembrolt::TutorialBlocker* _tutorialBlocker = nullptr;
    TutorialHandController* _hand = nullptr;
    Node* _buttonsContainer = nullptr;
    unsigned _turn = 0;
    Tie _locationListener;
};

/// The parent of the popups, with a tutorial layer under and another over them. Its layout is Ui/UiElements.
class UiElementsContainer final : public Component {
public:
    void Init(const ILocationChangeBaseManager& locationChangeManager);

    Node& PopupContainer() const { return *_popupContainer; }
    TutorialContainer& ContainerUnderPopups() const { return *_containerUnderPopups; }
    TutorialContainer& ContainerOverPopups() const { return *_containerOverPopups; }

    void Load(const JsonValue& properties) override;

private:
    Node* _popupContainer = nullptr;
    TutorialContainer* _containerUnderPopups = nullptr;
    TutorialContainer* _containerOverPopups = nullptr;
};

} // namespace zembrolt
