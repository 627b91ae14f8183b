/*
 * Reads objects of texts as far as they go and merges several readings of one state, key by key,
 * into one set of values. PutTogether lines up the holders of each key from newest to oldest and
 * takes the first if it is whole; PutCutTogether settles a key whose first holder is cut. For that
 * it may salvage the values themselves as stores, run PutTogether once more on their members, and
 * turn the result back into a text with WriteTexts.
 */
#include "engine/prefs/PrefsAssembly.h"

#include "engine/base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zembrolt {
namespace {

/// A text that holds a value, whole or cut, and what of the value reads as an object of texts.
struct Holder {
    // Points into the texts given to HoldersOf, which must outlive the holder; null where that
    // text lacks the key.
    const std::string* Value = nullptr;
    bool IsWhole = false;
    /// Read only for a value that the newest text cuts.
    PrefsText AsStore;
};

// Gives one holder per text at the same index, so a holder's place still tells its age and the
// final one stands for the last text.
std::vector<Holder> HoldersOf(const std::string& key, std::span<const PrefsText> texts)
{
    std::vector<Holder> holders(texts.size());
    for (std::size_t at = 0; at < texts.size(); ++at) {
        if (const auto found = texts[at].Whole.find(key); found != texts[at].Whole.end())
            holders[at] = {&found->second, true, {}};
        else if (texts[at].Cut && texts[at].Cut->first == key)
            holders[at] = {&texts[at].Cut->second, false, {}};
    }
    return holders;
}

// A value counts as a store only if at least one member reads whole; a lone cut member is not
// enough.
bool IsStore(const Holder& holder)
{
    return holder.Value && !holder.AsStore.Whole.empty();
}

/// Puts one value together from the texts that hold it, the first of which cuts it.
void PutCutTogether(const std::string& key, std::span<Holder> holders, std::size_t first, bool nests,
                    PrefsAssembly& assembly)
{
    const auto later = holders.subspan(first + 1);
    if (nests) {
        for (Holder& holder : holders.subspan(first)) {
            if (holder.Value)
                holder.AsStore = PrefsText::Salvage(*holder.Value);
        }
    }
    if (nests && IsStore(holders[first]) && std::ranges::any_of(later, IsStore)) {
        // Copied out before the loop below moves the readings away.
        std::string fault = holders[first].AsStore.Fault;
        std::vector<PrefsText> stores;
        // Texts without the key add an empty reading, which keeps the last store in last place,
        // where FromLast is counted.
        for (Holder& holder : holders)
            stores.push_back(std::move(holder.AsStore));
        // Passing false ends the recursion after one level, so a cut member of a store is never
        // opened as a store itself.
        PrefsAssembly store = PutTogether(stores, false);
        store.Key = key;
        store.Fault = std::move(fault);
        assembly.Values[key] = WriteTexts(store.Values);
        assembly.Stores.push_back(std::move(store));
        return;
    }
    // Only later texts need a look: the first holder is cut, and those before it lack the key.
    const auto whole = std::ranges::find_if(later, [](const Holder& holder) { return holder.IsWhole; });
    if (whole == later.end()) {
        assembly.Values[key] = *holders[first].Value;
        assembly.KeptCut.push_back(key);
        return;
    }
    assembly.Values[key] = *whole->Value;
    assembly.FromLast += whole == later.end() - 1;
}

} // namespace

std::string WriteTexts(const PrefsValues& values)
{
    JsonWriter writer;
    // Each member's quotes, colon and comma, and the braces and a line's end, if none of them needs an escape.
    std::size_t size = 3;
    for (const auto& [key, value] : values)
        size += key.size() + value.size() + 6;
    // One member a with the value b reserves 3 + 1 + 1 + 6 = 11 bytes, one to spare as the last
    // member has no comma. Escapes can exceed the estimate.
    writer.Reserve(size);
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();
    return std::move(writer).Text();
}

PrefsText PrefsText::Salvage(std::string_view text, const std::string& source)
{
    PrefsText read;
    read.Exists = true;
    if (auto texts = JsonValue::ParseTexts(text)) {
        read.Whole = PrefsValues::FromText(std::move(*texts));
        return read;
    }
    SalvagedTexts salvaged = JsonValue::SalvageTexts(text);
    read.Whole = PrefsValues::FromText(std::move(salvaged.Whole));
    // A member cut before anything of its value is not kept, nor one that the text also holds whole.
    if (salvaged.Cut && !salvaged.Cut->second.empty() && !read.Whole.contains(salvaged.Cut->first))
        read.Cut = std::move(salvaged.Cut);
    read.Fault = salvaged.Fault.empty() || source.empty() ? std::move(salvaged.Fault)
                                                          : fmt::format("{}: {}", source, salvaged.Fault);
    return read;
}

PrefsValues PrefsText::Salvaged() const&
{
    // The temporary copy selects the overload for rvalues, so this does not call itself.
    return PrefsText(*this).Salvaged();
}

PrefsValues PrefsText::Salvaged() &&
{
    PrefsValues values = std::move(Whole);
    if (Cut)
        values.try_emplace(std::move(Cut->first), std::move(Cut->second));
    return values;
}

PrefsAssembly PutTogether(std::span<const PrefsText> newestFirst, bool nests)
{
    PrefsAssembly assembly;
    std::set<std::string, std::less<>> keys;
    for (const PrefsText& text : newestFirst) {
        for (const auto& [key, value] : text.Whole)
            keys.insert(key);
        if (text.Cut)
            keys.insert(text.Cut->first);
    }
    // The set yields ascending keys, so each new value lands at the end of the sorted values and
    // shifts nothing.
    for (const std::string& key : keys) {
        std::vector<Holder> holders = HoldersOf(key, newestFirst);
        // Always finds a holder, since every key came from one of these texts; the index below
        // relies on that.
        const auto first = static_cast<std::size_t>(
            std::ranges::find_if(holders, [](const Holder& holder) { return holder.Value; }) - holders.begin());
        if (!holders[first].IsWhole) {
            PutCutTogether(key, holders, first, nests, assembly);
            continue;
        }
        assembly.Values[key] = *holders[first].Value;
        assembly.KeptWhole += first == 0;
        // With two texts, a key whole only in the second has first = 1 and counts as FromLast.
        // With a single text, index 0 counts as KeptWhole alone.
        assembly.FromLast += first > 0 && first == holders.size() - 1;
    }
    return assembly;
}

} // namespace zembrolt
