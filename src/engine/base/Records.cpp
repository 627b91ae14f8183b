/*
 * Converts basic values, vectors and colours from JSON, and basic values to it, for the record
 * templates to reach by overload. The readers check range and shape before they store, and rely on
 * Fail not returning. The writers pass each value to the JsonWriter call for its type.
 */
#include "engine/base/Records.h"

#include <charconv>
#include <limits>

namespace zembrolt {

std::string ShortenText(std::string_view text, std::size_t longest)
{
    if (text.size() <= longest)
        return std::string(text);
    // A byte of the form 10xxxxxx continues a character.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    std::size_t end = longest;
    // text[end] is the first byte left out; while it continues a character, the cut moves back.
    // "aé" is 3 bytes, so with 2 allowed it becomes "a...".
    while (end > 0 && isContinuation(text[end]))
        --end;
    return std::string(text.substr(0, end)) + "...";
}

std::string detail::Shorten(std::string text)
{
    return ShortenText(text, LongestShownText);
}

void ReadJson(const JsonValue& json, bool& value)
{
    value = json.AsBool();
}

void ReadJson(const JsonValue& json, int& value)
{
    if (!std::in_range<int>(json.AsInteger()))
        json.Fail("a whole number of 32 bits");
    value = static_cast<int>(json.AsInteger());
}

void ReadJson(const JsonValue& json, std::int64_t& value)
{
    value = json.AsInteger();
}

void ReadJson(const JsonValue& json, float& value)
{
    // A double such as 1e39 lies beyond a float, and the cast below would be undefined.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max())
        json.Fail("a smaller number");
    value = static_cast<float>(json.AsNumber());
}

void ReadJson(const JsonValue& json, double& value)
{
    value = json.AsNumber();
}

void ReadJson(const JsonValue& json, std::string& value)
{
    value = json.AsString();
}

void ReadJson(const JsonValue& json, Vec2& value)
{
    if (json.IsNumber()) {
        value = Vec2(json.As<float>());
        return;
    }
    const auto parts = json.As<std::vector<float>>();
    if (parts.size() != 2)
        json.Fail("[x, y]");
    value = {parts[0], parts[1]};
}

void ReadJson(const JsonValue& json, Color& value)
{
    // Six digits mean opaque: #FF8000 becomes #FF8000FF, which reads as 1, 128/255, 0 and 1.
    const std::string digits = json.AsString().size() == 7 ? json.AsString() + "FF" : json.AsString();
    const char* const end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end)
        json.Fail("a colour as #RRGGBB or #RRGGBBAA");
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void WriteJson(JsonWriter& writer, bool value)
{
    writer.Bool(value);
}

void WriteJson(JsonWriter& writer, int value)
{
    writer.Integer(value);
}

void WriteJson(JsonWriter& writer, std::int64_t value)
{
    writer.Integer(value);
}

// Kept a float so that 0.1 is written as 0.1, without the digits it gains as a double.
void WriteJson(JsonWriter& writer, float value)
{
    writer.Number(value);
}

void WriteJson(JsonWriter& writer, double value)
{
    writer.Number(value);
}

// Bytes that are not UTF-8 are replaced on writing, so such a text does not read back the same.
void WriteJson(JsonWriter& writer, const std::string& value)
{
    writer.String(value);
}

} // namespace zembrolt
