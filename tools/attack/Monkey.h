#pragma once

#include "Dice.h"
#include "Session.h"

#include <map>

namespace zembrolt {

/// A player without a plan. It mostly taps buttons that can be tapped, since random points alone get nowhere, and it
/// has moods: for a while it favours some buttons and shuns others, hurries or dawdles, so that it both stays in a
/// popup long enough to reach its depths and hits the gaps between two steps of a flow.
class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : _session(session), _dice(seed) {}

    /// One tap or drag, and the pause after it.
    void Act();
    /// Loses the network or finds it, moves the clock, resizes, takes the focus away or restarts the game.
    void DisturbTheWorld();
    /// Takes its fingers off the screen.
    void LetGo();

    /// How often it has tapped the buttons of each name.
    const std::map<std::string, int>& Taps() const { return _taps; }

private:
    SeenButton ChooseButton();
    Vec2 AnyPixel();
    void TapWithTwoFingers();
    void HoldOrRelease();
    void Drag();
    void Pause();
    void ChangeMood();
    void JumpInTime();
    void Restart();

    Session& _session;
    Dice _dice;
    std::map<std::string, int> _likings;
    int _longestPauseFrames = 20;
    std::optional<Vec2> _heldPixel;
    std::map<std::string, int> _taps;
};

} // namespace zembrolt
