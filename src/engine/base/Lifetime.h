#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zembrolt {

using Action = std::function<void()>;

/// Something that calls back later: a listener, a routine, a playing tween, a started command.
class Tied {
public:
    virtual ~Tied() = default;

    /// Stops it for good, without running any of its callbacks. May be called from inside one of them.
    virtual void Cut() = 0;
    /// Whether it has ended, by itself or by a cut.
    virtual bool IsOver() const = 0;
};

/// A closure that captures an object is handed over with that object as its owner, and falls silent once the owner
/// has gone. This is the first of the three tools for it: everything that calls back later hands out a tie when it
/// is started, and falls silent when the tie is dropped, reset or assigned over. Hold the tie in a field to end it by
/// hand, or give it to Lifetime::Keep. The others are Lifetime::Guard and Handle.
class [[nodiscard]] Tie {
public:
    Tie() = default;
    explicit Tie(std::shared_ptr<Tied> tied) : _tied(std::move(tied)) {}
    Tie(Tie&&) noexcept = default;
    Tie& operator=(Tie&& other) noexcept;
    ~Tie() { Reset(); }

    void Reset();
    bool IsActive() const { return _tied && !_tied->IsOver(); }

private:
    std::shared_ptr<Tied> _tied;
};

/// Several ties that end together, such as the listeners of one opening of a popup.
class Ties {
public:
    Ties() = default;
    Ties(const Ties&) = delete;
    Ties& operator=(const Ties&) = delete;
    ~Ties() { Clear(); }

    /// Ties that have ended are swept out as new ones come, so a long-lived list does not grow.
    void Add(Tie tie);
    void Clear();

private:
    static constexpr std::size_t FirstSweepSize = 4;

    std::vector<Tie> _ties;
    std::size_t _sweepSize = FirstSweepSize;
};

/// Tells whether a Lifetime still lasts.
class LifeToken {
public:
    LifeToken() = default;
    explicit LifeToken(std::shared_ptr<const bool> isAlive) : _isAlive(std::move(isAlive)) {}

    bool IsAlive() const { return _isAlive && *_isAlive; }

private:
    std::shared_ptr<const bool> _isAlive;
};

/// Base of whatever starts things that must end with it: nodes, components, commands and managers.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { EndLife(); }

    /// Lets it go on until it ends by itself or this object goes.
    void Keep(Tie tie);

    LifeToken Token() const;

    /// Wraps a closure that is handed to something that stores it, so that it does nothing once this object is gone.
    /// The builders of commands take the owner instead and guard for themselves: Do(*this, [this] { ... }).
    template <class Function>
    auto Guard(Function function) const
    {
        return [token = Token(), function = std::move(function)](auto&&... arguments) {
            if (token.IsAlive())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Empties every handle and cuts every kept tie, ahead of the destructor.
    void EndLife();
    bool HasLifeEnded() const { return _hasEnded; }
    /// Begins a new life after EndLife. The handles of the old one stay empty.
    void RenewLife();

private:
    mutable std::shared_ptr<bool> _isAlive;
    bool _hasEnded = false;
    Ties _kept;
};

/// A pointer to a Lifetime that reads as empty once the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : _object(object), _token(object ? object->Token() : LifeToken()) {}
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return _token.IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return _token.IsAlive(); }

private:
    T* _object = nullptr;
    LifeToken _token;
};

} // namespace zembrolt
