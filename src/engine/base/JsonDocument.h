#pragma once

// What the readers and the writer of JSON share: the document behind a JsonValue, and the rules that more than one
// reader keeps.

#include "engine/base/Errors.h"
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zembrolt {

using Json = nlohmann::ordered_json;

struct JsonValue::Document {
    /// Where each node lies: its parent and its key, or its index in an array.
    struct Place {
        const Json* Parent = nullptr;
        const std::string* Key = nullptr;
        std::size_t Index = 0;
    };

    Json Root;
    std::string Source;
    JsonOrigin Origin;
    bool IsForgiving = false;
    /// What the readers of a forgiving document note as they go, which the document owns.
    mutable JsonSalvage Salvage;
    /// Made at the first fault, so that each fault costs its depth and not a search of the whole document.
    mutable std::unordered_map<const Json*, Place> Places;
    /// The members of a large object by key, made at the first search of it.
    mutable std::unordered_map<const Json*, std::unordered_map<std::string_view, const Json*>> Indexes;
    /// The members that readers found unknown, which make one phrase of the Mends once asked for.
    mutable std::vector<const Json*> Unknown;

    void MapPlaces() const;
    std::vector<const Place*> StepsTo(const Json& node) const;
    std::string PathOf(const Json& node) const;
    std::string PointerOf(const Json& node) const;
    const Json* FindMember(const Json& object, std::string_view key) const;
};

namespace detail {

// Copying, printing and searching a tree all recurse, so a hostile text must not be able to choose the depth.
inline constexpr int MaxDepth = 64;

/// Objects of this many members or more find a key by an index.
inline constexpr std::size_t IndexedMembers = 16;

/// A key as a step of a JSON pointer (RFC 6901).
inline std::string EscapePointerStep(std::string_view key)
{
    std::string step;
    for (const char character : key) {
        if (character == '~')
            step += "~0";
        else if (character == '/')
            step += "~1";
        else
            step += character;
    }
    return step;
}

[[noreturn]] inline void Throw(JsonOrigin origin, const std::string& message)
{
    if (origin == JsonOrigin::Content)
        throw ContentError(message);
    throw FormatError(message);
}

/// A character that stands for itself in a JSON text of ASCII.
inline bool IsPlainAscii(char character)
{
    const auto code = static_cast<unsigned char>(character);
    return code >= 0x20 && code < 0x80 && code != '"' && code != '\\';
}

/// Whether the text is UTF-8 as RFC 3629 has it: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

} // namespace detail

} // namespace zembrolt
