/*
 * Cuts callbacks when their ties are dropped, singly, by list or with a whole Lifetime; a list is
 * moved aside before it is emptied, because cutting can re-enter it.
 */
#include "engine/base/Lifetime.h"

#include <algorithm>

namespace zembrolt {

Tie& Tie::operator=(Tie&& other) noexcept
{
    const std::shared_ptr<Tied> previous = std::exchange(_tied, std::move(other._tied));
    if (previous && previous != _tied)
        previous->Cut();
    return *this;
}

void Tie::Reset()
{
    if (const std::shared_ptr<Tied> tied = std::move(_tied))
        tied->Cut();
}

void Ties::Add(Tie tie)
{
    if (!tie.IsActive())
        return;
    _ties.push_back(std::move(tie));
    if (_ties.size() < _sweepSize)
        return;

    // Dropping a tie frees closures, whose destructors may come back here, so the list is settled first.
    std::vector<Tie> all = std::exchange(_ties, {});
    for (Tie& kept : all) {
        if (kept.IsActive())
            _ties.push_back(std::move(kept));
    }
    // With 3 survivors the next sweep comes at 6 ties; with 1, at 4.
    _sweepSize = std::max(FirstSweepSize, _ties.size() * 2);
}

void Ties::Clear()
{
    std::vector<Tie> ties = std::exchange(_ties, {});
    while (!ties.empty())
        ties.pop_back();
}

void Lifetime::Keep(Tie tie)
{
    if (!_hasEnded)
        _kept.Add(std::move(tie));
}

LifeToken Lifetime::Token() const
{
    if (!_isAlive)
        _isAlive = std::make_shared<bool>(!_hasEnded);
    return LifeToken(_isAlive);
}

void Lifetime::EndLife()
{
    // Set before the ties are cut, so a tie kept meanwhile is dropped, and thus cut, at once.
    _hasEnded = true;
    if (_isAlive)
        *_isAlive = false;
    _kept.Clear();
}

void Lifetime::RenewLife()
{
    // Old tokens keep the old flag, which stays false; the next Token makes a new one.
    if (std::exchange(_hasEnded, false))
        _isAlive.reset();
}

} // namespace zembrolt
