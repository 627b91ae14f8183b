/*
 * Keeps four small HUD widgets up to date: level progress, the enemy wave, invasion tickets and
 * premium time. The progress, wave and premium widgets follow one pattern: Load finds the child
 * nodes, Init stores the data source and subscribes, and each notification runs a check that reads
 * the current values afresh and redraws. The two bars get their length from GetShare and glide to
 * it with a tween.
 */
#include "hud/HudWidgets.h"

#include "battle/progress/UserProgressManager.h"
#include "battle/runtime/BattleProcessManager.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "core/timers/TimerUtil.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "meta/chests/IRewardResourcesManager.h"
#include "meta/rewards/RewardInfoPanel.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {
namespace {

constexpr float FillDuration = 1;

/// A bar without a length is empty.
float GetShare(double part, double whole)
{
    // Guards the division: 30 of 120 gives 0.25, while a whole of 0 gives 0 instead of a NaN or an
    // infinity.
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

} // namespace

ZEMBROLT_COMPONENT(UserProgressContainer);
ZEMBROLT_COMPONENT(EnemyWaveVisualContainer);
ZEMBROLT_COMPONENT(InvasionTicketsItem);
ZEMBROLT_COMPONENT(PremiumIcon);

void UserProgressContainer::Init(const IUserProgressManager& userProgressManager)
{
    _data = &userProgressManager.DataManager().Data();
    // Puts the bar at its present share at once. The tween that CheckProgress starts then has no
    // distance to cover, so the bar does not sweep up from some other length when the HUD opens.
    _progressImage->SetFillAmount(GetShare(_data->CurrentProgress().Value(), _data->MaxProgress().Value()));
    CheckProgress();

    const auto check = [this] { CheckProgress(); };
    _subscriptions.Add(_data->CurrentProgress().Subscribe(check));
    _subscriptions.Add(_data->MaxProgress().Subscribe(check));
    // The top level brings no new MaxProgress with it.
    _subscriptions.Add(_data->Level().Subscribe(check));
}

void UserProgressContainer::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _progressImage = Require<Image>("progressImage");
    _progressText = Require<Text>("progressText");
    _level = Require<Text>("level");
}

void UserProgressContainer::CheckProgress()
{
    const double current = _data->CurrentProgress().Value();
    const double max = _data->MaxProgress().Value();
    _level->SetText(fmt::to_string(_data->Level().Value()));
    // The text drops the fraction but the bar keeps it: at 99.7 of 100 the text shows 99, so it
    // does not claim a full level too early.
    _progressText->SetText(fmt::format("{}/{}", std::trunc(current), max));
    _fill = TweenFill(*_progressImage, GetShare(current, max), FillDuration).Play();
}

void EnemyWaveVisualContainer::Init(IEnemyBattleManager& enemyBattleManager)
{
    // Must be set first, because WaveIndex() goes through this pointer.
    _enemyBattleManager = &enemyBattleManager;
    CheckWaveCount();
    _subscriptions.Add(WaveIndex().Subscribe([this] { CheckWaveCount(); }));
    _subscriptions.Add(enemyBattleManager.CurrentWaveEnemiesCount().Subscribe([this] { CheckProgress(); }));
}

void EnemyWaveVisualContainer::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _progressImage = Require<Image>("progressImage");
    _waveCount = Require<Text>("waveCount");
}

IUpdatingValue<int>& EnemyWaveVisualContainer::WaveIndex() const
{
    return _enemyBattleManager->EnemyBattleDataManager().Data().WaveIndex();
}

void EnemyWaveVisualContainer::CheckWaveCount()
{
    // The index counts from 0 and the player from 1, so index 0 is shown as wave 1. Widening to 64
    // bits before adding keeps the largest int from overflowing.
    _waveCount->SetTerm("Hud/Wave", std::int64_t{WaveIndex().Value()} + 1);
}

void EnemyWaveVisualContainer::CheckProgress()
{
    // With 5 enemies counted and a wave maximum of 20, the bar goes to 0.25. A maximum of 0
    // empties it.
    const float share =
        GetShare(_enemyBattleManager->CurrentWaveEnemiesCount().Value(), _enemyBattleManager->WaveMaxWarriors());
    _fill = TweenFill(*_progressImage, share, FillDuration).Play();
}

void InvasionTicketsItem::Init(const IRewardResourcesManager& rewardResourcesManager)
{
    // The base must be named, because the Init declared in this class hides the inherited one.
    DefaultButton::Init(rewardResourcesManager.DataManager().Data().InvasionTickets, {});
}

void PremiumIcon::Init(ISoundManager& soundManager, IBattleProcessManager& battleProcessManager)
{
    // Stored before the subscriptions, since the countdown's immediate answer already reads it in
    // CheckTimer.
    _battleProcessManager = &battleProcessManager;
    const auto explain = [this] { _rewardInfoPanel->ShowRewardsPanel(RewardElementType::Premium); };
    _innerButton->SetOnClick(*this, WithClickSound(soundManager, explain));
    _rewardInfoPanel->Init();

    // The countdown answers a new listener at once, which gives the first text.
    _subscriptions.Add(
        battleProcessManager.PremiumFeatureTimer().Subscribe([this](TimeSpan left) { CheckTimer(left); }));
    // Premium can begin or end between two ticks, so the flag is followed as well as the
    // countdown.
    _subscriptions.Add(battleProcessManager.DataManager().Data().IsPremiumActive().Subscribe([this] { CheckTimer(); }));
    // Text already on show has to be built again in the new language.
    _subscriptions.Add(Localization::Changed().Listen([this] { CheckTimer(); }));
}

void PremiumIcon::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _timerText = Require<Text>("timerText");
    _innerButton = Require<Button>("innerButton");
    _rewardInfoPanel = Require<RewardInfoPanel>("rewardInfoPanel");
}

void PremiumIcon::CheckTimer()
{
    // For callers that bring no time of their own: the time left is worked out from the finish
    // date.
    CheckTimer(_battleProcessManager->DataManager().Data().PremiumFeatureFinishDate() - DateTime::Now());
}

void PremiumIcon::CheckTimer(TimeSpan timeSpan)
{
    // The premium flag decides which text appears, not the time span, which goes unused when
    // premium is inactive.
    if (_battleProcessManager->IsPremiumActive())
        _timerText->SetText(TimerUtil::GetTimerText(timeSpan));
    else
        _timerText->SetTerm("Hud/NoPremium");
}

} // namespace zembrolt
