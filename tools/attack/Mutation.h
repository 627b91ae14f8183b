#pragma once

#include "Dice.h"

#include <string>

namespace zembrolt {

struct Mutation {
    std::string Text;
    /// What was done, and where.
    std::string Description;
};

/// Damages a JSON object in one way: cuts it short, scribbles on it, or at one of its members changes the type, puts
/// in an absurd number, nests it deeply, leaves it out or repeats it.
Mutation MutateJson(const std::string& json, Dice& dice);
/// The same for a text of any form, knowing nothing of it.
Mutation MutateBytes(std::string text, Dice& dice);

} // namespace zembrolt
