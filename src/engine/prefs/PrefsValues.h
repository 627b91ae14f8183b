#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembrolt {

/// Texts by key, in the order of the keys, used as a map of them is. They lie in one sorted sequence rather than in a
/// node each, so that a file of very many values becomes one at about the cost of reading it, and is copied and
/// compared as fast. A value changes through the map, never through an iterator, so the keys stay in order. A key
/// added or erased moves those after it: the game keeps a few dozen keys.
class PrefsValues {
public:
    using key_type = std::string;
    using mapped_type = std::string;
    using value_type = std::pair<std::string, std::string>;
    using Members = std::vector<value_type>;
    using iterator = Members::const_iterator;
    using const_iterator = Members::const_iterator;
    using size_type = std::size_t;

    PrefsValues() = default;
    /// Of members that repeat a key, the first stands, as in a map built of them.
    PrefsValues(std::initializer_list<value_type> members) : PrefsValues(members.begin(), members.end()) {}
    template <std::input_iterator Iterator>
    PrefsValues(Iterator first, Iterator last)
    {
        Members members;
        for (; first != last; ++first)
            members.emplace_back(first->first, first->second);
        *this = FromMembers(std::move(members), Repeats::FirstStands);
    }

    /// Members in the order that a text holds them: of those that repeat a key, the last stands, as in the text.
    static PrefsValues FromText(Members&& members) { return FromMembers(std::move(members), Repeats::LastStands); }

    const_iterator begin() const { return _members.begin(); }
    const_iterator end() const { return _members.end(); }
    size_type size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }
    void clear() { _members.clear(); }

    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != end(); }
    /// Throws std::out_of_range for a key that is not there.
    const std::string& at(std::string_view key) const;
    /// The value of the key, which is added, empty, if it is not there.
    std::string& operator[](std::string_view key);
    /// Adds the member unless the key is there, and tells where the key's member is and whether it was added.
    std::pair<const_iterator, bool> try_emplace(std::string key, std::string value);
    void insert_or_assign(std::string key, std::string value);
    const_iterator erase(const_iterator member);
    size_type erase(std::string_view key);

    bool operator==(const PrefsValues&) const = default;

private:
    enum class Repeats { FirstStands, LastStands };

    static PrefsValues FromMembers(Members&& members, Repeats repeats);
    Members::iterator LowerBound(std::string_view key);
    Members::const_iterator LowerBound(std::string_view key) const;

    Members _members;
};

} // namespace zembrolt
