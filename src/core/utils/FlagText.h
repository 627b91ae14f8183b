#pragma once

#include <string_view>

namespace zembrolt {

/// "True" or "False", as saved records and log lines spell a flag.
const char* FlagText(bool flag);

/// Reads either in any letter case. Throws FormatError for any other text.
bool ParseFlag(std::string_view text);

} // namespace zembrolt
