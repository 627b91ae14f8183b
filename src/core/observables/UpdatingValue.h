#pragma once

#include "core/observables/SafeAction.h"

namespace zembrolt {

/// An observable value. Every set notifies the subscribers, also when the new value equals the old one; they read
/// Value and PreviousValue themselves. One-time actions wait for Invoke.
template <class T>
class UpdatingValue : public SafeAction<> {
public:
    UpdatingValue() = default;
    explicit UpdatingValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    const T& PreviousValue() const { return _previousValue; }
    /// Whether the last set left the value as it was.
    bool IdPreviousSame() const { return _value == _previousValue; }

    void SetValue(T value)
    {
        _previousValue = std::exchange(_value, std::move(value));
        NotifySubscribers();
    }

protected:
    T& MutableValue() { return _value; }

private:
    T _value{};
    T _previousValue{};
};

/// A value that can be read and subscribed to but not set.
template <class T>
using IUpdatingValue = const UpdatingValue<T>;

} // namespace zembrolt
