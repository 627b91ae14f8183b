/*
 * Gives typed, checked reading of a parsed JSON tree, where each value is a pointer to a node plus
 * a shared hold on the document that owns it. A read checks the node's kind first and on a
 * mismatch goes through Fail, which builds its message from the node's path and throws by the
 * document's origin. Copies and children share one document, so its lookup tables, filled on
 * demand, and the notes its readers leave are common to them. Const calls write that shared state,
 * and nothing here locks it. Salvage turns the notes into their final form at the end of a read.
 */
#include "engine/base/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zembrolt {

using detail::EscapePointerStep;
using detail::IndexedMembers;
using detail::Throw;

void JsonValue::Document::MapPlaces() const
{
    // A root that is a scalar or an empty container leaves the map empty, so this runs again at
    // each call, at next to no cost.
    if (!Places.empty() || !Root.is_structured())
        return;
    // By a list of nodes still to visit rather than by recursion, as the depth is limited only when parsing.
    std::vector<const Json*> waiting{&Root};
    while (!waiting.empty()) {
        const Json& node = *waiting.back();
        waiting.pop_back();
        if (node.is_object()) {
            for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
                // The map holds addresses of values and keys inside the tree, so it stays right
                // only while Root is neither changed nor moved.
                Places[&value] = {&node, &key};
                waiting.push_back(&value);
            }
        } else if (node.is_array()) {
            for (std::size_t index = 0; index < node.size(); ++index) {
                Places[&node[index]] = {&node, nullptr, index};
                waiting.push_back(&node[index]);
            }
        }
    }
}

/// From the root, outermost first; none for a node that is not in the document.
std::vector<const JsonValue::Document::Place*> JsonValue::Document::StepsTo(const Json& node) const
{
    MapPlaces();
    std::vector<const Place*> steps;
    // Climbs from the node by its parents, so the steps come innermost first and are reversed
    // below. The root has no place of its own and gives no steps.
    for (const Json* at = &node; at != &Root;) {
        const auto place = Places.find(at);
        if (place == Places.end())
            return {};
        steps.push_back(&place->second);
        at = place->second.Parent;
    }
    std::ranges::reverse(steps);
    return steps;
}

std::string JsonValue::Document::PathOf(const Json& node) const
{
    // The steps "Items", 3 and "Level" give ".Items[3].Level", whose leading dot is then cut. A
    // root array's path starts with a bracket and loses nothing.
    std::string path;
    for (const Place* step : StepsTo(node))
        path += step->Key ? "." + *step->Key : fmt::format("[{}]", step->Index);
    if (path.starts_with('.'))
        path.erase(0, 1);
    return path;
}

std::string JsonValue::Document::PointerOf(const Json& node) const
{
    // The same steps as in PathOf give "/Items/3/Level"; the leading slash stays, as a pointer
    // needs it.
    std::string pointer;
    for (const Place* step : StepsTo(node))
        pointer += "/" + (step->Key ? EscapePointerStep(*step->Key) : std::to_string(step->Index));
    return pointer;
}

const Json* JsonValue::Document::FindMember(const Json& object, std::string_view key) const
{
    const auto& members = object.get_ref<const Json::object_t&>();
    // With 15 members a plain scan is done; from 16 on, the first search builds an index that
    // later searches of the same object reuse.
    if (members.size() < IndexedMembers) {
        for (const auto& [name, value] : members) {
            if (name == key)
                return &value;
        }
        return nullptr;
    }
    auto [index, isNew] = Indexes.try_emplace(&object);
    if (isNew) {
        index->second.reserve(members.size());
        // The index's keys are views of the names in the tree, not copies, so they live as long as
        // the document.
        for (const auto& [name, value] : members)
            index->second.emplace(name, &value);
    }
    const auto found = index->second.find(key);
    return found == index->second.end() ? nullptr : found->second;
}

JsonValue::JsonValue() : JsonValue(Json::object(), "", JsonOrigin::Content) {}

// The node's address is taken from the document after the tree has moved into it; this relies on
// _document being declared before _node.
JsonValue::JsonValue(Json tree, std::string source, JsonOrigin origin)
    : _document(std::make_shared<const Document>(Document{std::move(tree), std::move(source), origin})),
      _node(&_document->Root)
{
}

// The node must lie in the given document, which is what keeps it alive.
JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& node)
    : _document(std::move(document)), _node(&node)
{
}

bool JsonValue::IsNull() const
{
    return _node->is_null();
}

bool JsonValue::IsBool() const
{
    return _node->is_boolean();
}

bool JsonValue::IsNumber() const
{
    return _node->is_number();
}

bool JsonValue::IsString() const
{
    return _node->is_string();
}

bool JsonValue::IsArray() const
{
    return _node->is_array();
}

bool JsonValue::IsObject() const
{
    return _node->is_object();
}

bool JsonValue::AsBool() const
{
    if (!IsBool())
        Fail("true or false");
    return _node->get<bool>();
}

// A whole number may be written with a fraction of 0, as some writers of JSON do.
std::int64_t JsonValue::AsInteger() const
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // 2^63 exactly, the first double beyond the range.
    constexpr double beyond = 9223372036854775808.0;
    if (_node->is_number_float()) {
        const double number = _node->get<double>();
        // 2.0 passes and 1.5 does not. NaN fails the first comparison, and -2^63 is allowed while
        // 2^63 is not, so the cast below stays in range.
        if (!(number == std::trunc(number) && number >= -beyond && number < beyond))
            Fail("a whole number");
        return static_cast<std::int64_t>(number);
    }
    // The parser stores whole numbers without a minus sign as unsigned, so 2^63 can arrive here
    // and would turn negative if converted.
    if (!_node->is_number_integer() || (_node->is_number_unsigned() && _node->get<std::uint64_t>() > largest))
        Fail("a whole number");
    return _node->get<std::int64_t>();
}

