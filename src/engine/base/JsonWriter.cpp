#include "engine/base/JsonDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zembrolt {

using detail::IsPlainAscii;
using detail::IsUtf8;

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

namespace {

/// A character of ASCII that does not stand for itself, as the library escapes it.
void AppendEscaped(std::string& text, char character)
{
    constexpr std::string_view plain = "\"\\\b\f\n\r\t";
    constexpr std::string_view written = "\"\\bfnrt";
    if (const std::size_t which = plain.find(character); which != std::string_view::npos) {
        text += '\\';
        text += written[which];
        return;
    }
    text += fmt::format("\\u{:04x}", static_cast<int>(character));
}

} // namespace

bool detail::IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        // The second byte's range depends on the first; the others are 80 to BF.
        const unsigned char least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if (byte < (next == 1 ? least : 0x80) || byte > (next == 1 ? most : 0xBF))
                return false;
        }
        at += length;
    }
    return true;
}

// As the library writes it, but without copying the text first: a record's text within the store can be long.
void JsonWriter::String(std::string_view value)
{
    Separate();
    if (!IsUtf8(value)) {
        // The library replaces what is not UTF-8.
        _text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    // Beyond ASCII, UTF-8 stands for itself.
    const auto isPlain = [](char character) {
        return static_cast<unsigned char>(character) >= 0x80 || IsPlainAscii(character);
    };
    _text += '"';
    for (std::size_t at = 0; at < value.size(); ++at) {
        const std::size_t run = at;
        while (at < value.size() && isPlain(value[at]))
            ++at;
        _text.append(value, run, at - run);
        if (at < value.size())
            AppendEscaped(_text, value[at]);
    }
    _text += '"';
}

void JsonWriter::Separate()
{
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':')
        _text += ',';
}

} // namespace zembrolt
