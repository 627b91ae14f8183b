#pragma once

#include "engine/base/DateTime.h"
#include "shell/loading/ILocationChangeManager.h"

namespace zembrolt {

class IBlocker;
class SceneController;
class SceneLoader;

/// Opens a location in two halves. The first blocks input, shows the loading screen and drops the present location;
/// the second builds the new one and undoes the rest. A change that is built before the game has started shows the
/// title picture and no animation.
class LocationChangeManager final : public ILocationChangeManager, public Lifetime {
public:
    using LocationFactory = std::function<SceneController&(GameLocationData)>;

    LocationChangeManager(SceneLoader& loaderObject, IUpdatingValue<bool>& isGameStarted,
                          LocationFactory getAndInitCurrentLocation, IBlocker& blocker);

    /// Null between the two halves, and before the first change.
    SceneController* CurrentSceneController() const { return _currentSceneController.Get(); }

    CommandPtr GetLocationChangeStartCommand(GameLocationData locationData, bool isAutoChange,
                                             bool isChangeWithBlackScreen);
    /// Build it after its start command, whose loading view it takes down.
    CommandPtr GetLocationChangeEndCommand(GameLocationData locationData, bool isChangeWithBlackScreen);

    void LocationChangeAction(GameLocationData locationData, bool isChangeWithBlackScreen) override;
    CommandPtr GetLocationChangeCommand(GameLocationData locationData, bool isAutoChange,
                                        bool isChangeWithBlackScreen) override;
    CommandPtr GetScreenDimmingStartCommand() override;
    CommandPtr GetScreenDimmingEndCommand() override;

    IUpdatingValue<std::optional<GameLocationData>>& LocationData() const override { return _locationLocalData; }
    ISafeAction<>& OnLocationChangeStarted() const override { return _onLocationChangeStarted; }
    ISafeAction<>& OnLocationChangeFinished() const override { return _onLocationChangeFinished; }
    ISafeAction<>& OnLocationChangeCallback() const override { return _onLocationChangeCallback; }

private:
    void LogStart(GameLocationData locationData);
    void Announce(GameLocationData locationData);
    void DropLocation();
    void BuildLocation(GameLocationData locationData);
    void LogCompletion(GameLocationData locationData) const;

    SceneLoader& _loaderObject;
    IUpdatingValue<bool>& _isGameStarted;
    LocationFactory _getAndInitCurrentLocation;
    IBlocker& _blocker;

    Handle<SceneController> _currentSceneController;
    UpdatingValue<std::optional<GameLocationData>> _locationLocalData;
    SafeAction<> _onLocationChangeStarted;
    SafeAction<> _onLocationChangeFinished;
    SafeAction<> _onLocationChangeCallback;
    DateTime _startDatetime;
    bool _wasGameStarted = false;
};

} // namespace zembrolt