double JsonValue::AsNumber() const
{
    if (!IsNumber())
        Fail("a number");
    return _node->get<double>();
}

const std::string& JsonValue::AsString() const
{
    if (!IsString())
        Fail("a text");
    return _node->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Items() const
{
    // Each item shares the document, so it may outlive this value.
    if (!IsArray())
        Fail("an array");
    std::vector<JsonValue> items;
    items.reserve(_node->size());
    for (const Json& item : *_node)
        items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const
{
    if (!IsObject())
        Fail("an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    members.reserve(_node->size());
    for (const auto& [key, value] : _node->get_ref<const Json::object_t&>())
        members.emplace_back(key, JsonValue(_document, value));
    return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const
{
    // A missing key gives none, but a value that is no object is a fault, so Has and Read throw on
    // it too. A member that is null counts as found.
    if (!IsObject())
        Fail("an object");
    if (const Json* member = _document->FindMember(*_node, key))
        return JsonValue(_document, *member);
    return std::nullopt;
}

std::size_t JsonValue::Size() const
{
    // The library gives a text or a number the size 1, hence the check.
    return _node->is_structured() ? _node->size() : 0;
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    std::optional<JsonValue> member = Find(key);
    // The fault is reported at this object, as a missing member has no path.
    if (!member)
        Fail(fmt::format("the key \"{}\"", key));
    return *std::move(member);
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    if (!IsObject())
        Fail("an object");
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
        // The fault is raised on the unknown member itself, so the message gives its path and
        // value; the first one in the document's order ends the check.
        if (std::ranges::find(keys, name) == keys.end())
            JsonValue(_document, value).Fail(fmt::format("one of the keys {}", fmt::join(keys, ", ")));
    }
}

void JsonValue::Fail(std::string_view expected) const
{
    Throw(Origin(), DescribeFault(expected));
}

void JsonValue::FailExpectingOneOf(std::span<const std::string_view> words) const
{
    const std::string message = DescribeFault(fmt::format("one of {}", fmt::join(words, ", ")));
    if (Origin() == JsonOrigin::Content)
        throw ContentError(message);
    throw UnknownMemberError(message);
}

std::string JsonValue::DescribeFault(std::string_view expected) const
{
    const std::string path = Path();
    // Only the first 80 characters of the value are shown, so a fault near the top of a big
    // document keeps a short message.
    return fmt::format("{}: at {}: expected {}, found {:.80}", _document->Source, path.empty() ? "the top" : path,
                       expected, Dump());
}

const std::string& JsonValue::Source() const
{
    return _document->Source;
}

JsonOrigin JsonValue::Origin() const
{
    return _document->Origin;
}

bool JsonValue::IsForgiving() const
{
    return _document->IsForgiving;
}

bool JsonValue::IsRoot() const
{
    // Compares addresses, so an equal value elsewhere in the document is not the root.
    return _node == &_document->Root;
}

void JsonValue::NoteMend(std::string mend) const
{
    if (_document->IsForgiving)
        _document->Salvage.Mends.push_back(std::move(mend));
}

void JsonValue::NoteMissing(std::string_view key) const
{
    // The member has no node, so its pointer is made from this object's: the key "a/b" missing in
    // "/Items/0" gives "/Items/0/a~1b".
    if (_document->IsForgiving)
        _document->Salvage.Missing.push_back(_document->PointerOf(*_node) + "/" + EscapePointerStep(key));
}

void JsonValue::NoteUnknown() const
{
    // Keeps just the node; its path is worked out in Salvage, and for the first few alone.
    if (_document->IsForgiving)
        _document->Unknown.push_back(_node);
}

JsonValue::Notes JsonValue::NotesSoFar() const
{
    return {_document->Salvage.Missing.size(), _document->Unknown.size()};
}

void JsonValue::ForgetNotesSince(Notes notes) const
{
    if (!_document->IsForgiving)
        return;
    _document->Salvage.Missing.resize(std::min(_document->Salvage.Missing.size(), notes.Missing));
    _document->Unknown.resize(std::min(_document->Unknown.size(), notes.Unknown));
}

// The reference is to the document's own record, so notes made later show through it.
const JsonSalvage& JsonValue::Salvage() const
{
    const Document& document = *_document;
    if (!document.Unknown.empty()) {
        // Five unknown members make one phrase with the count 5, the first three paths and ",
        // ...".
        constexpr std::size_t shown = 3;
        std::vector<std::string> paths;
        for (std::size_t at = 0; at < std::min(shown, document.Unknown.size()); ++at)
            paths.push_back(document.PathOf(*document.Unknown[at]));
        if (document.Unknown.size() == 1)
            document.Salvage.Mends.push_back(
                fmt::format("dropped {}, a member that this version does not know", paths[0]));
        else
            document.Salvage.Mends.push_back(
                fmt::format("dropped the {} members that this version does not know ({}{})", document.Unknown.size(),
                            fmt::join(paths, ", "), document.Unknown.size() > shown ? ", ..." : ""));
        // Without this, a second call would add the same phrase again.
        document.Unknown.clear();
    }
    // Outermost first, and otherwise in the order read.
    std::ranges::stable_sort(document.Salvage.Missing, std::less<>(),
                             [](const std::string& pointer) { return std::ranges::count(pointer, '/'); });
    return document.Salvage;
}

std::string JsonValue::Path() const
{
    return _document->PathOf(*_node);
}

std::string JsonValue::Dump() const
{
    // On one line, with invalid UTF-8 replaced; the library's default would throw, and so hide the
    // fault that DescribeFault is reporting.
    return _node->dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace zembrolt
