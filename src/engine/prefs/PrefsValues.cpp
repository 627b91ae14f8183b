/*
 * Keeps the members sorted by key with each key present once, which lets every lookup be a binary
 * search through LowerBound. FromMembers establishes that order for a whole list at once, and the
 * editing methods preserve it by inserting exactly where LowerBound points. Insertions and
 * erasures can invalidate iterators and references obtained earlier.
 */
#include "engine/prefs/PrefsValues.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zembrolt {
namespace {

bool IsBefore(const PrefsValues::value_type& member, std::string_view key)
{
    return member.first < key;
}

} // namespace

// The game writes the members in the order of their keys, so they are sorted only if they are not.
PrefsValues PrefsValues::FromMembers(Members&& members, Repeats repeats)
{
    const auto byKey = [](const value_type& one, const value_type& other) { return one.first < other.first; };
    // The comparison is strict, so equal neighbours are found as well as misplaced ones, and a
    // sorted list with repeats is still cleaned.
    if (std::ranges::adjacent_find(members, std::not_fn(byKey)) != members.end()) {
        // Stability keeps repeats of a key in their given order, which decides the one that
        // stands.
        std::ranges::stable_sort(members, byKey);
        // Marks the end of the members kept so far. From a=1, b=2, a=3, sorted to a=1, a=3, b=2,
        // LastStands keeps a=3 and b=2; otherwise a=1 and b=2 stay.
        auto kept = members.begin();
        for (auto member = members.begin(); member != members.end(); ++member) {
            const bool isRepeat = repeats == Repeats::LastStands
                                      ? std::next(member) != members.end() && std::next(member)->first == member->first
                                      : kept != members.begin() && std::prev(kept)->first == member->first;
            if (isRepeat)
                continue;
            // Skips moving a member onto itself, which could lose its text.
            if (kept != member)
                *kept = std::move(*member);
            ++kept;
        }
        members.erase(kept, members.end());
    }
    PrefsValues values;
    values._members = std::move(members);
    return values;
}

PrefsValues::Members::iterator PrefsValues::LowerBound(std::string_view key)
{
    return std::lower_bound(_members.begin(), _members.end(), key, IsBefore);
}

PrefsValues::Members::const_iterator PrefsValues::LowerBound(std::string_view key) const
{
    return std::lower_bound(_members.begin(), _members.end(), key, IsBefore);
}

PrefsValues::const_iterator PrefsValues::find(std::string_view key) const
{
    const auto found = LowerBound(key);
    // The lower bound may be a greater key: searching b among a and c lands on c, so equality must
    // be checked.
    return found != _members.end() && found->first == key ? found : _members.end();
}

const std::string& PrefsValues::at(std::string_view key) const
{
    const auto found = find(key);
    if (found == end())
        throw std::out_of_range("no preference has the key " + std::string(key));
    return found->second;
}

// A missing key is inserted with an empty text, so merely reading through this adds a member.
std::string& PrefsValues::operator[](std::string_view key)
{
    auto found = LowerBound(key);
    if (found == _members.end() || found->first != key)
        found = _members.emplace(found, std::string(key), std::string());
    return found->second;
}

// Leaves an existing value untouched and returns its position with false.
std::pair<PrefsValues::const_iterator, bool> PrefsValues::try_emplace(std::string key, std::string value)
{
    const auto found = LowerBound(key);
    if (found != _members.end() && found->first == key)
        return {found, false};
    return {_members.emplace(found, std::move(key), std::move(value)), true};
}

void PrefsValues::insert_or_assign(std::string key, std::string value)
{
    const auto found = LowerBound(key);
    if (found != _members.end() && found->first == key)
        found->second = std::move(value);
    else
        _members.emplace(found, std::move(key), std::move(value));
}

// Returns the position after the erased member, which must belong to this object and not be its
// end.
PrefsValues::const_iterator PrefsValues::erase(const_iterator member)
{
    return _members.erase(member);
}

PrefsValues::size_type PrefsValues::erase(std::string_view key)
{
    const auto found = find(key);
    if (found == end())
        return 0;
    _members.erase(found);
    // Keys are unique, so at most one member goes.
    return 1;
}

} // namespace zembrolt
