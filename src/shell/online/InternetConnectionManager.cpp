/*
 * Polls the device's network and turns a lasting loss into a signal and then a popup. Init starts
 * an endless loop that builds GetCheckInternetCommand anew for each pass. An offline pass runs on
 * through GetLastingLossCommand to GetCheckConnectionLostCommand, so no second pass starts while a
 * loss is being handled. The check at the start stands apart: it is static and drives the popup
 * handed to it.
 */
#include "shell/online/InternetConnectionManager.h"

#include "core/commands/Commands.h"
#include "engine/base/Log.h"
#include "engine/services/Device.h"
#include "shell/online/NoInternetPopup.h"
#include "ui/popups/PopupCommands.h"

namespace zembrolt {
namespace {

constexpr float SecondsBetweenTests = 5;
constexpr float SecondsBeforeSecondTest = 15;
// Counted from the second failed test, so the popup comes no sooner than 15 + 45 = 60 seconds
// after the first.
constexpr float SecondsBeforePopup = 45;

bool IsOffline()
{
    return !InternetAccess::HasInternetAccess();
}

} // namespace

bool InternetAccess::HasInternetAccess()
{
    const bool isReachable = Device::IsNetworkReachable();
    if (!isReachable)
        Log::Warning("Cant connect to Internet");
    return isReachable;
}

void InternetConnectionManager::Init(IPopupManager& popupManager)
{
    _popupManager = &popupManager;
    Run(_periodicCheck, While(
                            *this, [] { return true; }, [this] { return GetCheckInternetCommand(); }));
}

CommandPtr InternetConnectionManager::GetCheckInternetOnStartCommand(NoInternetPopup& noInternetPopup)
{
    return While(noInternetPopup, IsOffline, [&noInternetPopup] {
        noInternetPopup.Init(nullptr);
        noInternetPopup.SetDependencies(NoInternetPopupData{.ConnectionIssueType = ConnectionIssueType::NoInternet});
        noInternetPopup.SetActive(true);
        return Sequence(noInternetPopup.AsCommand(), Delay(0, 1));
    });
}

// One pass of the periodic check.
CommandPtr InternetConnectionManager::GetCheckInternetCommand()
{
    // A loss that is over by the second test passes without a signal, and the next pass follows at
    // once.
    return If(
        *this, IsOffline,
        [this] { return Sequence(Delay(SecondsBeforeSecondTest), If(IsOffline, GetLastingLossCommand())); },
        Delay(SecondsBetweenTests));
}

CommandPtr InternetConnectionManager::GetLastingLossCommand()
{
    // The false follows even if no popup was needed, because the loop in between then ends at its
    // first test.
    return Sequence(Do(*this, [this] { _onFirstCheckFailedReach.Invoke(true); }), Delay(SecondsBeforePopup),
                    GetCheckConnectionLostCommand(), Do(*this, [this] { _onFirstCheckFailedReach.Invoke(false); }));
}

CommandPtr InternetConnectionManager::GetCheckConnectionLostCommand()
{
    return While(*this, IsOffline, [this] {
        const NoInternetPopupData data{.ConnectionIssueType = ConnectionIssueType::ConnectionLost};
        return Sequence(OpenPopup<NoInternetPopup>(*_popupManager, data), If(IsOffline, Delay(0, 1)));
    });
}

} // namespace zembrolt
