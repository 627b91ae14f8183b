#pragma once

// One reader and one writer for every record described with BOOST_DESCRIBE_STRUCT: its fields are the JSON keys, in
// their order. Another type joins in by overloading ReadJson and WriteJson beside its declaration.

#include "engine/base/Enums.h"
#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace zembrolt {

template <class Record>
concept DescribedRecord = boost::describe::has_describe_members<Record>::value;

void ReadJson(const JsonValue& json, bool& value);
void ReadJson(const JsonValue& json, int& value);
void ReadJson(const JsonValue& json, std::int64_t& value);
void ReadJson(const JsonValue& json, float& value);
void ReadJson(const JsonValue& json, double& value);
void ReadJson(const JsonValue& json, std::string& value);
/// [x, y], or one number for both.
void ReadJson(const JsonValue& json, Vec2& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadJson(const JsonValue& json, Color& value);

void WriteJson(JsonWriter& writer, bool value);
void WriteJson(JsonWriter& writer, int value);
void WriteJson(JsonWriter& writer, std::int64_t value);
void WriteJson(JsonWriter& writer, float value);
void WriteJson(JsonWriter& writer, double value);
void WriteJson(JsonWriter& writer, const std::string& value);

template <class T>
std::string ToJson(const T& value);

/// For a phrase that quotes what a record held: the text if it has no more than `longest` bytes, or else as many of
/// its first whole characters as fit them, and "...". A character of UTF-8 is never cut.
std::string ShortenText(std::string_view text, std::size_t longest);

namespace detail {

template <class Record, class Visitor>
void ForEachField(Visitor&& visitor)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Record, mod_public | mod_inherited>>(visitor);
}

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// Long texts are cut in a mend's phrase.
constexpr std::size_t LongestShownText = 60;

std::string Shorten(std::string text);

/// Says that a member which is null or does not read keeps `value`: it is damaged.
template <class T>
void NoteKept(const JsonValue& member, const T& value)
{
    std::string kept = "its default";
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
        kept = Shorten(ToJson(value));
    member.NoteDamaged(fmt::format("{} {} became {}", member.Path(), Shorten(member.Dump()), kept));
}

/// Reads one member of a forgiving document's record into `value`, which keeps what it holds where the member does
/// not read. A member of an enumeration that names none of its members says nothing of what the record is, so
/// it fails the record unless that is the whole document.
template <class T>
void ReadForgivingMember(const JsonValue& json, const JsonValue& member, T& value)
{
    const JsonValue::Notes notes = member.NotesSoFar();
    try {
        auto read = value;
        ReadJson(member, read);
        value = std::move(read);
    } catch (const UnknownMemberError&) {
        if (!json.IsRoot())
            throw;
        member.ForgetNotesSince(notes);
        NoteKept(member, value);
    } catch (const FormatError&) {
        member.ForgetNotesSince(notes);
        NoteKept(member, value);
    }
}

/// Fails a forgiving document's record whose member of an enumeration is left out or null, unless the record is the
/// whole document: nothing is known of what it is.
template <class Field>
void CheckKindIsKnown(const JsonValue& json)
{
    if constexpr (DescribedEnum<Field>) {
        if (json.IsForgiving() && !json.IsRoot())
            json.FailExpectingOneOf(EnumNames<Field>());
    }
}

/// Notes the members of `json` that Record lacks: in content a fault, elsewhere dropped with a word.
template <class Record>
void NoteUnknownMembers(const JsonValue& json, bool isStrict)
{
    for (const auto& member : json.Members()) {
        bool isKnown = false;
        ForEachField<Record>([&](auto field) { isKnown |= member.first == field.name; });
        if (isKnown)
            continue;
        if (isStrict)
            member.second.Fail("no such key");
        member.second.NoteUnknown();
    }
}

} // namespace detail

/// A member's number or its name. Outside content, anything else is an UnknownMemberError: a value that names no
/// member says nothing of what its record is.
template <DescribedEnum Enum>
void ReadJson(const JsonValue& json, Enum& value)
{
    if (!json.IsString() && !json.IsNumber())
        json.FailExpectingOneOf(EnumNames<Enum>());
    for (const Enum member : EnumMembers<Enum>()) {
        if (json.IsString() ? json.AsString() == EnumName(member) : json.AsNumber() == static_cast<int>(member)) {
            value = member;
            return;
        }
    }
    json.FailExpectingOneOf(EnumNames<Enum>());
}

template <class T>
void ReadJson(const JsonValue& json, std::optional<T>& value)
{
    value = json.IsNull() ? std::nullopt : std::optional<T>(json.As<T>());
}

/// An entry of a saved list that may name what the game no longer knows, such as a card that a later version dropped.
/// Such an entry reads as none, and `Unknown` keeps the start of its text, so that the rest of the list and of the
/// record stands; a validator can then drop it with a word. Any other fault fails the record as usual. It is written as
/// an optional.
template <class T>
struct DroppableEntry : std::optional<T> {
    using std::optional<T>::optional;
    std::string Unknown;
};

