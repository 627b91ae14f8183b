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
    /// Whether the file or its store does not read or holds no record, so that what it held whole comes back, from it
    /// or from the last good copy, and the rest from the copy.
    bool IsWholeLost = false;
    /// The records of a store that reads which the damage took whole.
    std::set<std::string> Lost;
    /// The records that the damage took whole and that the last good copy holds: they are as the copy has them.
    std::set<std::string> FromCopy;
    /// The records of a file or a store that does not read, which both it and the copy hold whole: they are as either
    /// has them.
    std::set<std::string> FromEither;
    /// The records that a warning must name, since their texts are damaged in a way that cannot go unnoticed.
    std::set<std::string> MustBeNamed;

private:
    std::set<std::string> _parts;
};

/// A save with something damaged in it, as a start finds it.
struct Damage {
    /// A record's name, a preferences key, or the file's name.
    std::string Target;
    Mutation Change;
    std::string FileText;
    /// The last good copy beside it, as the start finds it; none if there is none.
    std::optional<std::string> CopyText;
    /// Zeros that follow the text in the file, which holds them as a hole and not on the disk.
    std::uintmax_t TrailingZeros = 0;
};

/// What the records hold by number or by name, and which of their members are dates.
const JsonHints& RecordHints();

/// Every part of the records, as a touch of the whole of each.
TouchedParts PartsOf(const std::set<std::string>& records);
/// Whether the text of a file or a store holds the record of the save whole, as the save writes it.
bool HoldsWhole(std::string_view text, const Save& save, const std::string& record, bool isStore = false);

/// What a damaged save may change of what the sound one shows, beside a last good copy that is an earlier state of
/// it. A record that the damage took whole (one missing, null or empty, no JSON object, or an object that holds
/// none of its members) is as the copy has it, or if the copy does not hold it whole, touched whole. Of a file or a
/// store that does not read, or of a file longer than the game reads, a record that it holds whole is as it has it or
/// as the copy has it if the copy is whole too, as it has it if the text is only cut after it, and otherwise touched
/// whole; the rest are taken whole. Otherwise each record whose text differs is touched: all of it if it is no JSON
/// object, and else what the place of the change leads to, in the sound record and in the damaged one, since a changed
/// name makes an entry stand for another. Copies and entries that name nothing touch nothing, and the values that a cut
/// leaves out are touched as if left out.
TouchedParts FindTouchedParts(const Save& sound, const Save& copy, const Damage& damage);

} // namespace zembrolt
