#include "core/save/RecordReader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <span>

namespace zembrolt {
namespace {

using Json = nlohmann::ordered_json;
using Steps = std::vector<std::string>;

/// The steps of a JSON pointer (RFC 6901).
Steps StepsOf(std::string_view pointer)
{
    Steps steps;
    for (std::size_t at = 1; at <= pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', at), pointer.size());
        std::string step;
        for (std::size_t character = at; character < end; ++character) {
            if (pointer[character] == '~' && character + 1 < end) {
                step += pointer[++character] == '1' ? '/' : '~';
                continue;
            }
            step += pointer[character];
        }
        steps.push_back(std::move(step));
        at = end + 1;
    }
    return steps;
}

std::string PointerOf(std::span<const std::string> steps)
{
    std::string pointer;
    for (const std::string& step : steps)
        pointer += "/" + step;
    return pointer;
}

/// What `steps` lead to, if anything.
template <class Node>
Node* Follow(Node& tree, std::span<const std::string> steps)
{
    Node* node = &tree;
    for (const std::string& step : steps) {
        if (node->is_array()) {
            const std::size_t index = std::strtoull(step.c_str(), nullptr, 10);
            if (index >= node->size())
                return nullptr;
            node = &(*node)[index];
        } else if (node->is_object() && node->contains(step)) {
            node = &(*node)[step];
        } else {
            return nullptr;
        }
    }
    return node;
}

/// How the entries of each list are told apart.
class EntryKeys {
public:
    explicit EntryKeys(const SavedLists& lists) : _lists(lists) {}

    /// The rule of the list at `list` that the game only adds to, if it is one.
    const SavedLists::AddedOnlyList* RuleOf(std::string_view list) const
    {
        const auto rule = std::ranges::find(_lists.AddedOnly, list, &SavedLists::AddedOnlyList::List);
        return rule == _lists.AddedOnly.end() ? nullptr : &*rule;
    }

    /// What tells `entry` apart in the list at `list`: its key, or where the list has none its first member. None
    /// where the entry lacks it.
    std::optional<Json> KeyOf(std::string_view list, const Json& entry) const
    {
        const SavedLists::AddedOnlyList* const rule = RuleOf(list);
        if (!rule)
            return entry.is_object() && !entry.empty()
                       ? std::optional(Json::array({entry.begin().key(), entry.front()}))
                       : std::nullopt;
        Json key = Json::array();
        for (const std::string_view part : rule->Key) {
            const Json* const value = Follow(entry, StepsOf(part));
            if (!value || value->is_null())
                return std::nullopt;
            key.push_back(*value);
        }
        return key;
    }

