/*
 * Builds a change of location as one chain of commands in two halves, with the old location
 * dropped and the new one built while the loading view covers the screen. The halves share
 * _wasGameStarted, so the start command must be built before the end command. Three events mark
 * the way: started before the screen is covered, finished once the new location is built but still
 * hidden, and the callback when the view is gone and the blocker is released.
 */
#include "shell/loading/LocationChangeManager.h"

#include "core/commands/Commands.h"
#include "engine/base/Log.h"
#include "engine/scene/Layout.h"
#include "shell/loading/SceneController.h"
#include "shell/loading/SceneLoader.h"
#include "ui/contracts/IBlocker.h"

namespace zembrolt {
namespace {

// Increase and Decrease are given the same source, so the two halves of a change must both use
// this one.
constexpr const char* BlockerSource = "GetLocationChangeCommand";
constexpr float PauseAfterDimming = 0.3f;
constexpr float PauseBeforeBrightening = 0.4f;

std::string_view TextOf(GameLocationData locationData)
{
    return StringValueEnum::GetStringValue(locationData.Location).value_or("");
}

// Runs after the new location is built, so the layouts it has taken up are already in use when the
// unused ones go.
void TidyUp()
{
    Command::TryActivateSkipMode();
    Layout::UnloadUnused();
}

} // namespace

LocationChangeManager::LocationChangeManager(SceneLoader& loaderObject, IUpdatingValue<bool>& isGameStarted,
                                             LocationFactory getAndInitCurrentLocation, IBlocker& blocker)
    : _loaderObject(loaderObject), _isGameStarted(isGameStarted),
      _getAndInitCurrentLocation(std::move(getAndInitCurrentLocation)), _blocker(blocker)
{
}

CommandPtr LocationChangeManager::GetLocationChangeStartCommand(GameLocationData locationData, bool isAutoChange,
                                                                bool isChangeWithBlackScreen)
{
    // Read when the command is built, not when it runs. The end command reuses it, so the view
    // that was put up is the one taken down, even if the game starts in between.
    _wasGameStarted = _isGameStarted.Value();
    // The last frame lets the old location disappear before the new one is built.
    return Sequence(Do(*this, [this, locationData] { LogStart(locationData); }), _blocker.Increase(BlockerSource),
                    Do(*this, [this, locationData] { Announce(locationData); }),
                    _loaderObject.StartLoader(_wasGameStarted, isChangeWithBlackScreen),
                    isAutoChange ? nullptr : Defer(Command::TrySkipAllSkipActiveCommands),
                    Do(*this, [this] { DropLocation(); }), Delay(0, 1));
}

CommandPtr LocationChangeManager::GetLocationChangeEndCommand(GameLocationData locationData,
                                                              bool isChangeWithBlackScreen)
{
    // The frame after building lets the new location settle before the clean-up and before the
    // view is lifted. The callback comes after the blocker's release, so its listeners find input
    // no longer held by this change.
    return Sequence(Do(*this, [this, locationData] { BuildLocation(locationData); }), Delay(0, 1), Do(TidyUp),
                    _loaderObject.EndLoader(_wasGameStarted, isChangeWithBlackScreen), _blocker.Decrease(BlockerSource),
                    Do(*this, [this] { _onLocationChangeCallback.Invoke(); }),
                    Do(*this, [this, locationData] { LogCompletion(locationData); }));
}

void LocationChangeManager::LocationChangeAction(GameLocationData locationData, bool isChangeWithBlackScreen)
{
    Run(*this, GetLocationChangeCommand(locationData, false, isChangeWithBlackScreen));
}

CommandPtr LocationChangeManager::GetLocationChangeCommand(GameLocationData locationData, bool isAutoChange,
                                                           bool isChangeWithBlackScreen)
{
    // The value is empty before the first change and so equals no location. It is compared as the
    // command is built, but set by Announce only when the command runs.
    if (_locationLocalData.Value() == locationData)
        return Do();
    // A statement of its own, because C++ doesn't fix the order in which arguments are evaluated,
    // and the end command needs the _wasGameStarted that this call stores.
    const CommandPtr start = GetLocationChangeStartCommand(locationData, isAutoChange, isChangeWithBlackScreen);
    return Sequence(start, GetLocationChangeEndCommand(locationData, isChangeWithBlackScreen));
}

CommandPtr LocationChangeManager::GetScreenDimmingStartCommand()
{
    // The first true asks for the animated change and not the title picture. The fade takes 0.4 s
    // and the pause 0.3 s, so the command lasts about 0.7 s.
    return Sequence(_loaderObject.StartLoader(true, true), Delay(PauseAfterDimming));
}

CommandPtr LocationChangeManager::GetScreenDimmingEndCommand()
{
    return Sequence(Delay(PauseBeforeBrightening), _loaderObject.EndLoader(true, true));
}

void LocationChangeManager::LogStart(GameLocationData locationData)
{
    Log::Info("Start opening location => {}", TextOf(locationData));
    _startDatetime = DateTime::Now();
}

void LocationChangeManager::Announce(GameLocationData locationData)
{
    // The value is set before the event, so listeners already read the new location, while the old
    // scene still stands.
    _locationLocalData.SetValue(locationData);
    _onLocationChangeStarted.Invoke();
}

void LocationChangeManager::DropLocation()
{
    // The handle is emptied before the call, so CurrentSceneController gives null while the old
    // location is taken down. Before the first change it is empty and nothing happens.
    if (const Handle<SceneController> location = std::exchange(_currentSceneController, {}))
        location->OnSceneChange();
}

void LocationChangeManager::BuildLocation(GameLocationData locationData)
{
    // The controller is stored and given its way out before the event, so listeners can use it at
    // once.
    _currentSceneController = _getAndInitCurrentLocation(locationData);
    _currentSceneController->SetLocationChangeAction(
        Guard([this](GameLocationData next, bool isBlack) { LocationChangeAction(next, isBlack); }));
    _onLocationChangeFinished.Invoke();
}

void LocationChangeManager::LogCompletion(GameLocationData locationData) const
{
    // The time runs from LogStart to the end of the chain, so it includes the loading view's
    // animations as well as the building.
    Log::Info("Complete opening location => {} / {}", TextOf(locationData),
              TotalSeconds(DateTime::Now() - _startDatetime));
}

} // namespace zembrolt
