#pragma once

#include "engine/prefs/PrefsValues.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembrolt {

/// What one text of the preferences holds, a file or a store within one: the values that read whole, the one that its
/// break cuts, as far as it goes, and what went wrong.
struct PrefsText {
    bool Exists = false;
    PrefsValues Whole;
    std::optional<std::pair<std::string, std::string>> Cut;
    std::string Fault;

    /// An object of texts as far as it reads. A fault names `source`.
    static PrefsText Salvage(std::string_view text, const std::string& source = "");

    bool IsDamaged() const { return Exists && !Fault.empty(); }
    bool IsComplete() const { return Exists && Fault.empty(); }
    /// The whole values, and the cut one under a key that none of them has.
    PrefsValues Salvaged() const&;
    PrefsValues Salvaged() &&;
};

/// What putting texts together made of each value, for the warning.
struct PrefsAssembly {
    PrefsValues Values;
    /// The keys that the newest text holds whole.
    std::size_t KeptWhole = 0;
    /// The keys taken whole from the last of the texts, the last good copy.
    std::size_t FromLast = 0;
    /// The keys that no text holds whole, which keep what reads of the newest that holds them cut.
    std::vector<std::string> KeptCut;
    /// The values that the newest text cuts and which were stores, put together member by member in turn.
    std::vector<PrefsAssembly> Stores;
    /// Of a store: its key, and why the newest text of it did not read.
    std::string Key;
    std::string Fault;
};

/// An object of texts, as the files and their stores are written.
std::string WriteTexts(const PrefsValues& values);

/// The one rule by which damaged texts become the state that a start lives on. `newestFirst` are the readings of one
/// state's texts, from the newest to the last good copy. Each value comes from the newest text that holds it whole. One
/// that no text holds whole keeps what reads of the newest that holds it cut short. A value that the newest text cuts
/// and which is itself an object of texts there and in a later text (a store of records) is not taken whole from the
/// later text but put together by the same rule, member by member, so that what the newest held before its break is
/// kept. Only the values of the texts themselves are so taken for stores (`nests`), not the members of a store.
PrefsAssembly PutTogether(std::span<const PrefsText> newestFirst, bool nests = true);

} // namespace zembrolt
