/*
 * Passes the engine's language changes on to the game's own listeners and forwards translations.
 * The relay is process-local state that all the static methods share. Listeners may subscribe
 * before Init, but hear nothing until it has connected the relay to the engine.
 */
#include "ui/localization/CommonLocalizationManager.h"

#include "engine/base/Process.h"
#include "engine/localization/Localization.h"

namespace zembrolt {
namespace {

struct LanguageRelay {
    SafeAction<> OnLanguageChanged;
    Tie Listener;
};

} // namespace

void CommonLocalizationManager::Init()
{
    auto& relay = Process::Local<LanguageRelay>();
    // The listener itself serves as the mark of initialization, so a repeated call cannot connect
    // twice and raise each change double. It captures the relay by reference, which therefore has
    // to stay where it is while the listener is active.
    if (!IsInitialized())
        relay.Listener = Localization::Changed().Listen([&relay] { relay.OnLanguageChanged.Invoke(); });
}

bool CommonLocalizationManager::IsInitialized()
{
    return Process::Local<LanguageRelay>().Listener.IsActive();
}

ISafeAction<>& CommonLocalizationManager::OnLanguageChanged()
{
    return Process::Local<LanguageRelay>().OnLanguageChanged;
}

std::string CommonLocalizationManager::GetTranslation(std::string_view term)
{
    return Localization::Translate(term);
}

std::string CommonLocalizationManager::GetTranslationWithParams(std::string_view term,
                                                                const std::vector<std::string>& parameters)
{
    return Localization::TranslateWith(term, parameters);
}

} // namespace zembrolt
