#pragma once

namespace zembrolt {

class ContentCheck;

/// The game's share of the content check: its tables, the layouts that code asks for by name, and the terms that code
/// puts together.
void CheckGameContent(ContentCheck& check);

} // namespace zembrolt
