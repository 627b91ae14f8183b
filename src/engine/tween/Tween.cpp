/*
 * Builds tweens and runs them frame by frame. The building calls fill a State that all copies of a
 * Tween share, Play puts it in the Player's list, and AdvanceAll hands the frame's time to
 * Advance, which seeks, loops or finishes. Seek applies the eased share and then seeks the
 * children, which are driven by their parent and not by the list. Finish, Kill and Cut each set
 * HasEnded, after which AdvanceAll drops the state from the list.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <optional>

namespace zembrolt {
namespace {

// Sixty frames of 1/60 s must count as a second.
constexpr double RoundingSlack = 1e-6;

} // namespace

// A callback may kill, cut or complete the very tween that runs it. So the closures are released only when no call
// is under way, and every loop checks that the played tween, the `root`, is still going.
struct Tween::State final : Tied {
    struct Entry {
        float At;
        std::shared_ptr<State> Child;
    };

    // Counts the calls under way on a state, nested ones included. The outermost to leave an ended
    // state releases its closures, also when an exception unwinds it.
    class Call {
    public:
        explicit Call(State& state) : _state(state) { ++_state.Calls; }
        ~Call()
        {
            if (--_state.Calls == 0 && _state.HasEnded)
                _state.Release();
        }

    private:
        State& _state;
    };

    // Goes by index and runs a copy of each callback, since a callback may add another to the same
    // list and move its storage. Only a cut stops it: the last callbacks run when HasEnded is
    // already set.
    void Notify(const std::vector<Action>& callbacks, const State& root) const
    {
        for (std::size_t i = 0; i < callbacks.size() && !root.IsCut; ++i)
            RunGuarded(Action(callbacks[i]));
    }

    bool IsTargetGone() const { return Target && !Target->IsAlive(); }

    // Brings this tween and its children to `time`, counted from its own start. HasBegun outlives
    // Rewind, so the start callbacks and Begin run once, and later loops reuse the start value
    // read in the first.
    void Seek(float time, const State& root)
    {
        const Call call(*this);
        if (!std::exchange(HasBegun, true)) {
            Notify(StartCallbacks, root);
            if (Begin && !root.HasEnded && !IsTargetGone())
                Begin();
        }
        // Testing for the end first gives a tween of no length its full share instead of 0 / 0.
        const float way = Evaluate(Easing, time >= Duration ? 1 : time / Duration);
        if (Apply && !root.HasEnded && !IsTargetGone())
            Apply(way);

        // The ease bends the time that the children see: with `way` at 0.5 in a sequence of 2 s,
        // `now` is 1, and a child inserted at 0.75 is sought to 0.25.
        const float now = way * Duration;
        for (const Entry& entry : Entries) {
            State& child = *entry.Child;
            if (root.HasEnded || child.HasPassed || now < entry.At)
                continue;
            // Set before the child runs, so that a callback which completes the root does not make
            // the nested Seek run this child again.
            child.HasPassed = now >= entry.At + child.Duration;
            child.Seek(child.HasPassed ? child.Duration : now - entry.At, root);
            if (child.HasPassed && !root.HasEnded)
                child.Notify(child.CompleteCallbacks, root);
        }
    }

    // Goes from last to first, so that where several children change one property, the earliest
    // has the final word. After scaling 1 to 1.5 and back to 1, the second child restores 1.5,
    // then the first restores 1.
    void Rewind()
    {
        HasPassed = false;
        for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry)
            entry->Child->Rewind();
        if (HasBegun && Apply && !IsTargetGone())
            Apply(0);
    }

    // Carries the time left over into the next loop: with three loops of 0.25 s, a step of 0.6 s
    // plays two of them and seeks the third to 0.1.
    void Advance(double seconds)
    {
        const Call call(*this);
        Elapsed += seconds;
        while (Elapsed + RoundingSlack >= Duration) {
            if (LoopsLeft == 1) {
                Finish();
                return;
            }
            Seek(Duration, *this);
            if (HasEnded)
                return;
            Rewind();
            // Forever is negative, so it is never counted down.
            LoopsLeft -= LoopsLeft > 1;
            Elapsed = std::max(Elapsed - Duration, 0.0);
            // Without this, an endless tween of no length would never leave the loop; it gets one
            // round a frame.
            if (Duration <= RoundingSlack)
                return;
        }
        Seek(static_cast<float>(Elapsed), *this);
    }

    // Runs the rest in one step, dropping any loops left. IsFinishing turns away a callback that
    // completes the tween again during the Seek, and the second test of HasEnded catches one that
    // killed or cut it.
    void Finish()
    {
        const Call call(*this);
        if (HasEnded || std::exchange(IsFinishing, true))
            return;
        Seek(Duration, *this);
        if (std::exchange(HasEnded, true))
            return;
        Notify(CompleteCallbacks, *this);
        Notify(KillCallbacks, *this);
    }

    void Kill()
    {
        const Call call(*this);
        if (!std::exchange(HasEnded, true))
            Notify(KillCallbacks, *this);
    }

    void Cut() override
    {
        const Call call(*this);
        IsCut = true;
        HasEnded = true;
    }

    // While its last callbacks run it still counts, so that a sweep of ended ties does not silence the rest of them.
    bool IsOver() const override { return HasEnded && (IsCut || Calls == 0); }

    void Release()
    {
        // Freeing a closure may cut this tween again, so the fields are emptied before anything is freed.
        const auto released = std::tuple(std::exchange(Begin, {}), std::exchange(Apply, {}), std::exchange(Entries, {}),
                                         std::exchange(StartCallbacks, {}), std::exchange(CompleteCallbacks, {}),
                                         std::exchange(KillCallbacks, {}));
    }

    float Duration = 0;
    Ease Easing = Ease::Linear;
    // Rounds still to play, the current one included, or Forever.
    int LoopsLeft = 1;
    Action Begin;
    std::function<void(float)> Apply;
    std::vector<Entry> Entries;
    // Where the last Append began, which is where Join inserts.
    float LastAppendedAt = 0;
    std::vector<Action> StartCallbacks;
    std::vector<Action> CompleteCallbacks;
    std::vector<Action> KillCallbacks;
    std::string Id;
    std::string TargetName;
    // Without a token the target never counts as gone.
    std::optional<LifeToken> Target;

    double Elapsed = 0;
    int Calls = 0;
    bool IsPlayed = false;
    bool IsPaused = false;
    bool HasBegun = false;
    // For a child: its end has been reached in the parent's current round.
    bool HasPassed = false;
    bool IsFinishing = false;
    bool HasEnded = false;
    bool IsCut = false;
};

struct Tween::Player {
    std::vector<std::shared_ptr<State>> Played;
};

Tween::Tween(float duration, Action begin, std::function<void(float)> apply) : _state(std::make_shared<State>())
{
    _state->Duration = std::max(duration, 0.0f);
    _state->Easing = Ease::OutQuad;
    _state->Begin = std::move(begin);
    _state->Apply = std::move(apply);
}

Tween Tween::Sequence()
{
    return Tween(0, {}, {}).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& tween) const
{
    _state->LastAppendedAt = _state->Duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const
{
    return Insert(_state->LastAppendedAt, tween);
}

// Keeps the entries sorted by start, equal ones in the order added. Appending 0.3 s twice and
// joining 0.5 s puts the last two at 0.3 and makes the duration 0.8. The child's duration is read
// here, so finish building it first.
Tween Tween::Insert(float atTime, const Tween& tween) const
{
    auto& entries = _state->Entries;
    entries.insert(std::ranges::upper_bound(entries, atTime, {}, &State::Entry::At), {atTime, tween._state});
    _state->Duration = std::max(_state->Duration, atTime + tween.Duration());
    // Only the name is taken over, for Describe. Each child goes on checking its own token.
    if (_state->TargetName.empty())
        _state->TargetName = tween._state->TargetName;
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    return Append(Tween(seconds, {}, {}));
}

Tween Tween::AppendCallback(Action callback) const
{
    // A tween of no length passes as soon as the sequence reaches it, which runs its OnComplete.
    return Append(Tween(0, {}, {}).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const
{
    _state->Easing = ease;
    return *this;
}

Tween Tween::SetLoops(int count) const
{
    _state->LoopsLeft = count < 0 ? Forever : std::max(count, 1);
    return *this;
}

Tween Tween::SetId(std::string id) const
{
    _state->Id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(std::string name, LifeToken token) const
{
    _state->TargetName = std::move(name);
    _state->Target = std::move(token);
    return *this;
}

Tween Tween::OnStart(Action callback) const
{
    _state->StartCallbacks.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const
{
    _state->CompleteCallbacks.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Action callback) const
{
    _state->KillCallbacks.push_back(std::move(callback));
    return *this;
}

Tie Tween::Play() const
{
    if (!IsActive())
        return {};
    if (std::exchange(_state->IsPlayed, true))
        throw std::logic_error("A tween is played once");
    _state->IsPaused = false;
    Process::Local<Player>().Played.push_back(_state);
    return Tie(_state);
}

void Tween::Pause() const
{
    if (_state)
        _state->IsPaused = true;
}

void Tween::Resume() const
{
    if (_state)
        _state->IsPaused = false;
}

void Tween::Complete() const
{
    // The local copy keeps the state alive if a callback drops the last other reference to it.
    // Kill does the same.
    if (const std::shared_ptr<State> state = _state; state && state->LoopsLeft != Forever)
        state->Finish();
}

void Tween::Kill() const
{
    if (const std::shared_ptr<State> state = _state)
        state->Kill();
}

bool Tween::IsActive() const
{
    return _state && !_state->HasEnded;
}

bool Tween::IsPlaying() const
{
    return IsActive() && _state->IsPlayed && !_state->IsPaused;
}

float Tween::Duration() const
{
    return _state ? _state->Duration : 0;
}

std::string Tween::Describe() const
{
    if (!_state)
        return {};
    return _state->Id.empty() ? _state->TargetName : _state->TargetName + " (" + _state->Id + ")";
}

void Tween::KillAll()
{
    // Works on a copy of the list, as a kill callback may play new tweens; those are left running.
    for (const auto& state : std::vector(Process::Local<Player>().Played))
        state->Kill();
}

void Tween::AdvanceAll()
{
    auto& played = Process::Local<Player>().Played;
    const double seconds = Time::Delta();
    // The count is taken beforehand, so a tween played by a callback first advances in the next
    // frame. Access by index survives the list growing meanwhile.
    for (std::size_t i = 0, count = played.size(); i < count; ++i) {
        State& state = *played[i];
        if (state.HasEnded || state.IsPaused)
            continue;
        // A tween that throws is reported and killed, and the others still get their frame.
        try {
            state.Advance(seconds);
        } catch (const std::exception& error) {
            ReportUncaught(error);
            state.Kill();
        }
    }
    std::erase_if(played, [](const auto& state) { return state->HasEnded; });
}

} // namespace zembrolt
