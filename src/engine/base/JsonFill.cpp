#include "engine/base/JsonDocument.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace zembrolt {

namespace {

std::vector<std::string> StepsOf(std::string_view pointer)
{
    std::vector<std::string> steps;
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

/// Where `steps` lead in both trees, if the place is the same in both: a list entry on the way counts as the same
/// only where both entries are objects whose first members are the same.
std::optional<std::pair<Json*, const Json*>> FindSamePlace(Json& tree, const Json& donor,
                                                           std::span<const std::string> steps)
{
    const auto sameFirstMember = [](const Json& entry, const Json& other) {
        return entry.is_object() && other.is_object() && !entry.empty() && !other.empty() &&
               entry.begin().key() == other.begin().key() && entry.front() == other.front();
    };
    Json* into = &tree;
    const Json* from = &donor;
    for (const std::string& step : steps) {
        if (into->is_array()) {
            const std::size_t index = std::strtoull(step.c_str(), nullptr, 10);
            if (!from->is_array() || index >= into->size() || index >= from->size() ||
                !sameFirstMember((*into)[index], (*from)[index]))
                return std::nullopt;
            into = &(*into)[index];
            from = &(*from)[index];
        } else {
            if (!into->is_object() || !from->is_object() || !into->contains(step) || !from->contains(step))
                return std::nullopt;
            into = &(*into)[step];
            from = &from->at(step);
        }
    }
    return std::pair{into, from};
}

} // namespace

std::string JsonValue::FillMissing(std::string_view donorText, std::vector<std::string>& filled) const
{
    // The depth of a forgiving document is limited, and so is the depth of copying it.
    Json tree = *_node;
    const auto dump = [&] { return tree.dump(-1, ' ', false, Json::error_handler_t::replace); };
    std::optional<JsonValue> donor;
    try {
        donor = ParseForgiving(donorText, "the donor");
    } catch (const FormatError&) {
        return dump();
    }
    // Outermost first, so that an inner list of an entry taken whole from the donor has nothing left to take.
    for (const auto& [pointer, whole] : Salvage().Broken) {
        const auto place = FindSamePlace(tree, donor->Tree(), StepsOf(pointer));
        if (!place || !place->first->is_array() || !place->second->is_array() || place->second->size() <= whole)
            continue;
        auto& entries = place->first->get_ref<Json::array_t&>();
        entries.resize(std::min(entries.size(), whole));
        const auto& given = place->second->get_ref<const Json::array_t&>();
        entries.insert(entries.end(), given.begin() + static_cast<std::ptrdiff_t>(entries.size()), given.end());
        filled.push_back(pointer);
    }
    for (const std::string& pointer : Salvage().Missing) {
        const std::vector<std::string> steps = StepsOf(pointer);
        if (steps.empty())
            continue;
        const auto place = FindSamePlace(tree, donor->Tree(), std::span(steps).first(steps.size() - 1));
        if (!place || !place->first->is_object() || !place->second->is_object() ||
            place->first->contains(steps.back()) || !place->second->contains(steps.back()))
            continue;
        (*place->first)[steps.back()] = place->second->at(steps.back());
        filled.push_back(pointer);
    }
    return dump();
}

} // namespace zembrolt
