#pragma once

#include "engine/base/Signal.h"

namespace zembrolt {

/// An event. Others subscribe to it through its read-only side, ISafeAction, and its owner fires it:
///
///     Keep(battle.OnFinished().Subscribe([this](bool isWin) { Show(isWin); }));
///
/// Actions run in the order added. One that is added during a firing waits for the next, and one whose tie is cut
/// falls silent at once. An exception ends the firing and reaches whoever fired. An action may destroy the event.
template <class... Arguments>
class SafeAction {
public:
    using Listener = std::function<void(Arguments...)>;

    SafeAction() = default;
    /// The subscribers follow the event.
    SafeAction(SafeAction&&) noexcept = default;
    SafeAction& operator=(SafeAction&&) = delete;
    ~SafeAction()
    {
        if (const std::shared_ptr<Lists> lists = std::move(_lists)) {
            lists->Subscribers.Clear();
            lists->OneTimeActions.Clear();
        }
    }

    Tie Subscribe(Listener action) const { return GetLists().Subscribers.Listen(std::move(action)); }
    void Unsubscribe(Tie& subscription) const { subscription.Reset(); }
    /// Runs at the next Invoke only, after the subscribers. One that is set by another one-time action never runs.
    Tie SetOneTimeAction(Listener action) const { return GetLists().OneTimeActions.Listen(std::move(action)); }

    void Invoke(Arguments... arguments)
    {
        if (const std::shared_ptr<Lists> lists = _lists) {
            lists->Subscribers.Fire(arguments...);
            lists->OneTimeActions.Fire(arguments...);
            lists->OneTimeActions.Clear();
        }
    }

protected:
    void NotifySubscribers(Arguments... arguments) const
    {
        if (_lists)
            _lists->Subscribers.Fire(arguments...);
    }

private:
    struct Lists {
        Signal<Arguments...> Subscribers;
        Signal<Arguments...> OneTimeActions;
    };

    Lists& GetLists() const
    {
        if (!_lists)
            _lists = std::make_shared<Lists>();
        return *_lists;
    }

    mutable std::shared_ptr<Lists> _lists;
};

/// An event that can be subscribed to but not fired.
template <class... Arguments>
using ISafeAction = const SafeAction<Arguments...>;

} // namespace zembrolt
