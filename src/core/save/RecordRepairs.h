#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Records.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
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

/// Where KeepOneOfEach leaves the entry that it keeps of those that share a key.
enum class KeptPlace {
    /// In the place of the first of them.
    OfTheFirst,
    /// In its own place.
    OfThePreferred,
};

/// Where a value lies in a record, so that the reader of its text can take it from the last good copy where the value
/// there is damaged: a JSON pointer such as "/Level", or a member of an entry of a list, which is found in the text and
/// the copy by its key (SavedLists) or else by its first member, so that entries dropped or added on the way do not
/// move it.
class RecordPlace {
public:
    RecordPlace(std::string pointer) : _pointer(std::move(pointer)) {}
    RecordPlace(const char* pointer) : _pointer(pointer) {}
    /// The member at `member`, a pointer within the entry, of `entry` in the list at `list`.
    template <class Entry>
    RecordPlace(std::string list, const Entry& entry, std::string member)
        : _pointer(std::move(list)), _entry(ToJson(entry)), _member(std::move(member))
    {
    }

    /// The whole pointer, or that of the list.
    const std::string& Pointer() const { return _pointer; }
    /// The entry as JSON text, or an empty text for a place given by its pointer alone.
    const std::string& Entry() const { return _entry; }
    const std::string& Member() const { return _member; }

private:
    std::string _pointer;
    std::string _entry;
    std::string _member;
};

/// What the reader of a record's text and its validator changed in a record that reads, so that the rest of it is kept.
/// Each change is a phrase such as "dropped the deal Dragon"; the data manager logs them all in one warning. A change
/// that stands in for a damaged value (left out, null, of another type, no number or beyond what can be) names its
/// place, so that the reader takes the value from the last good copy where that holds it sound.
class RecordRepairs {
public:
    struct Change {
        std::string Phrase;
        /// Where the damaged value lies, for a change that stands in for one.
        std::optional<RecordPlace> Damaged;
    };

    RecordRepairs() = default;
    /// Begins with what the reader of the record's text mended, found damaged or found left out, and knows which of
    /// its lists the reader cut and which the text's break cut short.
    explicit RecordRepairs(JsonSalvage salvage) : _cuts(std::move(salvage.Cuts)), _broken(std::move(salvage.Broken))
    {
        std::vector<std::optional<RecordPlace>> places(salvage.Mends.size());
        for (const JsonSalvage::DamagedMember& member : salvage.Damaged)
            places.at(member.Mend) = RecordPlace(member.Pointer);
        for (std::size_t at = 0; at < places.size(); ++at)
            _changes.push_back({std::move(salvage.Mends[at]), std::move(places[at])});
        for (const std::string& pointer : salvage.Missing)
            Note(fmt::format("{} was left out, and keeps its default", PathOfPointer(pointer)), pointer);
    }
    /// For the new player's record that stands in for one refused whole, or for one that is not stored.
    static RecordRepairs StartingAgain()
    {
        RecordRepairs repairs;
        repairs._isStartingAgain = true;
        return repairs;
    }

    void Note(std::string change) { _changes.push_back({std::move(change), std::nullopt}); }
    /// Notes a change that stands in for the damaged value at `place`.
    void Note(std::string change, RecordPlace place) { _changes.push_back({std::move(change), std::move(place)}); }
    bool IsStartingAgain() const { return _isStartingAgain; }

