#pragma once

#include "battle/runtime/BattleProcessDataManager.h"
#include "core/timers/TimerHandlerUtil.h"

namespace zembrolt {

/// Double speed and premium.
class IBattleProcessManager {
public:
    virtual ~IBattleProcessManager() = default;

    virtual IBattleProcessDataManager& DataManager() = 0;
    /// The allowance as a countdown's text.
    virtual IUpdatingValue<std::string>& GameSpeed2xText() const = 0;
    /// To be told of every change of the game's speed.
    virtual void Change2XTimerState(bool isSpeedMode) = 0;
    virtual ITimerHandlerUtil& PremiumFeatureTimer() const = 0;

    bool IsPremiumActive() { return DataManager().Data().IsPremiumActive().Value(); }
};

/// Runs the two countdowns. The allowance drains only while double speed is on without premium, and is saved when
/// the speed changes, at a quit and when the game loses the focus.
class BattleProcessManager final : public IBattleProcessManager {
public:
    explicit BattleProcessManager(IDataManager& dataManager);

    IBattleProcessDataManager& DataManager() override { return _dataManager; }
    IUpdatingValue<std::string>& GameSpeed2xText() const override { return _gameSpeed2xText; }
    void Change2XTimerState(bool isSpeedMode) override;
    ITimerHandlerUtil& PremiumFeatureTimer() const override { return _premiumFeatureTimer; }

    void Dispose();

private:
    IUpdatingValue<float>& Allowance() const { return _dataManager.Data().Game2xSpeedSec(); }
    void ShowAllowance(float seconds);
    void UpdateGameSpeedTimer();
    void OnTimerTick();
    void OnAllowanceSet();
    void OnPremiumSet();
    void OnPremiumTimePassed();

    // The countdowns tick while they are made, so they come after everything that a tick uses.
    UpdatingValue<std::string> _gameSpeed2xText;
    BattleProcessDataManager _dataManager;
    bool _isCheckOnInit = false;
    bool _isSpeedMode = false;
    bool _isQuitting = false;
    TimerHandlerUtil _gameSpeedTimer;
    TimerHandlerUtil _premiumFeatureTimer;
    Ties _subscriptions;
};

} // namespace zembrolt
