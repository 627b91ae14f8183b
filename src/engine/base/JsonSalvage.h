#pragma once

// The one reader of JSON text, on the parser's events, behind Parse, ParseForgiving, ParseTexts and SalvageTexts.

#include "engine/base/JsonDocument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembrolt::detail {

/// How the reader takes what the parser tells it.
enum class JsonReading {
    /// Into a tree, for a text that reads whole; the caller refuses any other.
    Strict,
    /// Into a tree, keeping what reads, as JsonValue::ParseForgiving says.
    Forgiving,
    /// An object of texts, into its members, as far as they read.
    Texts,
};

/// Why a reading stopped short of the end of its text.
enum class JsonBreakCause {
    /// The text ends.
    End,
    /// A NUL, which no JSON text holds, wherever it stands.
    Nul,
    /// Within a text: a control character, a wrong escape or a byte that is not UTF-8.
    InText,
    /// Anything else that the parser refuses.
    Syntax,
    /// For an object of texts: a value that is no text, or a whole that is no object.
    NoText,
};

struct JsonBreak {
    JsonBreakCause Cause = JsonBreakCause::End;
    /// The byte at which the parser stopped: the end of the text, the NUL, or the byte that it refused.
    std::size_t At = 0;
    /// The parser's own place and words for it, where it gave them.
    std::size_t Position = 0;
    std::string Message;
};

/// What the reading of an object of texts took last, before the break.
enum class JsonTextsStep { None, Open, Key, Text, Close };

/// What a reading made of a text.
struct JsonRead {
    Json Root;
    bool HasRoot = false;
    std::optional<JsonBreak> Break;
    /// For a forgiving reading: where the text broke off, in words; its mends, cuts and broken lists.
    std::string Fault;
    JsonSalvage Salvage;
    /// For an object of texts: the members that read whole, in their order, repeats and all; the last step, the byte
    /// after it, and the last key read.
    std::vector<std::pair<std::string, std::string>> Texts;
    JsonTextsStep Last = JsonTextsStep::None;
    std::size_t LastEnd = 0;
    std::string LastKey;
};

/// Linear in the text's length, whatever it holds. Whatever follows a NUL is not read.
JsonRead ReadJsonText(std::string_view text, JsonReading reading);

/// How every salvaging reading says where a text breaks off.
std::string DescribeBreak(std::size_t at, std::string_view reason);

} // namespace zembrolt::detail
