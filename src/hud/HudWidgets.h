#pragma once

// The small live pieces at the top of the HUD. Each follows its values from Init to Dispose.

#include "engine/base/DateTime.h"
#include "hud/HudServices.h"
#include "ui/widgets/CurrencyButton.h"

namespace zembrolt {

class Image;
class RewardInfoPanel;
class UserProgressData;

/// The player's level, and the experience gathered within it.
class UserProgressContainer final : public Component {
public:
    void Init(const IUserProgressManager& userProgressManager);
    void Dispose() { _subscriptions.Clear(); }

    void Load(const JsonValue& properties) override;

private:
    void CheckProgress();

    Image* _progressImage = nullptr;
    Text* _progressText = nullptr;
    Text* _level = nullptr;
    const UserProgressData* _data = nullptr;
    Tie _fill;
    Ties _subscriptions;
};

/// The number of the wave, and a bar of its enemies that have yet to come out.
class EnemyWaveVisualContainer final : public Component {
public:
    void Init(IEnemyBattleManager& enemyBattleManager);
    void Dispose() { _subscriptions.Clear(); }

    void Load(const JsonValue& properties) override;

private:
    IUpdatingValue<int>& WaveIndex() const;
    void CheckWaveCount();
    void CheckProgress();

    Image* _progressImage = nullptr;
    Text* _waveCount = nullptr;
    IEnemyBattleManager* _enemyBattleManager = nullptr;
    Tie _fill;
    Ties _subscriptions;
};

class InvasionTicketsItem final : public DefaultButton {
public:
    void Init(const IRewardResourcesManager& rewardResourcesManager);
};

/// The premium time that is left. A tap explains what premium is.
class PremiumIcon final : public Component {
public:
    void Init(ISoundManager& soundManager, IBattleProcessManager& battleProcessManager);
    void Dispose() { _subscriptions.Clear(); }

    void Load(const JsonValue& properties) override;

private:
    void CheckTimer();
    void CheckTimer(TimeSpan timeSpan);

    Text* _timerText = nullptr;
    Button* _innerButton = nullptr;
    RewardInfoPanel* _rewardInfoPanel = nullptr;
    IBattleProcessManager* _battleProcessManager = nullptr;
    Ties _subscriptions;
};

} // namespace zembrolt
