#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace zembrolt {

/// Everything that would otherwise be a static variable. The Engine owns the one Process, so a test that makes a new
/// Engine starts from nothing. Main thread only.
///
/// Keep the state's type private to its file and reach it through static accessors:
///     struct ClickState { DateTime LastClick; };
///     Process::Local<ClickState>().LastClick = ...
class Process {
public:
    Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Destroys the states in the reverse order of their first use.
    ~Process();

    static bool Exists() { return _current != nullptr; }

    /// The process's one T, made on first use.
    template <class T>
    static T& Local()
    {
        static const std::size_t slot = NewSlot();
        if (void* state = Find(slot))
            return *static_cast<T*>(state);
        return *static_cast<T*>(Install(slot, std::make_shared<T>()));
    }

    /// Asks the host to end the program after this frame. A failure's status is never replaced.
    static void Quit(int exitStatus = 0);
    static std::optional<int> RequestedExitStatus();

private:
    static std::size_t NewSlot();
    static void* Install(std::size_t slot, std::shared_ptr<void> state);
    static void* Find(std::size_t slot)
    {
        return _current && slot < _current->_states.size() ? _current->_states[slot].get() : nullptr;
    }

    static inline Process* _current = nullptr;

    std::vector<std::shared_ptr<void>> _states;
    std::vector<std::size_t> _order;
    std::optional<int> _exitStatus;
};

} // namespace zembrolt
