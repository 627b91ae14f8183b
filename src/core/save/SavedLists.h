#pragma once

#include <string_view>
#include <vector>

namespace zembrolt {

/// What the game does with the lists of a saved record, which tells the reader of a damaged text what it lost: a list
/// that the game never writes empty has been emptied, and an entry that the last good copy holds and the text lacks,
/// in a list that the game only ever adds to, has been lost. A record's table stands beside its save format, as an
/// overload of SavedListsOf for a pointer to it; a record without one has no such lists.
struct SavedLists {
    /// A list that the game only ever adds to, and what tells its entries apart.
    struct AddedOnlyList {
        /// Its JSON pointer within the record, such as "/Items".
        std::string_view List;
        /// Pointers within an entry to what makes it that entry, such as "/Kind"; "" for the whole entry.
        std::vector<std::string_view> Key;
        /// A member that began the list and that must hold the same in the text and the copy, such as the time of the
        /// reset that emptied it; "" where nothing empties it.
        std::string_view Since;
    };

    /// The JSON pointers of the lists that the game never writes empty.
    std::vector<std::string_view> NeverEmpty;
    std::vector<AddedOnlyList> AddedOnly;
};

/// A record whose save format has no table of its own.
inline SavedLists SavedListsOf(const void* /*record*/)
{
    return {};
}

} // namespace zembrolt
