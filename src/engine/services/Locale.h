#pragma once

#include <string_view>

namespace zembrolt {

// What a locale's name, such as "es_MX.UTF-8", says about its user. The answers come from tables here, so they are
// the same whichever locales the machine has installed.

/// The language's English name, or "Unknown".
std::string_view LanguageOfLocale(std::string_view locale);
char DecimalSeparatorOfLocale(std::string_view locale);

} // namespace zembrolt
