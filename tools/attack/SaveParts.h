#pragma once

#include "Mutation.h"
#include "Save.h"

#include <set>

namespace zembrolt {

/// The parts of a player's view, by the names of PlayerView, that one damage to a save may change.
class TouchedParts {
public:
    void Add(std::string part) { _parts.insert(std::move(part)); }
    /// Whether it is one of them, or within one.
    bool Covers(std::string_view part) const;
    /// Whether that very part, and not just something within it, is among them.
    bool HasWhole(const std::string& part) const { return _parts.contains(part); }
    std::string Describe() const;

    /// The records whose texts differ from the sound ones.
    std::set<std::string> Records;
    /// Whether the file or its store does not read or holds no record, so that everything must come back from the
    /// last good copy.
    bool IsWholeLost = false;

private:
    std::set<std::string> _parts;
};

/// What the records hold by number or by name, and which of their members are dates.
const JsonHints& RecordHints();

/// What a damaged file may change of what the sound save shows. A file or a store that does not read, or that holds
/// none of the records, comes back from the last good copy, so it touches nothing. Otherwise each record whose text
/// differs is touched: all of it if it is no JSON object, and else what the place of the change leads to, in the sound
/// record and in the damaged one, since a changed name makes an entry stand for another. Copies and entries that name
/// nothing touch nothing.
TouchedParts FindTouchedParts(const Save& sound, const std::string& damagedFile, const std::string& target,
                              const Mutation& change);

} // namespace zembrolt
