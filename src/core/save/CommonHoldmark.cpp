/*
 * Wraps Prefs so that single-key writes and deletions are announced to subscribers, and keeps
 * damaged texts aside. The subscribers' action lives in process-local state shared by the static
 * methods.
 */
#include "core/save/CommonHoldmark.h"

#include "core/save/SaveReading.h"
#include "engine/base/Process.h"
#include "engine/prefs/Prefs.h"

namespace zembrolt {

namespace {

struct HoldmarkState {
    SafeAction<std::string> OnDataChanged;
};

} // namespace

std::string CommonHoldmark::GetString(const std::string& key, const std::string& defaultValue)
{
    return Prefs::HasKey(key) ? Prefs::GetString(key) : defaultValue;
}

void CommonHoldmark::SetString(const std::string& key, const std::string& value)
{
    Prefs::SetString(key, value);
    // Invoked after the write, so a subscriber that reads the key gets the new value.
    Process::Local<HoldmarkState>().OnDataChanged.Invoke(key);
}

bool CommonHoldmark::HasKey(const std::string& key)
{
    return Prefs::HasKey(key);
}

void CommonHoldmark::DeleteKey(const std::string& key)
{
    Prefs::DeleteKey(key);
    Process::Local<HoldmarkState>().OnDataChanged.Invoke(key);
}

void CommonHoldmark::DeleteAll()
{
    Prefs::DeleteAll();
}

std::string CommonHoldmark::GetLastGoodString(const std::string& key)
{
    return Prefs::GetLastGoodString(key);
}

std::string CommonHoldmark::KeepDamaged(const std::string& key, const std::string& text)
{
    const std::string kept = text.substr(0, LongestKeptText);
    for (int number = 1;; ++number) {
        std::string keptKey = key + "Damaged" + (number == 1 ? "" : std::to_string(number));
        if (!Prefs::HasKey(keptKey))
            SetString(keptKey, kept);
        // Holds for a text just written and for one kept earlier. If "SaveDamaged" holds another
        // text, the loop moves on to "SaveDamaged2". The cut text is compared, so long texts that
        // differ only beyond LongestKeptText share a key.
        if (Prefs::GetString(keptKey) == kept)
            return keptKey;
    }
}

void CommonHoldmark::ConfirmGoodStart(const SaveReading& reading)
{
    if (reading.IsClean())
        Prefs::KeepLastGoodCopy();
}

ISafeAction<std::string>& CommonHoldmark::OnDataChanged()
{
    return Process::Local<HoldmarkState>().OnDataChanged;
}

} // namespace zembrolt
