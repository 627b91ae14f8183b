#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolt {

/// For a record's validator: unless `isTrue`, the record counts as one that does not read. `expected` completes the
/// sentence "The record must hold ...". Meant for what leaves nothing of the record worth keeping; a single bad value
/// or entry is mended through RecordRepairs instead.
inline void RecordMustHold(bool isTrue, std::string_view expected)
{
    if (!isTrue)
        throw FormatError(fmt::format("The record must hold {}", expected));
}

/// What a validator changed in a record that reads but holds something that cannot be, so that the rest of it is
/// kept. Each change is a phrase such as "dropped the deal Dragon"; the data manager logs them all in one warning.
class RecordRepairs {
public:
    RecordRepairs() = default;
    /// Begins with what the reader of the record's text mended, and knows which of its lists the reader cut.
    explicit RecordRepairs(JsonSalvage salvage) : _changes(std::move(salvage.Mends)), _cuts(std::move(salvage.Cuts)) {}
    /// For the new player's record that stands in for one refused whole, or for one that is not stored.
    static RecordRepairs StartingAgain()
    {
        RecordRepairs repairs;
        repairs._isStartingAgain = true;
        return repairs;
    }

    void Note(std::string change) { _changes.push_back(std::move(change)); }
    bool IsStartingAgain() const { return _isStartingAgain; }

    /// Brings `value` within [least, most], noting the change under `name`. A NaN becomes `least`.
    template <class T>
    void Clamp(T& value, T least, T most, std::string_view name)
    {
        const T mended = !(value >= least) ? least : !(value <= most) ? most : value;
        if (mended == value)
            return;
        Note(fmt::format("{} {} became {}", name, value, mended));
        value = mended;
    }

    /// Drops each entry of which `fault` says what is wrong with it, keeping the others in their order. `fault`
    /// returns an empty text for a sound entry.
    template <class Entries, class Fault>
    void DropEach(Entries& entries, Fault fault)
    {
        std::erase_if(entries, [&](const auto& entry) {
            std::string what = fault(entry);
            if (what.empty())
                return false;
            Note("dropped " + what);
            return true;
        });
    }

    /// Whether the reader cut the list or object at `path` (as JsonValue::Path writes it), so that what it held beyond
    /// ForgivenListLength entries is not known.
    bool IsCut(std::string_view path) const { return std::ranges::find(_cuts, path) != _cuts.end(); }

    bool IsEmpty() const { return _changes.empty(); }
    /// The first few changes, and how many more there are, so that a list of thousands makes a line and not a page.
    std::string Describe() const
    {
        constexpr std::size_t shown = 5;
        if (_changes.size() <= shown + 1)
            return fmt::format("{}", fmt::join(_changes, "; "));
        return fmt::format("{}; and {} more", fmt::join(_changes.begin(), _changes.begin() + shown, "; "),
                           _changes.size() - shown);
    }

private:
    std::vector<std::string> _changes;
    std::vector<std::string> _cuts;
    bool _isStartingAgain = false;
};

} // namespace zembrolt
