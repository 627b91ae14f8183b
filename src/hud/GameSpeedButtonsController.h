#pragma once

#include "engine/toolkit/Button.h"
#include "hud/HudServices.h"

namespace zembrolt {

class Canvas;
class CanvasGroup;
class Text;

/// Each member's value is its time scale.
enum class GameSpeed { Paused = 0, Normal = 1, Double = 2 };

/// Pause, play and double speed, with the pause screen: the only place where the player changes the time scale.
///
/// Popups move in game time, so one that opens during a pause cannot be closed. The pause screen therefore covers
/// everything else, and rises above a popup that came in the very frame of the pause.
///
///     "pausedOrder"   the order of its node's Canvas during a pause
class GameSpeedButtonsController final : public Component {
public:
    void Init(ISupportManager& supportManager, IBattleProcessManager& battleProcessManager,
              SetTimeScaleAction setTimeScaleAction);
    void Dispose() { _timerSubscription.Reset(); }

    void SetGameState(GameSpeed speed);
    void SetInteractable(bool isInteractable);

    void Load(const JsonValue& properties) override;

private:
    /// The button of the current speed is lit, and takes no taps.
    struct SpeedButton {
        Button* InnerButton = nullptr;
        Node* Highlight = nullptr;

        void SetCurrent(bool isCurrent) const;
    };

    SpeedButton RequireSpeedButton(std::string_view name) const;
    void OnBattleQuit();
    void UpdateTimerText();
    void SetGameSpeedButtonsState();
    bool HasAllowance() const;
    bool IsDoubleSpeedAllowed() const;

    SpeedButton _pauseButton;
    SpeedButton _playButton;
    SpeedButton _speedUpButton;
    Button* _quitBattleButton = nullptr;
    Button* _resumeButton = nullptr;
    /// The dimmed background, with the quit and resume buttons on it.
    Node* _pauseScreen = nullptr;
    Node* _speedUpButtonBlocker = nullptr;
    Text* _speed2xTimerText = nullptr;
    Canvas* _canvas = nullptr;
    CanvasGroup* _group = nullptr;
    int _runningOrder = 0;
    int _pausedOrder = 0;

    ISupportManager* _supportManager = nullptr;
    IBattleProcessManager* _battleProcessManager = nullptr;
    SetTimeScaleAction _setTimeScaleAction;
    GameSpeed _speed = GameSpeed::Normal;
    Tie _timerSubscription;
};

} // namespace zembrolt
