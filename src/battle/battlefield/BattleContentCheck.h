#pragma once

namespace zembrolt {

class ContentCheck;

/// Checks what a battle needs across its tables: a field for every culture, every skin and animation, the hints, and
/// a first warrior that the lesson can pay for.
void CheckBattleContent(ContentCheck& check);

} // namespace zembrolt