    /// The entry of `donor`, a list at `list`, that is the same entry as `tree`'s at `index`: of the same key, or in a
    /// list without one, at the same index and of the same first member.
    const Json* FindSameEntry(std::string_view list, const Json& tree, std::size_t index, const Json& donor) const
    {
        const std::optional<Json> key = KeyOf(list, tree[index]);
        if (!key || !donor.is_array())
            return nullptr;
        if (!RuleOf(list))
            return index < donor.size() && KeyOf(list, donor[index]) == key ? &donor[index] : nullptr;
        const auto same = std::ranges::find_if(donor, [&](const Json& entry) { return KeyOf(list, entry) == key; });
        return same == donor.end() ? nullptr : &*same;
    }

private:
    const SavedLists& _lists;
};

/// What `steps` lead to in `tree` and at the same place in `donor`, if both hold it.
std::optional<std::pair<Json*, const Json*>> FindSamePlace(Json& tree, const Json& donor,
                                                           std::span<const std::string> steps, const EntryKeys& keys)
{
    Json* into = &tree;
    const Json* from = &donor;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const std::string& step = steps[at];
        if (into->is_array()) {
            const std::size_t index = std::strtoull(step.c_str(), nullptr, 10);
            const Json* const same =
                index < into->size() ? keys.FindSameEntry(PointerOf(steps.first(at)), *into, index, *from) : nullptr;
            if (!same)
                return std::nullopt;
            into = &(*into)[index];
            from = same;
        } else {
            if (!into->is_object() || !from->is_object() || !into->contains(step) || !from->contains(step))
                return std::nullopt;
            into = &(*into)[step];
            from = &from->at(step);
        }
    }
    return std::pair{into, from};
}

/// The steps to a place in `tree`: those of its pointer, or for a member of an entry, to the first entry of its list
/// that has the entry's key.
std::optional<Steps> StepsTo(const Json& tree, const RecordPlace& place, const EntryKeys& keys)
{
    Steps steps = StepsOf(place.Pointer());
    if (place.Entry().empty())
        return steps;
    const Json* const list = Follow(tree, steps);
    const Json entry = Json::parse(place.Entry(), nullptr, false);
    const std::optional<Json> key = keys.KeyOf(place.Pointer(), entry);
    if (!list || !list->is_array() || !key)
        return std::nullopt;
    const auto same =
        std::ranges::find_if(*list, [&](const Json& other) { return keys.KeyOf(place.Pointer(), other) == key; });
    if (same == list->end())
        return std::nullopt;
    steps.push_back(std::to_string(same - list->begin()));
    std::ranges::move(StepsOf(place.Member()), std::back_inserter(steps));
    return steps;
}

std::string Shown(const Json& value)
{
    return ShortenText(value.dump(-1, ' ', false, Json::error_handler_t::replace), 60);
}

/// The copy as a donor: without what its own reading found damaged, and each list that a break cut short without
/// the entry that it cut.
Json SoundPartOf(const JudgedText& copy, const EntryKeys& keys)
{
    Json donor = copy.Json.Tree();
    std::vector<Steps> damaged;
    for (const RecordRepairs::Change& change : copy.Repairs.Changes()) {
        if (change.Damaged) {
            if (std::optional<Steps> steps = StepsTo(copy.Json.Tree(), *change.Damaged, keys))
                damaged.push_back(std::move(*steps));
        }
    }
    for (const Steps& steps : damaged) {
        Json* const parent = steps.empty() ? nullptr : Follow(donor, std::span(steps).first(steps.size() - 1));
        if (parent && parent->is_object())
            parent->erase(steps.back());
        else if (Json* const entry = Follow(donor, std::span(steps)); entry && parent)
            *entry = nullptr;
    }
    for (const JsonSalvage::BrokenList& list : copy.Repairs.Broken()) {
        if (Json* const entries = Follow(donor, StepsOf(list.Pointer)); entries && entries->is_array())
            entries->get_ref<Json::array_t&>().resize(std::min(entries->size(), list.Whole));
    }
    return donor;
}

/// Gives each damaged value of `repairs` the donor's value at the same place, and says so.
void TakeDamagedValues(const Json& text, Json& mended, const Json& donor, const RecordRepairs& repairs,
                       const EntryKeys& keys, CopyTaking& taking)
{
    for (const RecordRepairs::Change& change : repairs.Changes()) {
        taking.Given.emplace_back();
        const std::optional<Steps> steps = change.Damaged ? StepsTo(text, *change.Damaged, keys) : std::nullopt;
        const auto parents = steps && !steps->empty()
                                 ? FindSamePlace(mended, donor, std::span(*steps).first(steps->size() - 1), keys)
                                 : std::nullopt;
        if (!parents || !parents->first->is_object() || !parents->second->is_object() ||
            !parents->second->contains(steps->back()))
            continue;
        const Json& given = parents->second->at(steps->back());
        const std::string path = RecordRepairs::PathOfPointer(PointerOf(*steps));
        const Json* const was = Follow(text, std::span(*steps));
        taking.Given.back() =
            was ? fmt::format("{} {} comes back from the last good copy as {}", path, Shown(*was), Shown(given))
                : fmt::format("{} was left out, and comes back from the last good copy", path);
        (*parents->first)[steps->back()] = given;
    }
}

/// Gives each list that the text's break cut short the donor's entries that follow its whole ones.
void TakeWhatFollowedBreaks(Json& mended, const Json& donor, const RecordRepairs& repairs, const EntryKeys& keys,
                            CopyTaking& taking)
{
    // Outermost first, so that an inner list of an entry taken whole from the donor has nothing left to take.
    for (const auto& [pointer, whole] : repairs.Broken()) {
        const auto place = FindSamePlace(mended, donor, StepsOf(pointer), keys);
        if (!place || !place->first->is_array() || !place->second->is_array() || place->second->size() <= whole)
            continue;
        auto& entries = place->first->get_ref<Json::array_t&>();
        entries.resize(std::min(entries.size(), whole));
        const auto& given = place->second->get_ref<const Json::array_t&>();
        entries.insert(entries.end(), given.begin() + static_cast<std::ptrdiff_t>(entries.size()), given.end());
        taking.Lists.push_back(
            fmt::format("what followed the first {} entries of {} comes back from the last good copy", whole,
                        RecordRepairs::PathOfPointer(pointer)));
    }
}

/// The keys of the entries of the list at `list` in `tree`.
std::set<Json> KeysIn(const Json& tree, std::string_view list, const EntryKeys& keys)
{
    std::set<Json> found;
    if (const Json* const entries = Follow(tree, StepsOf(list)); entries && entries->is_array()) {
        for (const Json& entry : *entries) {
            if (std::optional<Json> key = keys.KeyOf(list, entry))
                found.insert(std::move(*key));
        }
    }
    return found;
}

/// The entries of a list that the game only adds to, in the text and in the copy.
struct AddedOnlyEntries {
    /// The text's entries, with what the copy has given them so far, and the keys of those that its reading dropped.
    Json& Text;
    std::set<Json> Dropped;
    /// The copy's entries, and the keys of those that its reading keeps.
    const Json& Copy;
    std::set<Json> CopyKept;
};

/// The copy's entries that the copy keeps and the text does not, each with the place in the text after which it goes:
/// after the entry that comes before it in the copy.
std::vector<std::pair<std::size_t, const Json*>> FindLostEntries(const AddedOnlyEntries& entries, std::string_view list,
                                                                 const EntryKeys& keys)
{
    std::map<Json, std::size_t> placed;
    for (std::size_t at = 0; at < entries.Text.size(); ++at) {
        if (std::optional<Json> key = keys.KeyOf(list, entries.Text[at]))
            placed.try_emplace(std::move(*key), at + 1);
    }
    std::vector<std::pair<std::size_t, const Json*>> lost;
    std::size_t after = 0;
    for (const Json& entry : entries.Copy) {
        const std::optional<Json> key = keys.KeyOf(list, entry);
        if (!key || !entries.CopyKept.contains(*key))
            continue;
        const auto [found, isLost] = placed.try_emplace(*key, after);
        if (isLost)
            lost.emplace_back(after, &entry);
        else
            after = found->second;
    }
    std::ranges::stable_sort(lost, std::less<>(), [](const auto& entry) { return entry.first; });
    return lost;
}

/// Gives a list that the game only adds to the copy's entries that the copy keeps and whose keys it lacks. The entries
/// that the text's reading dropped go first, so that they are not dropped again.
void TakeLostEntries(const AddedOnlyEntries& entries, std::string_view list, const EntryKeys& keys, CopyTaking& taking)
{
    Json::array_t& text = entries.Text.get_ref<Json::array_t&>();
    std::erase_if(text, [&](const Json& entry) {
        const std::optional<Json> key = keys.KeyOf(list, entry);
        return !key || entries.Dropped.contains(*key);
    });
    const auto lost = FindLostEntries(entries, list, keys);
    if (lost.empty())
        return;
    Json::array_t mended;
    std::vector<std::string> shown;
    auto next = lost.begin();
    for (std::size_t at = 0; at <= text.size(); ++at) {
        for (; next != lost.end() && next->first == at; ++next) {
            mended.push_back(*next->second);
            const Json key = *keys.KeyOf(list, *next->second);
            shown.push_back(Shown(key.size() == 1 ? key.front() : key));
        }
        if (at < text.size())
            mended.push_back(std::move(text[at]));
    }
    text = std::move(mended);
    if (constexpr std::size_t named = 3; shown.size() > named) {
        shown.resize(named);
        shown.emplace_back("...");
    }
    taking.Lists.push_back(fmt::format("{} {} of {}, which the game never takes away, {} back from the last good copy",
                                       lost.size() == 1 ? "the entry" : fmt::format("the {} entries", lost.size()),
                                       fmt::join(shown, ", "), RecordRepairs::PathOfPointer(list),
                                       lost.size() == 1 ? "comes" : "come"));
}

/// Applies a rule of a list that the game only adds to, where both the text and the copy hold the list, and hold the
/// same where the list began.
void TakeLostEntries(Json& mended, const JudgedText& text, const Json& donor, const JudgedText& copy,
                     const SavedLists::AddedOnlyList& rule, const EntryKeys& keys, CopyTaking& taking)
{
    const Steps steps = StepsOf(rule.List);
    Json* const into = Follow(mended, std::span(steps));
    const Json* const from = Follow(donor, std::span(steps));
    const auto since = [&](const Json& tree) { return Follow(tree, StepsOf(rule.Since)); };
    if (!into || !from || !into->is_array() || !from->is_array() ||
        (!rule.Since.empty() && (!since(mended) || !since(donor) || *since(mended) != *since(donor))))
        return;
    const auto keptKeys = [&](const JudgedText& judged) {
        return KeysIn(Json::parse(judged.Kept, nullptr, false), rule.List, keys);
    };
    std::set<Json> dropped = KeysIn(text.Json.Tree(), rule.List, keys);
    std::erase_if(dropped, [kept = keptKeys(text)](const Json& key) { return kept.contains(key); });
    TakeLostEntries({*into, std::move(dropped), *from, keptKeys(copy)}, rule.List, keys, taking);
}

} // namespace

