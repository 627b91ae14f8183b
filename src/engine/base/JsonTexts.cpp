#include "engine/base/JsonSalvage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace zembrolt {

using detail::JsonBreak;
using detail::JsonBreakCause;
using detail::JsonRead;
using detail::JsonReading;
using detail::JsonTextsStep;

namespace {

bool IsJsonSpace(char character)
{
    return character == ' ' || character == '\n' || character == '\r' || character == '\t';
}

/// Past the white space from `at`, and past `mark` and the white space after it where `mark` stands there.
std::size_t SkipSpace(std::string_view text, std::size_t at, char mark = '\0')
{
    const auto skip = [&] {
        while (at < text.size() && IsJsonSpace(text[at]))
            ++at;
    };
    skip();
    if (mark != '\0' && at < text.size() && text[at] == mark) {
        ++at;
        skip();
    }
    return at;
}

/// Reads an object of texts that the parser would take whole, at once and without the parser's events, which cost
/// most of a start on a file of very many members. It takes white space, braces, colons, commas, texts of UTF-8 and
/// every escape, and stops at anything else, or at what its few rules do not settle (an escape of a NUL), and then
/// the parser reads the text and says what is wrong with it. So what it reads is what the parser reads.
class WholeTextsReader {
public:
    explicit WholeTextsReader(std::string_view text) : _text(text) {}

    std::optional<std::vector<std::pair<std::string, std::string>>> Read() &&
    {
        std::vector<std::pair<std::string, std::string>> texts;
        // Each member holds four quotes, and an escaped one adds to the count: room for every member at once.
        texts.reserve(static_cast<std::size_t>(std::ranges::count(_text, '"')) / 4);
        if (!Take('{'))
            return std::nullopt;
        if (!Take('}')) {
            do {
                std::string key;
                std::string value;
                if (!ReadText(key) || !Take(':') || !ReadText(value))
                    return std::nullopt;
                texts.emplace_back(std::move(key), std::move(value));
            } while (Take(','));
            if (!Take('}'))
                return std::nullopt;
        }
        if (_at != _text.size())
            return std::nullopt;
        return texts;
    }

private:
    /// Past the white space, `mark`, and the white space after it, if `mark` stands there.
    bool Take(char mark)
    {
        const std::size_t at = SkipSpace(_text, _at);
        if (at == _text.size() || _text[at] != mark)
            return false;
        _at = SkipSpace(_text, at + 1);
        return true;
    }

    bool ReadText(std::string& into)
    {
        if (_at == _text.size() || _text[_at] != '"')
            return false;
        ++_at;
        for (;;) {
            const std::size_t run = _at;
            while (_at < _text.size() && StandsForItself(_text[_at]))
                ++_at;
            if (_at > run) {
                const std::string_view letters = _text.substr(run, _at - run);
                // Each run between two characters of ASCII is whole UTF-8 in a text that is.
                if (!detail::IsUtf8(letters))
                    return false;
                into += letters;
            }
            if (_at == _text.size())
                return false;
            if (_text[_at] == '"') {
                _at = SkipSpace(_text, _at + 1);
                return true;
            }
            if (_text[_at] != '\\' || !ReadEscape(into))
                return false;
        }
    }

    static bool StandsForItself(char character)
    {
        const auto code = static_cast<unsigned char>(character);
        return code >= 0x20 && code != '"' && code != '\\';
    }

    bool ReadEscape(std::string& into)
    {
        if (_at + 1 >= _text.size())
            return false;
        if (_text[_at + 1] != 'u') {
            constexpr std::string_view written = "\"\\/bfnrt";
            constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
            const std::size_t which = written.find(_text[_at + 1]);
            if (which == std::string_view::npos)
                return false;
            into += meant[which];
            _at += 2;
            return true;
        }
        std::uint32_t code = 0;
        if (!ReadCodeUnit(code))
            return false;
        if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t low = 0;
            if (!ReadCodeUnit(low) || low < 0xDC00 || low >= 0xE000)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code == 0 || (code >= 0xDC00 && code < 0xE000)) {
            return false;
        }
        AppendUtf8(into, code);
        return true;
    }