    /// Brings `value` within [least, most], noting the change under `name`, and as damage at `place` if given. A NaN
    /// becomes `least`.
    template <class T>
    void Clamp(T& value, T least, T most, std::string_view name, std::optional<RecordPlace> place = std::nullopt)
    {
        const T mended = !(value >= least) ? least : !(value <= most) ? most : value;
        if (mended == value)
            return;
        _changes.push_back({fmt::format("{} {} became {}", name, value, mended), std::move(place)});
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

    /// Keeps one entry for each key, so that nothing is counted twice: of the entries that share a key, the first that
    /// no later one is `prefers` over, in the place that `place` says; the others go, and the order of the rest stays.
    /// `keyOf(entry)` gives the key, or an empty optional for an entry that stays whatever it holds; keys are ordered.
    /// `prefers(candidate, kept)` says whether a later entry is to be kept in place of an earlier one.
    /// `describe(kept, dropped)` phrases the change for each key that had repeats, or returns an empty text for none.
    template <class Entry, class KeyOf, class Prefers, class Describe>
    void KeepOneOfEach(std::vector<Entry>& entries, KeyOf keyOf, Prefers prefers, Describe describe,
                       KeptPlace place = KeptPlace::OfTheFirst)
    {
        Groups<Entry> groups = GroupByKey(entries, keyOf, prefers);
        if (!groups.HasRepeats)
            return;
        KeepOneOfEachGroup(entries, groups, place);
        for (const Group<Entry>& group : groups.All) {
            if (group.Dropped.empty())
                continue;
            if (std::string change = describe(std::as_const(entries[group.Index]), group.Dropped); !change.empty())
                Note(std::move(change));
        }
    }

    /// "a repeat", or "3 repeats".
    static std::string Repeats(std::size_t count) { return count == 1 ? "a repeat" : fmt::format("{} repeats", count); }

    /// One rule for every date that a record holds, in ticks of the engine's clock. The game sets a date from the clock
    /// to no further ahead than `longestSet`, and the clock may since have stepped back, as phones' clocks do when
    /// they take the network's time or are set by hand: a date ahead of now by no more than that and a day is kept
    /// without a word. One further ahead becomes now and `longestSet`, and one before 1970, which no clock of the game
    /// reads, becomes now; either then holds at the next start. A record's default, 0 ticks, is no date but the
    /// absence of one, which the game reads as long past, and so it is kept as it is: a new player's record is not
    /// mended, and the absence of a date, which is what one that does not read becomes, is not taken for a date.
    void MendDate(std::int64_t& ticks, TimeSpan longestSet, std::string_view name, RecordPlace place)
    {
        const DateTime now = DateTime::Now();
        if (ticks == 0)
            return;
        if (ticks < DateTime::FromCalendar(1970, 1, 1).Ticks()) {
            Note(fmt::format("the {}, {} ticks, became now", name, ticks), std::move(place));
            ticks = now.Ticks();
        } else if (ticks > (now + longestSet + std::chrono::days(1)).Ticks()) {
            Note(fmt::format("the {}, {} ticks, became {}", name, ticks, DescribeFromNow(longestSet)),
                 std::move(place));
            ticks = (now + longestSet).Ticks();
        }
    }

    /// Whether the reader cut the list or object at `path` (as JsonValue::Path writes it), so that what it held beyond
    /// ForgivenListLength entries is not known.
    bool IsCut(std::string_view path) const { return std::ranges::find(_cuts, path) != _cuts.end(); }

    bool IsEmpty() const { return _changes.empty(); }
    /// Whether a value is damaged, or a list was cut short by the text's break, which the last good copy may give back.
    bool IsDamaged() const
    {
        return !_broken.empty() ||
               std::ranges::any_of(_changes, [](const Change& change) { return change.Damaged.has_value(); });
    }
    const std::vector<Change>& Changes() const { return _changes; }
    const std::vector<JsonSalvage::BrokenList>& Broken() const { return _broken; }

    /// The first few changes, and how many more there are, so that a list of thousands makes a line and not a page.
    std::string Describe() const
    {
        constexpr std::size_t shown = 5;
        std::vector<std::string_view> phrases;
        for (const Change& change : _changes)
            phrases.push_back(change.Phrase);
        if (phrases.size() <= shown + 1)
            return fmt::format("{}", fmt::join(phrases, "; "));
        return fmt::format("{}; and {} more", fmt::join(phrases.begin(), phrases.begin() + shown, "; "),
                           phrases.size() - shown);
    }

    /// "/Items/0/Level" as a warning names it, "Items[0].Level".
    static std::string PathOfPointer(std::string_view pointer)
    {
        std::string path;
        while (!pointer.empty()) {
            pointer.remove_prefix(1);
            const std::string_view step = pointer.substr(0, pointer.find('/'));
            pointer.remove_prefix(step.size());
            if (!step.empty() && std::ranges::all_of(step, [](char character) { return std::isdigit(character); }))
                path += fmt::format("[{}]", step);
            else
                path += fmt::format("{}{}", path.empty() ? "" : ".", step);
        }
        return path;
    }

private:
    /// Entries that share a key: where the first and the preferred of them stand, those that go, and where the one
    /// that stays ends up.
    template <class Entry>
    struct Group {
        std::size_t First;
        std::size_t Preferred;
        std::vector<Entry> Dropped;
        std::size_t Index = 0;
    };
    template <class Entry>
    struct Groups {
        std::vector<Group<Entry>> All;
        /// For each entry, its group, or none for an entry without a key.
        std::vector<std::optional<std::size_t>> Of;
        bool HasRepeats = false;
    };

    template <class Entry, class KeyOf, class Prefers>
    static Groups<Entry> GroupByKey(const std::vector<Entry>& entries, KeyOf keyOf, Prefers prefers)
    {
        using Key = typename decltype(AsKey(std::invoke(keyOf, std::declval<const Entry&>())))::value_type;
        std::map<Key, std::size_t> groupOfKey;
        Groups<Entry> groups{{}, std::vector<std::optional<std::size_t>>(entries.size())};
        for (std::size_t at = 0; at < entries.size(); ++at) {
            std::optional<Key> key = AsKey(std::invoke(keyOf, entries[at]));
            if (!key)
                continue;
            const auto [found, isNew] = groupOfKey.try_emplace(std::move(*key), groups.All.size());
            groups.Of[at] = found->second;
            if (isNew) {
                groups.All.push_back({at, at, {}});
                continue;
            }
            groups.HasRepeats = true;
            Group<Entry>& group = groups.All[found->second];
            if (prefers(entries[at], entries[group.Preferred]))
                group.Preferred = at;
        }
        return groups;
    }

    /// Leaves the preferred entry of each group in the place that `place` says, and moves the others to its group.
    template <class Entry>
    static void KeepOneOfEachGroup(std::vector<Entry>& entries, Groups<Entry>& groups, KeptPlace place)
    {
        std::vector<Entry> ones;
        for (std::size_t at = 0; at < entries.size(); ++at) {
            if (!groups.Of[at]) {
                ones.push_back(std::move(entries[at]));
                continue;
            }
            Group<Entry>& group = groups.All[*groups.Of[at]];
            if (at != group.Preferred)
                group.Dropped.push_back(std::move(entries[at]));
            if (at == (place == KeptPlace::OfTheFirst ? group.First : group.Preferred)) {
                group.Index = ones.size();
                ones.push_back(std::move(entries[group.Preferred]));
            }
        }
        entries = std::move(ones);
    }

    template <class Key>
    static std::optional<Key> AsKey(Key key)
    {
        return key;
    }
    template <class Key>
    static std::optional<Key> AsKey(std::optional<Key> key)
    {
        return key;
    }

    static std::string DescribeFromNow(TimeSpan span)
    {
        if (span == TimeSpan())
            return "now";
        if (span % std::chrono::days(1) == TimeSpan())
            return fmt::format("{} days from now", std::chrono::floor<std::chrono::days>(span).count());
        return fmt::format("{} minutes from now", std::chrono::floor<std::chrono::minutes>(span).count());
    }

    std::vector<Change> _changes;
    std::vector<std::string> _cuts;
    std::vector<JsonSalvage::BrokenList> _broken;
    bool _isStartingAgain = false;
};

} // namespace zembrolt
