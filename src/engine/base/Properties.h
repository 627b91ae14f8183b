#pragma once

#include "engine/base/Records.h"

namespace zembrolt {

// Readers of the kinds of property that several components have.

inline float AsPositive(const JsonValue& json)
{
    const auto number = json.As<float>();
    if (number <= 0)
        json.Fail("a positive number");
    return number;
}

/// Reads a positive number that may be left out.
template <class T>
void ReadPositive(const JsonValue& properties, std::string_view key, T& value)
{
    if (const std::optional<JsonValue> property = properties.Find(key))
        value = AsPositive(*property);
}

/// Reads a property that is one of a few words, and may be left out, as the value that goes with the word.
template <class T>
void ReadChoice(const JsonValue& properties, std::string_view key, T& value,
                std::initializer_list<std::pair<std::string_view, T>> choices)
{
    const std::optional<JsonValue> property = properties.Find(key);
    if (!property)
        return;
    std::vector<std::string_view> words;
    for (const auto& [word, choice] : choices) {
        if (word == property->AsString()) {
            value = choice;
            return;
        }
        words.push_back(word);
    }
    property->FailExpectingOneOf(words);
}

} // namespace zembrolt
