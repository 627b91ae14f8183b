#pragma once

#include "core/observables/SafeAction.h"

#include <string>
#include <string_view>

namespace zembrolt {

/// The preferences as the save system uses them: it announces each key that it writes or deletes.
class CommonHoldmark {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Announces nothing.
    static void DeleteAll();

    /// Copies a text that does not read to the key followed by "Damaged", where the next save will not destroy it.
    static void KeepDamaged(const std::string& key, const std::string& text);

    static ISafeAction<std::string>& OnDataChanged();
};

} // namespace zembrolt