    /// A \\u and its four digits.
    bool ReadCodeUnit(std::uint32_t& code)
    {
        if (_at + 6 > _text.size() || _text[_at] != '\\' || _text[_at + 1] != 'u')
            return false;
        for (std::size_t digit = _at + 2; digit < _at + 6; ++digit) {
            const std::int8_t value = HexDigits[static_cast<unsigned char>(_text[digit])];
            if (value < 0)
                return false;
            code = code * 16 + static_cast<std::uint32_t>(value);
        }
        _at += 6;
        return true;
    }

    static void AppendUtf8(std::string& into, std::uint32_t code)
    {
        std::array<char, 4> bytes{};
        const auto byte = [](std::uint32_t value) { return static_cast<char>(value); };
        std::size_t length = 1;
        if (code < 0x80) {
            bytes[0] = byte(code);
        } else if (code < 0x800) {
            bytes = {byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F))};
            length = 2;
        } else if (code < 0x10000) {
            bytes = {byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F))};
            length = 3;
        } else {
            bytes = {byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)), byte(0x80 | ((code >> 6) & 0x3F)),
                     byte(0x80 | (code & 0x3F))};
            length = 4;
        }
        into.append(bytes.data(), length);
    }

    /// What each byte is worth as a hexadecimal digit, or -1.
    static constexpr std::array<std::int8_t, 256> HexDigits = [] {
        std::array<std::int8_t, 256> digits{};
        digits.fill(-1);
        for (int digit = 0; digit < 10; ++digit)
            digits['0' + digit] = static_cast<std::int8_t>(digit);
        for (int digit = 0; digit < 6; ++digit) {
            digits['a' + digit] = static_cast<std::int8_t>(10 + digit);
            digits['A' + digit] = static_cast<std::int8_t>(10 + digit);
        }
        return digits;
    }();

    std::string_view _text;
    std::size_t _at = 0;
};

/// Where a text breaks off, and why, in words.
struct TextsBreak {
    std::size_t At = 0;
    std::string_view Reason;
};

/// The parser's words for a fault within a text, in a few.
std::string_view InTextReason(std::string_view message)
{
    if (message.find("control character") != std::string_view::npos)
        return "a control character within a text";
    if (message.find("surrogate") != std::string_view::npos)
        return "half of a pair of escapes";
    if (message.find("UTF-8") != std::string_view::npos)
        return "a byte that is not UTF-8";
    return "a wrong escape";
}

/// For what the parser refused where a text was not the fault: what was expected after the last step.
TextsBreak UnexpectedAfter(std::string_view text, const JsonRead& read)
{
    const std::size_t next = SkipSpace(text, read.LastEnd);
    const char found = next < text.size() ? text[next] : '\0';
    switch (read.Last) {
    case JsonTextsStep::None:
        return {SkipSpace(text, 0), text.empty() ? "the text is empty" : "it is no object"};
    case JsonTextsStep::Open:
        return {next, "a text was expected"};
    case JsonTextsStep::Key:
        if (found != ':')
            return {next, "a colon was expected"};
        return {SkipSpace(text, read.LastEnd, ':'), "a value that is no text"};
    case JsonTextsStep::Text:
        if (found == ',')
            return {SkipSpace(text, read.LastEnd, ','), "a text was expected"};
        return {next, "a comma or the end of the object was expected"};
    case JsonTextsStep::Close:
        break;
    }
    return {next, "something follows the object"};
}

