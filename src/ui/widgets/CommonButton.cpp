#include "ui/widgets/CommonButton.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(CommonButton);

namespace {

constexpr TimeSpan DebounceTime = std::chrono::milliseconds(300);

struct Clicks {
    /// The start of the program counts as a click.
    DateTime LastClickDateTime = DateTime::Now() - FromSeconds(Time::RealNow());
    SafeAction<std::string> OnButtonPressed;
};

void LogButtonState(std::string_view text)
{
    if (!Log::IsEnabled(LogLevel::Info))
        return;
    const auto time = std::chrono::floor<std::chrono::milliseconds>(DateTime::Now().TimeOfDay()).count();
    Log::Info("{} -> \nTime({}:{})", text, time / 1000 % 60, time % 1000);
}

} // namespace

ISafeAction<std::string>& CommonButton::OnButtonPressed()
{
    return Process::Local<Clicks>().OnButtonPressed;
}

void CommonButton::OnPointerClick()
{
    auto& clicks = Process::Local<Clicks>();
    // A last click in the future means that the clock was set back, which must not disable every button.
    const TimeSpan past = DateTime::Now() - clicks.LastClickDateTime;
    if (past >= TimeSpan::zero() && past < DebounceTime)
        return;

    LogButtonState("OnPointerClick");
    Button::OnPointerClick();
    clicks.LastClickDateTime = DateTime::Now();
    clicks.OnButtonPressed.Invoke(GetNode().Name());
}

} // namespace zembrolt
