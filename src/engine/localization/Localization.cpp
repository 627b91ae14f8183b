/*
 * Looks up the game's texts by term in the current language, with a fallback language behind it.
 * Tables are read from the locales folder when first needed and then kept, in state that belongs
 * to the process along with the language and the terms already reported. SetLanguage switches the
 * language and then tells the listeners of Changed. CheckTables compares the languages with the
 * fallback, so that gaps show up before a player meets them.
 */
#include "engine/localization/Localization.h"

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <algorithm>
#include <map>
#include <set>

namespace zembrolt {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
    std::string Language{Localization::FallbackLanguage};
    std::map<std::string, Table, std::less<>> Tables;
    std::set<std::string, std::less<>> ReportedTerms;
    Signal<> Changed;
};

/// The fallback language has nothing to fall back on, so it needs every file that any language has.
std::set<std::string> FilesOf(std::string_view language)
{
    const bool isFallback = language == Localization::FallbackLanguage;
    std::set<std::string> names;
    for (const std::string& path : Assets::List("locales", ".json")) {
        // The path "de/menu" splits into the language "de" and the name "menu", which ReadTable
        // joins again into locales/de/menu.json.
        const std::size_t slash = path.find('/');
        if (isFallback || path.substr(0, slash) == language)
            names.insert(path.substr(slash + 1));
    }
    if (names.empty())
        throw ContentError(fmt::format("locales/{}: expected a folder of translation tables", language));
    return names;
}

Table ReadTable(std::string_view language)
{
    Table table;
    for (const std::string& name : FilesOf(language)) {
        const JsonValue file = Assets::ReadJsonFile(fmt::format("locales/{}/{}.json", language, name));
        for (const auto& [term, text] : file.Members()) {
            // All files of a language share one table, so a repeated term is an error rather than
            // a silent choice between two texts.
            if (!table.emplace(term, text.AsString()).second)
                text.Fail("a term that no other file of the language has");
        }
    }
    return table;
}

const Table& TableOf(std::string_view language)
{
    auto& tables = Process::Local<LocalizationState>().Tables;
    const auto found = tables.find(language);
    // A failed read stores nothing, so the next call tries again. References into a std::map
    // survive later insertions, which lets callers hold one table while another is loaded.
    return found != tables.end() ? found->second : tables.emplace(language, ReadTable(language)).first->second;
}

std::string Placeholder(std::size_t index)
{
    // Doubled braces are how fmt writes a literal one, so 3 gives "{3}".
    return fmt::format("{{{}}}", index);
}

bool HaveSameParameters(std::string_view a, std::string_view b)
{
    constexpr std::size_t MaxParameters = 10;
    for (std::size_t i = 0; i < MaxParameters; ++i) {
        // Compares only whether each parameter occurs, not its order or how often: "{0} of {1}"
        // agrees with "{1}: {0}, {0}". The limit of 10 matches TranslateWith, which reads a single
        // digit.
        if ((a.find(Placeholder(i)) == a.npos) != (b.find(Placeholder(i)) == b.npos))
            return false;
    }
    return true;
}

void CheckCovers(std::string_view language, std::string_view model)
{
    const Table& table = TableOf(language);
    // Goes one way only: terms that the language has beyond the model pass unnoticed.
    for (const auto& [term, text] : TableOf(model)) {
        const auto found = table.find(term);
        if (found == table.end())
            throw ContentError(fmt::format("locales/{}: {}: expected this term, which {} has", language, term, model));
        if (!HaveSameParameters(found->second, text))
            throw ContentError(fmt::format("locales/{}: {}: expected the parameters of {}", language, term, model));
    }
}

} // namespace

std::string Localization::Translate(std::string_view term)
{
    auto& state = Process::Local<LocalizationState>();
    const Table& table = TableOf(state.Language);
    if (const auto found = table.find(term); found != table.end())
        return found->second;

    // The insertion succeeds once per term, so a text looked up in every frame is logged only the
    // first time.
    if (state.ReportedTerms.emplace(term).second)
        Log::Warning("The term \"{}\" has no translation into {}", term, state.Language);
    const Table& fallback = TableOf(FallbackLanguage);
    const auto found = fallback.find(term);
    // With no translation anywhere, the term itself is returned, so the caller still has something
    // to show.
    return found != fallback.end() ? found->second : std::string(term);
}

// One pass from left to right, so that braces inside an argument are never read as a parameter.
std::string Localization::TranslateWith(std::string_view term, const std::vector<std::string>& arguments)
{
    const std::string text = Translate(term);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isBraced = text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}';
        // A character below '0' wraps round to a huge index. Like a number without an argument, it
        // is then copied as it stands: with the single argument "3", "{0} of {1}" becomes "3 of
        // {1}".
        const auto index = isBraced ? static_cast<std::size_t>(text[i + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            result += arguments[index];
            // Together with the loop's own step this passes the three characters of "{0}".
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool Localization::Has(std::string_view term)
{
    // Asks the current language alone and logs nothing, so Translate may still find a fallback
    // text where this is false.
    return TableOf(Language()).contains(term);
}

const std::string& Localization::Language()
{
    return Process::Local<LocalizationState>().Language;
}

void Localization::SetLanguage(std::string_view language)
{
    // The name comes from a save, so it is never used as a path until it is known to be one of ours.
    const std::vector<std::string> known = Languages();
    if (std::ranges::find(known, language) == known.end())
        language = FallbackLanguage;

    auto& state = Process::Local<LocalizationState>();
    // Setting the same language again fires no signal.
    if (state.Language == language)
        return;
    state.Language = language;
    // Terms missing from the new language deserve their own warnings.
    state.ReportedTerms.clear();
    // Fires last, so that listeners who translate again get the new language.
    state.Changed.Fire();
}

Signal<>& Localization::Changed()
{
    return Process::Local<LocalizationState>().Changed;
}

std::vector<std::string> Localization::Languages()
{
    // The set reduces many files to one entry for each language, in sorted order.
    std::set<std::string> languages;
    for (const std::string& file : Assets::List("locales", ".json"))
        languages.insert(file.substr(0, file.find('/')));
    return {languages.begin(), languages.end()};
}

void Localization::CheckTables()
{
    for (const std::string& language : Languages()) {
        // Both directions together demand the same terms and parameters in each language as in the
        // fallback. The first difference throws, so later ones show only after it is mended.
        CheckCovers(language, FallbackLanguage);
        CheckCovers(FallbackLanguage, language);
    }
}

} // namespace zembrolt
