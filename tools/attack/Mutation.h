#pragma once

#include "Dice.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zembrolt {

enum class MutationKind {
    /// Bytes of the text, which may no longer be JSON.
    Bytes,
    /// The value at the place gave way to another, perhaps of another type.
    Value,
    LeftOut,
    /// Exact copies of the member or entry at the place follow it.
    Repeated,
    /// The list at the place has gained entries that name nothing, or the object at the place members that it does
    /// not know.
    Unknown,
    /// The text ends inside the number or text at the place.
    Cut,
};

struct Mutation {
    std::string Text;
    /// What was done, and where.
    std::string Description;
    MutationKind Kind = MutationKind::Bytes;
    /// The JSON pointer to what was changed, for all but damaged bytes.
    std::string Place;
    /// For a cut, what is left of the value: its first digits or letters.
    std::string Remnant;
};

/// What a mutation may know of the members that it damages, by their names. An entry of a list goes by the list's.
struct JsonHints {
    /// The names of the enumeration that it holds, by number or by name; none for any other member.
    std::function<std::span<const std::string_view>(std::string_view member)> EnumerationOf;
    /// Whether it holds a date in ticks.
    std::function<bool(std::string_view member)> IsDate;
};

/// Damages a JSON object in one way: cuts it short or scribbles on it, or at one of its members or entries changes
/// the type, puts in an absurd number, an unknown member of its enumeration or a date far ahead, nests it deeply,
/// leaves it out or repeats it, or makes a list or an object huge.
Mutation MutateJson(const std::string& json, Dice& dice, const JsonHints& hints = {});
/// Ends a JSON object inside one of its numbers or texts, as a write cut short can leave it. None for an object that
/// holds no value with more than one character.
std::optional<Mutation> CutInsideValue(const std::string& json, Dice& dice);
/// The same for a text of any form, knowing nothing of it.
Mutation MutateBytes(std::string text, Dice& dice);

} // namespace zembrolt
