#pragma once

#include "engine/base/Signal.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace zembrolt {

/// Texts by term in the current language. The table of a language is every file of assets/locales/<Language>/, each
/// a flat object from term to text. A term that the language lacks falls back to English, and then to the term
/// itself, with one warning.
class Localization {
public:
    static constexpr std::string_view FallbackLanguage = "English";

    /// The text as it stands, with any {0} left in it.
    static std::string Translate(std::string_view term);
    /// The text with {0}, {1} and so on replaced by the arguments.
    template <class First, class... Rest>
    static std::string Translate(std::string_view term, const First& first, const Rest&... rest)
    {
        return TranslateWith(term, {fmt::format("{}", first), fmt::format("{}", rest)...});
    }
    static std::string TranslateWith(std::string_view term, const std::vector<std::string>& arguments);

    /// Whether the current language itself has the term.
    static bool Has(std::string_view term);

    static const std::string& Language();
    /// By the name of its folder, such as "Spanish". A language without tables reads as English.
    static void SetLanguage(std::string_view language);
    /// Fires once the language has become another.
    static Signal<>& Changed();

    /// The languages that have tables, sorted.
    static std::vector<std::string> Languages();
    /// Reads every table. Throws a ContentError unless all languages have the same terms with the same parameters.
    static void CheckTables();
};

} // namespace zembrolt