CopyTaking TakeFromCopy(const JudgedText& text, const JudgedText& copy, const SavedLists& lists)
{
    const EntryKeys keys(lists);
    const Json donor = SoundPartOf(copy, keys);
    const Json& tree = text.Json.Tree();
    Json mended = tree;
    CopyTaking taking;
    TakeWhatFollowedBreaks(mended, donor, text.Repairs, keys, taking);
    TakeDamagedValues(tree, mended, donor, text.Repairs, keys, taking);
    for (const SavedLists::AddedOnlyList& rule : lists.AddedOnly)
        TakeLostEntries(mended, text, donor, copy, rule, keys, taking);
    if (!taking.Lists.empty() || std::ranges::any_of(taking.Given, [](const auto& given) { return given.has_value(); }))
        taking.Text = mended.dump(-1, ' ', false, Json::error_handler_t::replace);
    return taking;
}

RecordRepairs ChangesOnceTaken(const RecordRepairs& first, std::size_t read, const CopyTaking& taking,
                               const RecordRepairs& again)
{
    RecordRepairs repairs;
    std::set<std::string_view> named;
    const auto note = [&](const std::string& phrase) {
        if (named.insert(phrase).second)
            repairs.Note(phrase);
    };
    for (std::size_t at = 0; at < first.Changes().size(); ++at) {
        if (taking.Given.at(at))
            note(*taking.Given[at]);
        else if (at < read)
            note(first.Changes()[at].Phrase);
    }
    std::ranges::for_each(taking.Lists, note);
    for (const RecordRepairs::Change& change : again.Changes())
        note(change.Phrase);
    return repairs;
}

void NoteEmptiedLists(const JsonValue& text, const JsonValue& read, const SavedLists& lists, RecordRepairs& repairs)
{
    for (const std::string_view pointer : lists.NeverEmpty) {
        const Json* const list = Follow(read.Tree(), StepsOf(pointer));
        if (Follow(text.Tree(), StepsOf(pointer)) && list && list->is_array() && list->empty())
            repairs.Note(
                fmt::format("{} is empty, which the game never leaves it", RecordRepairs::PathOfPointer(pointer)),
                std::string(pointer));
    }
}

} // namespace zembrolt
