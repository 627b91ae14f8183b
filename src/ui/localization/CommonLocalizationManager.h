#pragma once

#include "core/observables/SafeAction.h"

#include <string>

namespace zembrolt {

/// A thin front of the engine's Localization.
class CommonLocalizationManager {
public:
    /// From now on OnLanguageChanged is raised. A second call does nothing.
    static void Init();
    static bool IsInitialized();
    static ISafeAction<>& OnLanguageChanged();

    /// With any {0} left in it.
    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslationWithParams(std::string_view term, const std::vector<std::string>& parameters = {});
};

} // namespace zembrolt
