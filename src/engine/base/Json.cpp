#include "engine/base/Json.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zembrolt {

using Json = nlohmann::ordered_json;

struct JsonValue::Document {
    Json Root;
    std::string Source;
    JsonOrigin Origin;
};

namespace {

// Copying, printing and searching a tree all recurse, so a hostile text must not be able to choose the depth.
constexpr int MaxDepth = 64;

[[noreturn]] void Throw(JsonOrigin origin, const std::string& message)
{
    if (origin == JsonOrigin::Content)
        throw ContentError(message);
    throw FormatError(message);
}

// Paths are only ever needed for a fault, so they are searched for then instead of being carried along.
std::optional<std::string> FindPath(const Json& from, const Json& wanted)
{
    if (&from == &wanted)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = FindPath(item.value(), wanted))
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
    return std::nullopt;
}

} // namespace

JsonValue::JsonValue() : JsonValue(Json::object(), "", JsonOrigin::Content) {}

JsonValue::JsonValue(Json tree, std::string source, JsonOrigin origin)
    : _document(std::make_shared<const Document>(Document{std::move(tree), std::move(source), origin})),
      _node(&_document->Root)
{
}

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& node)
    : _document(std::move(document)), _node(&node)
{
}

JsonValue JsonValue::Parse(std::string_view text, std::string source, JsonOrigin origin)
{
    const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxDepth)
            Throw(origin, fmt::format("{}: nested more than {} deep", source, MaxDepth));
        return true;
    };
    try {
        Json tree = Json::parse(text, limitDepth);
        return {std::move(tree), std::move(source), origin};
    } catch (const Json::exception& error) {
        Throw(origin, fmt::format("{}: {:.200}", source, error.what()));
    }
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

std::int64_t JsonValue::AsInteger() const
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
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
    if (!IsObject())
        Fail("an object");
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
        if (name == key)
            return JsonValue(_document, value);
    }
    return std::nullopt;
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    std::optional<JsonValue> member = Find(key);
    if (!member)
        Fail(fmt::format("the key \"{}\"", key));
    return *std::move(member);
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    if (!IsObject())
        Fail("an object");
    for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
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
    std::string path = FindPath(_document->Root, *_node).value_or("");
    if (path.starts_with('.'))
        path.erase(0, 1);
    return fmt::format("{}: at {}: expected {}, found {:.80}", _document->Source, path.empty() ? "the top" : path,
                       expected, Dump());
}

JsonOrigin JsonValue::Origin() const
{
    return _document->Origin;
}

std::string JsonValue::Dump() const
{
    return _node->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::BeginObject()
{
    Separate();
    _text += '{';
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    _text += ':';
}

void JsonWriter::EndObject()
{
    _text += '}';
}

void JsonWriter::BeginArray()
{
    Separate();
    _text += '[';
}

void JsonWriter::EndArray()
{
    _text += ']';
}

void JsonWriter::Null()
{
    Separate();
    _text += "null";
}

void JsonWriter::Bool(bool value)
{
    Separate();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value)
{
    Separate();
    _text += fmt::to_string(value);
}

// JSON has no word for a number that is not finite.
void JsonWriter::Number(float value)
{
    Separate();
    _text += std::isfinite(value) ? fmt::to_string(value) : "null";
}

void JsonWriter::Number(double value)
{
    Separate();
    _text += std::isfinite(value) ? fmt::to_string(value) : "null";
}

void JsonWriter::String(std::string_view value)
{
    Separate();
    _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::Separate()
{
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':')
        _text += ',';
}

} // namespace zembrolt