TextsBreak DescribeTextsBreak(std::string_view text, const JsonRead& read)
{
    const JsonBreak& stop = *read.Break;
    if (read.Last == JsonTextsStep::None && stop.Cause != JsonBreakCause::Nul)
        return UnexpectedAfter(text, read);
    switch (stop.Cause) {
    case JsonBreakCause::End:
        return {stop.At, "it ends"};
    case JsonBreakCause::Nul:
        if (read.Last == JsonTextsStep::Close)
            return UnexpectedAfter(text, read);
        return {stop.At, "a NUL"};
    case JsonBreakCause::InText:
        return {stop.At, InTextReason(stop.Message)};
    case JsonBreakCause::Syntax:
    case JsonBreakCause::NoText:
        break;
    }
    return UnexpectedAfter(text, read);
}

/// What a text's body reads as, if it is whole.
std::optional<std::string> ReadBody(std::string_view body)
{
    try {
        return Json::parse(fmt::format("\"{}\"", body)).get<std::string>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

/// A byte that stands for itself, and that no escape holds: after it, a text's body can be cut and still read.
bool EndsWhole(char character)
{
    constexpr std::string_view inEscapes = "\\\"/bfnrtu0123456789abcdefABCDEF";
    const auto code = static_cast<unsigned char>(character);
    return code >= 0x20 && code < 0x80 && inEscapes.find(character) == std::string_view::npos;
}

/// Longer than any escape or character that the break can cut in half.
constexpr std::size_t LongestCutLetter = 12;

/// What the body of a text that the break cuts reads as, up to the last escape or character that the break leaves
/// whole. The parser took all of `body`, so only its last bytes may not read: the rest is read at once, from a byte
/// that ends whole or before the first byte of a character beyond ASCII, and the end a byte at a time.
std::string ReadCutBody(std::string_view body)
{
    std::size_t whole = body.size() > LongestCutLetter ? body.size() - LongestCutLetter : 0;
    while (whole > 0 && !EndsWhole(body[whole - 1]) && static_cast<unsigned char>(body[whole]) < 0xC0)
        --whole;
    const std::string read = ReadBody(body.substr(0, whole)).value_or("");
    for (std::size_t end = body.size(); end > whole; --end) {
        if (const std::optional<std::string> rest = ReadBody(body.substr(whole, end - whole)))
            return read + *rest;
    }
    return read;
}

/// The member whose text the break cuts, if the break lies within a text that a key began.
std::optional<std::pair<std::string, std::string>> FindCut(std::string_view text, const JsonRead& read)
{
    const JsonBreakCause cause = read.Break->Cause;
    if (read.Last != JsonTextsStep::Key ||
        (cause != JsonBreakCause::End && cause != JsonBreakCause::Nul && cause != JsonBreakCause::InText))
        return std::nullopt;
    const std::size_t colon = SkipSpace(text, read.LastEnd);
    const std::size_t quote = SkipSpace(text, colon, ':');
    if (colon >= read.Break->At || text[colon] != ':' || quote >= read.Break->At || text[quote] != '"')
        return std::nullopt;
    return std::pair{read.LastKey, ReadCutBody(text.substr(quote + 1, read.Break->At - quote - 1))};
}

} // namespace

std::optional<std::vector<std::pair<std::string, std::string>>> JsonValue::ParseTexts(std::string_view text)
{
    if (auto texts = WholeTextsReader(text).Read())
        return texts;
    JsonRead read = detail::ReadJsonText(text, JsonReading::Texts);
    if (read.Break)
        return std::nullopt;
    return std::move(read.Texts);
}

SalvagedTexts JsonValue::SalvageTexts(std::string_view text)
{
    JsonRead read = detail::ReadJsonText(text, JsonReading::Texts);
    SalvagedTexts texts{std::move(read.Texts), std::nullopt, ""};
    if (read.Break) {
        const TextsBreak stop = DescribeTextsBreak(text, read);
        texts.Fault = detail::DescribeBreak(stop.At, stop.Reason);
        texts.Cut = FindCut(text, read);
    }
    return texts;
}

} // namespace zembrolt
