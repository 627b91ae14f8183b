#pragma once

#include "core/rewards/RewardData.h"

namespace zembrolt {

/// The term of an element's name.
std::string ElementNameTerm(RewardElementType elementType);
/// The term that says what tickets, double speed or premium are.
std::string ElementInfoTerm(RewardElementType elementType);
/// A length of time for double speed and premium, and "+2" for whatever is counted.
std::string ElementAmountText(IElementItemCountingServerData& element);

} // namespace zembrolt
