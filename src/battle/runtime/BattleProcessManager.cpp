#include "battle/runtime/BattleProcessManager.h"

#include "core/timers/TimerUtil.h"
#include "core/utils/PendingGrant.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"

namespace zembrolt {
namespace {

/// A tick comes every second of game time, which at double speed is half a real one.
constexpr float AllowancePerTick = 0.5f;

} // namespace

BattleProcessManager::BattleProcessManager(IDataManager& dataManager)
    : _dataManager(dataManager), _gameSpeedTimer([this] { return DateTime::Now() + FromSeconds(Allowance().Value()); },
                                                 [] {}, [this](TimeSpan) { OnTimerTick(); }),
      _premiumFeatureTimer([this] { return _dataManager.Data().PremiumFeatureFinishDate(); },
                           [this] { OnPremiumTimePassed(); })
{
    UpdateGameSpeedTimer();
    _subscriptions.Add(Allowance().Subscribe([this] { OnAllowanceSet(); }));
    _subscriptions.Add(_dataManager.Data().IsPremiumActive().Subscribe([this] { OnPremiumSet(); }));
    // The units of the text are translated, and no tick renews it at normal speed.
    _subscriptions.Add(Localization::Changed().Listen([this] { ShowAllowance(Allowance().Value()); }));
    // The ticks take the allowance off unsaved, so what they took is saved wherever the game may end: at a quit, and
    // each tick after it while the quit lets what is under way land, and when it goes out of sight, where it may be
    // ended without a word.
    _subscriptions.Add(PendingGrant::CollectOnQuit([this] {
        _isQuitting = true;
        _dataManager.SaveData();
    }));
    _subscriptions.Add(Input::FocusLost().Listen([this] { _dataManager.SaveData(); }));
}

void BattleProcessManager::Change2XTimerState(bool isSpeedMode)
{
    _isSpeedMode = isSpeedMode;
    if (!IsPremiumActive())
        _dataManager.SaveData();
    UpdateGameSpeedTimer();
}

void BattleProcessManager::Dispose()
{
    _gameSpeedTimer.PauseTimer();
    _premiumFeatureTimer.PauseTimer();
    _subscriptions.Clear();
}

void BattleProcessManager::ShowAllowance(float seconds)
{
    _gameSpeed2xText.SetValue(TimerUtil::GetTimerText(FromSeconds(seconds)));
}

void BattleProcessManager::UpdateGameSpeedTimer()
{
    if (_isSpeedMode && !IsPremiumActive())
        _gameSpeedTimer.CheckTimer();
    else
        _gameSpeedTimer.PauseTimer();
}

void BattleProcessManager::OnTimerTick()
{
    const float remaining = Allowance().Value();
    const bool isFirstTick = !std::exchange(_isCheckOnInit, true);
    if (!isFirstTick)
        _dataManager.DecreaseGame2xSpeed(AllowancePerTick);
    if (isFirstTick || _isQuitting)
        _dataManager.SaveData();
    ShowAllowance(remaining);
}

void BattleProcessManager::OnAllowanceSet()
{
    if (Allowance().Value() > Allowance().PreviousValue())
        ShowAllowance(Allowance().Value());
}

void BattleProcessManager::OnPremiumSet()
{
    _premiumFeatureTimer.CheckTimer();
    UpdateGameSpeedTimer();
    // With no allowance there is no tick, and it is a new text that makes the HUD leave double speed.
    if (!IsPremiumActive())
        ShowAllowance(Allowance().Value());
}

void BattleProcessManager::OnPremiumTimePassed()
{
    // This comes a frame after the date was seen to pass, and more time may have been bought in between.
    if (IsPremiumActive() && _dataManager.Data().PremiumFeatureFinishDate() <= DateTime::Now())
        _dataManager.DisablePremiumFeature();
}

} // namespace zembrolt
