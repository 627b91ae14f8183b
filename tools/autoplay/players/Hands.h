#pragma once

#include "engine/host/Harness.h"

#include <random>

namespace zembrolt {

/// Taps at a person's uneven pace, which the seed decides. Whatever does not appear in good time is a
/// std::runtime_error that says what was on the screen instead.
class Hands {
public:
    using Target = std::function<std::optional<Vec2>()>;

    Hands(Harness& game, std::uint64_t seed) : _game(game), _whims(seed) {}

    /// Taps, and then pauses.
    void Tap(Vec2 pixel);
    /// Waits until the button at that path (see Eyes) takes taps and has stopped moving.
    void Tap(std::string_view path);
    /// The same, if it takes taps now.
    bool TryTap(std::string_view path);
    void Pause();
    void WaitUntil(std::string_view awaited, const std::function<bool()>& condition);

    /// Taps whatever the hints point at, until no more come.
    void FollowHints();
    /// Taps a button of the HUD, and follows any hints that the popup opens with.
    void Open(std::string_view buttonPath, std::string_view popupName);
    /// Taps the button, and waits for the popup to go.
    void Close(std::string_view popupName, std::string_view buttonPath = "closeButton");

    /// One of so many choices, from 0.
    std::size_t Pick(std::size_t count) { return _whims() % count; }

private:
    void TapAtRest(std::string_view awaited, const Target& target);

    Harness& _game;
    /// Apart from the game's own random numbers, and the same on every machine.
    std::mt19937_64 _whims;
};

} // namespace zembrolt