template <class T>
void ReadJson(const JsonValue& json, DroppableEntry<T>& entry)
{
    entry.reset();
    entry.Unknown.clear();
    if (json.IsNull())
        return;
    const JsonValue::Notes notes = json.NotesSoFar();
    try {
        entry.emplace(json.As<T>());
    } catch (const UnknownMemberError&) {
        json.ForgetNotesSince(notes);
        entry.Unknown = detail::Shorten(json.Dump());
    }
}

/// In a forgiving document, an entry that does not read is left out with a word. A list longer than any that a save
/// holds has lost its repeats, and then what lay beyond ForgivenListLength, as it was parsed.
template <class T>
void ReadJson(const JsonValue& json, std::vector<T>& values)
{
    values.clear();
    for (const JsonValue& item : json.Items()) {
        if (!json.IsForgiving()) {
            values.push_back(item.As<T>());
            continue;
        }
        const JsonValue::Notes notes = item.NotesSoFar();
        try {
            values.push_back(item.As<T>());
        } catch (const FormatError&) {
            item.ForgetNotesSince(notes);
            item.NoteMend(fmt::format("dropped {} {}, which does not read", item.Path(), detail::Shorten(item.Dump())));
        }
    }
}

/// See JsonOrigin for missing and unknown members. A std::optional field may be left out of content too.
///
/// In a forgiving document, a member that is null (where the field is no std::optional) or does not read keeps its
/// value and is noted in Salvage().Damaged with a word, a member that the record lacks is dropped with a word (one for
/// all of them), and a field that the text leaves out is noted in Salvage().Missing. A member of an enumeration that
/// names none of its members, is null or is missing, though, leaves nothing known of what the record is: unless the
/// record is the whole document, the record does not read either, so that the entry of a list that holds it is left
/// out rather than taken for one of the first kind. A record that is the whole document and holds none of its fields'
/// names is a FormatError: it is some other text, not this record.
template <DescribedRecord Record>
void ReadJson(const JsonValue& json, Record& record)
{
    const bool isStrict = json.Origin() == JsonOrigin::Content;
    std::size_t foundCount = 0;
    std::size_t fieldCount = 0;
    detail::ForEachField<Record>([&](auto field) {
        ++fieldCount;
        auto& value = record.*field.pointer;
        using Field = std::remove_cvref_t<decltype(value)>;
        const bool isRequired = isStrict && !detail::IsOptional<Field>;
        const std::optional<JsonValue> member = isRequired ? json[field.name] : json.Find(field.name);
        foundCount += member.has_value();
        if (!member || (!isStrict && member->IsNull())) {
            detail::CheckKindIsKnown<Field>(json);
            if (!member)
                json.NoteMissing(field.name);
            else if (json.IsForgiving() && !detail::IsOptional<Field>)
                detail::NoteKept(*member, value);
        } else if (json.IsForgiving()) {
            detail::ReadForgivingMember(json, *member, value);
        } else {
            ReadJson(*member, value);
        }
    });
    if (json.IsForgiving() && json.IsRoot() && foundCount == 0 && fieldCount > 0)
        throw FormatError(fmt::format("{}: the record holds no member that this version knows: {}", json.Source(),
                                      detail::Shorten(json.Dump())));
    if ((isStrict || json.IsForgiving()) && foundCount != json.Size())
        detail::NoteUnknownMembers<Record>(json, isStrict);
}

template <DescribedEnum Enum>
void WriteJson(JsonWriter& writer, Enum value)
{
    writer.Integer(static_cast<int>(value));
}

template <class T>
void WriteJson(JsonWriter& writer, const std::optional<T>& value)
{
    if (value)
        WriteJson(writer, *value);
    else
        writer.Null();
}

template <class T>
void WriteJson(JsonWriter& writer, const DroppableEntry<T>& entry)
{
    WriteJson(writer, static_cast<const std::optional<T>&>(entry));
}

template <class T>
void WriteJson(JsonWriter& writer, const std::vector<T>& values)
{
    writer.BeginArray();
    for (const T& value : values)
        WriteJson(writer, value);
    writer.EndArray();
}

template <DescribedRecord Record>
void WriteJson(JsonWriter& writer, const Record& record)
{
    writer.BeginObject();
    detail::ForEachField<Record>([&](auto field) {
        writer.Key(field.name);
        WriteJson(writer, record.*field.pointer);
    });
    writer.EndObject();
}

template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Text();
}

/// Throws a FormatError that names `source`.
template <class T>
T FromJson(std::string_view text, std::string source)
{
    return JsonValue::Parse(text, std::move(source)).As<T>();
}

/// Keeps what reads, and says in `salvage` what did not. Throws a FormatError that names `source` only for a text that
/// is not JSON, or whose whole is not of the kind that T is written as, such as an object for a record.
template <class T>
T FromJsonKeepingWhatReads(std::string_view text, std::string source, JsonSalvage& salvage)
{
    const JsonValue json = JsonValue::ParseForgiving(text, std::move(source));
    T value = json.As<T>();
    salvage = json.Salvage();
    return value;
}

} // namespace zembrolt
