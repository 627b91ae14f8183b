/*
 * Looks a locale's name up in a fixed table, first with its region and then by language alone.
 * Both public functions go through FactsOf and differ only in the column they return.
 */
#include "engine/services/Locale.h"

#include <algorithm>

namespace zembrolt {
namespace {

// The views point at literals, so they stay valid after the copy that FactsOf returns is gone.
struct LocaleFacts {
    std::string_view Code;
    std::string_view Language;
    char DecimalSeparator;
};

/// A region has a row only where it differs from its language.
constexpr LocaleFacts Locales[] = {
    {"C", "English", '.'},
    {"POSIX", "English", '.'},
    {"ar", "Arabic", '.'},
    {"be", "Belarusian", ','},
    {"bg", "Bulgarian", ','},
    {"ca", "Catalan", ','},
    {"cs", "Czech", ','},
    {"da", "Danish", ','},
    {"de", "German", ','},
    {"de_CH", "German", '.'},
    {"el", "Greek", ','},
    {"en", "English", '.'},
    {"es", "Spanish", ','},
    {"es_DO", "Spanish", '.'},
    {"es_GT", "Spanish", '.'},
    {"es_HN", "Spanish", '.'},
    {"es_MX", "Spanish", '.'},
    {"es_NI", "Spanish", '.'},
    {"es_PA", "Spanish", '.'},
    {"es_PE", "Spanish", '.'},
    {"es_PR", "Spanish", '.'},
    {"es_SV", "Spanish", '.'},
    {"es_US", "Spanish", '.'},
    {"fi", "Finnish", ','},
    {"fr", "French", ','},
    {"he", "Hebrew", '.'},
    {"hi", "Hindi", '.'},
    {"hu", "Hungarian", ','},
    {"id", "Indonesian", ','},
    {"it", "Italian", ','},
    {"ja", "Japanese", '.'},
    {"ko", "Korean", '.'},
    {"nb", "Norwegian", ','},
    {"nl", "Dutch", ','},
    {"pl", "Polish", ','},
    {"pt", "Portuguese", ','},
    {"ro", "Romanian", ','},
    {"ru", "Russian", ','},
    {"sk", "Slovak", ','},
    {"sv", "Swedish", ','},
    {"th", "Thai", '.'},
    {"tr", "Turkish", ','},
    {"uk", "Ukrainian", ','},
    {"vi", "Vietnamese", ','},
    {"zh", "ChineseSimplified", '.'},
    {"zh_HK", "ChineseTraditional", '.'},
    {"zh_TW", "ChineseTraditional", '.'},
};

LocaleFacts FactsOf(std::string_view locale)
{
    // Cuts off the encoding and any modifier. Without either, find_first_of gives npos and the
    // whole name is kept.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    // "es_MX.UTF-8" finds the row "es_MX" and its '.', while "es_AR.UTF-8" has no row of its own
    // and falls back to "es" with ','. The fuller code must be tried first, or the regional rows
    // would not be reached.
    for (const std::string_view code : {withRegion, withRegion.substr(0, withRegion.find_first_of("_-"))}) {
        if (const auto found = std::ranges::find(Locales, code, &LocaleFacts::Code); found != std::end(Locales))
            return *found;
    }
    // Also the answer for an empty name, which matches no row.
    return {{}, "Unknown", '.'};
}

} // namespace

std::string_view LanguageOfLocale(std::string_view locale)
{
    return FactsOf(locale).Language;
}

char DecimalSeparatorOfLocale(std::string_view locale)
{
    return FactsOf(locale).DecimalSeparator;
}

} // namespace zembrolt
