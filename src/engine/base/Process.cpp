/*
 * Keeps one state per type in numbered slots, reached through the single live Process.
 */
#include "engine/base/Process.h"

#include <stdexcept>

namespace zembrolt {

Process::Process()
{
    if (_current)
        throw std::logic_error("Only one Engine can exist at a time");
    _current = this;
}

Process::~Process()
{
    // Each state leaves its slot before it is destroyed, while _current is still set, so its
    // destructor can reach the states made before it.
    while (!_order.empty()) {
        const std::shared_ptr<void> state = std::move(_states[_order.back()]);
        _order.pop_back();
    }
    _current = nullptr;
}

void Process::Quit(int exitStatus)
{
    // Calls with 0, 3 and then 5 leave 3.
    if (_current->_exitStatus.value_or(0) == 0)
        _current->_exitStatus = exitStatus;
}

std::optional<int> Process::RequestedExitStatus()
{
    return _current->_exitStatus;
}

std::size_t Process::NewSlot()
{
    // Counts across the whole program, since a type keeps its slot when a new Process begins.
    static std::size_t count = 0;
    return count++;
}

void* Process::Install(std::size_t slot, std::shared_ptr<void> state)
{
    if (!_current)
        throw std::logic_error("This needs an Engine");
    if (_current->_states.size() <= slot)
        _current->_states.resize(slot + 1);
    _current->_states[slot] = std::move(state);
    _current->_order.push_back(slot);
    return _current->_states[slot].get();
}

} // namespace zembrolt
