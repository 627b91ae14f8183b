#pragma once

namespace zembrolt {

class ContentCheck;

/// The shop's table, and the terms that are put together from the names of cards and elements.
void CheckRewardsContent(ContentCheck& check);

} // namespace zembrolt
