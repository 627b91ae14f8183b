#include "engine/base/JsonDocument.h"

#include <fmt/format.h>

namespace zembrolt {

using detail::IsPlainAscii;

namespace {

/// Reads an object of texts one character at a time, for ParseTexts and SalvageTexts. `isPlainOnly` leaves an escape of
/// a code point and a byte beyond ASCII to the parser, as a fault.
class TextsSalvager {
public:
    TextsSalvager(std::string_view text, bool isPlainOnly) : _text(text), _isPlainOnly(isPlainOnly) {}

    SalvagedTexts Read()
    {
        SalvagedTexts texts;
        if (!Take('{')) {
            texts.Fault = Describe(_text.empty() ? "the text is empty" : "it is no object");
            return texts;
        }
        if (!Take('}')) {
            for (;;) {
                std::string key;
                std::string value;
                if (!ReadText(key))
                    break;
                if (!Take(':')) {
                    _fault = _at == _text.size() ? "" : "a colon was expected";
                    break;
                }
                SkipSpace();
                if (_at < _text.size() && _text[_at] != '"') {
                    _fault = "a value that is no text";
                    break;
                }
                const bool isBegun = _at < _text.size();
                if (!ReadText(value)) {
                    if (isBegun)
                        texts.Cut.emplace(std::move(key), std::move(value));
                    break;
                }
                texts.Whole.emplace_back(std::move(key), std::move(value));
                if (Take(','))
                    continue;
                if (!Take('}'))
                    _fault = _at == _text.size() ? "" : "a comma or the end of the object was expected";
                break;
            }
        }
        if (_fault.empty() && _isClosed) {
            SkipSpace();
            if (_at < _text.size())
                _fault = "something follows the object";
        }
        if (!_fault.empty() || !_isClosed)
            texts.Fault = Describe(_fault.empty() ? "it ends" : _fault);
        return texts;
    }

private:
    std::string Describe(std::string_view reason) const
    {
        return fmt::format("the text breaks off at byte {} ({}), and what followed is lost", _at, reason);
    }

    void SkipSpace()
    {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    bool Take(char expected)
    {
        SkipSpace();
        if (_at == _text.size() || _text[_at] != expected)
            return false;
        ++_at;
        if (expected == '}')
            _isClosed = true;
        return true;
    }

    /// Four hexadecimal digits at `at`, if they are there.
    std::optional<unsigned> Hex(std::size_t at) const
    {
        if (at + 4 > _text.size())
            return std::nullopt;
        unsigned code = 0;
        for (std::size_t digit = at; digit < at + 4; ++digit) {
            const char character = _text[digit];
            code <<= 4;
            if (character >= '0' && character <= '9')
                code |= static_cast<unsigned>(character - '0');
            else if (character >= 'a' && character <= 'f')
                code |= static_cast<unsigned>(character - 'a' + 10);
            else if (character >= 'A' && character <= 'F')
                code |= static_cast<unsigned>(character - 'A' + 10);
            else
                return std::nullopt;
        }
        return code;
    }

    static void AppendUtf8(std::string& text, unsigned code)
    {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    /// An escape at `_at`, its backslash; false where it is cut or wrong, which sets the fault.
    bool ReadEscape(std::string& value)
    {
        if (_at + 1 == _text.size()) {
            _fault = "";
            return false;
        }
        const char character = _text[_at + 1];
        constexpr std::string_view plain = "\"\\/bfnrt";
        constexpr std::string_view meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t which = plain.find(character); which != std::string_view::npos) {
            value += meant[which];
            _at += 2;
            return true;
        }
        if (character != 'u' || _isPlainOnly) {
            _fault = character == 'u' ? "an escape of a code point" : "a wrong escape";
            return false;
        }
        const std::optional<unsigned> code = Hex(_at + 2);
        if (!code) {
            _fault = _at + 6 > _text.size() ? "" : "a wrong escape";
            return false;
        }
        if (*code >= 0xDC00 && *code < 0xE000) {
            _fault = "half of a pair of escapes";
            return false;
        }
        if (*code < 0xD800 || *code >= 0xDC00) {
            AppendUtf8(value, *code);
            _at += 6;
            return true;
        }
        // The first half of a pair, which the second must follow.
        if (_at + 12 > _text.size()) {
            _fault = "";
            return false;
        }
        const std::optional<unsigned> low = _text.substr(_at + 6, 2) == "\\u" ? Hex(_at + 8) : std::nullopt;
        if (!low || *low < 0xDC00 || *low >= 0xE000) {
            _fault = "half of a pair of escapes";
            return false;
        }
        AppendUtf8(value, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
        _at += 12;
        return true;
    }

    /// A character beyond ASCII at `_at`; false where it is cut or wrong.
    bool ReadUtf8(std::string& value)
    {
        const auto lead = static_cast<unsigned char>(_text[_at]);
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0) {
            _fault = "a byte that is not UTF-8";
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if (_at + next == _text.size()) {
                _fault = "";
                return false;
            }
            if ((static_cast<unsigned char>(_text[_at + next]) & 0xC0) != 0x80) {
                _fault = "a byte that is not UTF-8";
                return false;
            }
        }
        value.append(_text, _at, length);
        _at += length;
        return true;
    }

    /// A text, as far as it reads: false where it does not end, with `_at` after its closing quote otherwise.
    bool ReadText(std::string& value)
    {
        if (!Take('"')) {
            _fault = _at == _text.size() ? "" : "a text was expected";
            return false;
        }
        while (_at < _text.size()) {
            const std::size_t run = _at;
            while (_at < _text.size() && IsPlainAscii(_text[_at]))
                ++_at;
            value.append(_text, run, _at - run);
            if (_at == _text.size())
                break;
            const char character = _text[_at];
            if (character == '"') {
                ++_at;
                return true;
            }
            if (character == '\\') {
                if (!ReadEscape(value))
                    return false;
            } else if (static_cast<unsigned char>(character) >= 0x80) {
                if (_isPlainOnly) {
                    _fault = "a byte beyond ASCII";
                    return false;
                }
                if (!ReadUtf8(value))
                    return false;
            } else {
                _fault = "a control character within a text";
                return false;
            }
        }
        _fault = "";
        return false;
    }

    std::string_view _text;
    bool _isPlainOnly;
    std::size_t _at = 0;
    bool _isClosed = false;
    /// Empty where the text ends.
    std::string _fault;
};

} // namespace

std::optional<std::vector<std::pair<std::string, std::string>>> JsonValue::ParseTexts(std::string_view text)
{
    SalvagedTexts texts = TextsSalvager(text, true).Read();
    if (!texts.Fault.empty())
        return std::nullopt;
    return std::move(texts.Whole);
}

SalvagedTexts JsonValue::SalvageTexts(std::string_view text)
{
    return TextsSalvager(text, false).Read();
}

} // namespace zembrolt
