#pragma once

#include "engine/base/Lifetime.h"
#include "engine/tween/Ease.h"

#include <string>

namespace zembrolt {

/// A change spread over game time, or a sequence of them. Tweens.h has the usual ones. Copies of a Tween refer to
/// the same animation, which does nothing until it is played:
///
///     _pulse = Tween::Sequence().Append(TweenScale(icon, 1.5f, 0.3f)).Append(TweenScale(icon, 1, 0.3f)).Play();
///
/// A tween reads its start value when its time begins, plays once and is then killed. One whose target is gone
/// changes nothing more, but still runs its time, so that nothing waits for it for ever.
class Tween {
public:
    static constexpr int Forever = -1;

    /// No tween: not active, and safe to pause, complete and kill.
    Tween() = default;
    /// `begin` is called once when its time begins, then `apply` with the eased share of the way. Eases out-quad.
    Tween(float duration, Action begin, std::function<void(float)> apply);
    /// An empty timeline. Its own ease, linear unless set, bends the time of everything in it.
    static Tween Sequence();

    explicit operator bool() const { return _state != nullptr; }

    // Building a sequence. What is added belongs to it and is not played on its own.

    Tween Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atTime, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    Tween SetEase(Ease ease) const;
    /// How often it plays, each time from the start. Not for a tween inside a sequence.
    Tween SetLoops(int count) const;
    /// Names it in log lines.
    Tween SetId(std::string id) const;
    Tween SetTarget(std::string name, LifeToken token) const;

    // Each call adds a callback.

    Tween OnStart(Action callback) const;
    Tween OnComplete(Action callback) const;
    /// After OnComplete, or when it is killed. Not when its tie is cut.
    Tween OnKill(Action callback) const;

    /// Plays until it ends or the tie is cut.
    Tie Play() const;
    void Pause() const;
    void Resume() const;
    /// Jumps to the end and completes. A tween that loops for ever has no end and goes on.
    void Complete() const;
    /// Ends it where it is.
    void Kill() const;

    /// Not yet completed, killed or cut.
    bool IsActive() const;
    bool IsPlaying() const;
    float Duration() const;
    /// Its id and target, for log lines.
    std::string Describe() const;

    /// Kills every tween that has been played.
    static void KillAll();
    /// The stage of a frame, for the Engine.
    static void AdvanceAll();

private:
    struct State;
    struct Player;

    std::shared_ptr<State> _state;
};

} // namespace zembrolt
