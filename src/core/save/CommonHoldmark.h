#pragma once

#include "core/observables/SafeAction.h"

#include <string>
#include <string_view>

namespace zembrolt {

class SaveReading;

/// The preferences as the save system uses them: it announces each key that it writes or deletes.
class CommonHoldmark {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Announces nothing.
    static void DeleteAll();
    /// What the copy from the last good start holds under the key, or an empty text.
    static std::string GetLastGoodString(const std::string& key);

    /// Every write of the preferences carries what is kept aside, so a longer text is kept cut to this length, which
    /// still shows what went wrong.
    static constexpr std::size_t LongestKeptText = 256 * 1024;

    /// Copies a text that does not read to the key followed by "Damaged", where the next save will not destroy it, and
    /// returns the key used. The caller notes in the start's SaveReading why. A text kept there before stays: another
    /// one goes to the first free key of "Damaged2", "Damaged3" and so on, and one that is kept already is not kept
    /// twice.
    static std::string KeepDamaged(const std::string& key, const std::string& text);
    /// Once every record has been read: unless the reading found something, what the preferences held at this start
    /// becomes the last good copy.
    static void ConfirmGoodStart(const SaveReading& reading);

    static ISafeAction<std::string>& OnDataChanged();
};

} // namespace zembrolt
