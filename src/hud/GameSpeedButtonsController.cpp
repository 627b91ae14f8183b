/*
 * Switches a battle between pause, normal and double speed, and keeps the buttons, the pause
 * screen and the canvas order in step. Taps, the countdown and outside callers meet in
 * SetGameState, which stores the speed, starts or stops the 2x countdown, refreshes the view and
 * passes the time scale on. The countdown's text leads back through UpdateTimerText, which ends
 * double speed once it is no longer allowed. Load must come before Init, because Init already uses
 * the nodes found there.
 */
#include "hud/GameSpeedButtonsController.h"

#include "battle/runtime/BattleProcessManager.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "hud/settings/ISupportManager.h"

namespace zembrolt {
namespace {

// A smaller remainder counts as no allowance: 0.6 seconds left fails the test, 1.0 passes.
constexpr float LeastAllowanceSeconds = 1;

} // namespace

ZEMBROLT_COMPONENT(GameSpeedButtonsController);

void GameSpeedButtonsController::Init(ISupportManager& supportManager, IBattleProcessManager& battleProcessManager,
                                      SetTimeScaleAction setTimeScaleAction)
{
    _supportManager = &supportManager;
    _battleProcessManager = &battleProcessManager;
    _setTimeScaleAction = std::move(setTimeScaleAction);

    _quitBattleButton->SetOnClick(*this, [this] { OnBattleQuit(); });
    _pauseButton.InnerButton->SetOnClick(*this, [this] { SetGameState(GameSpeed::Paused); });
    _playButton.InnerButton->SetOnClick(*this, [this] { SetGameState(GameSpeed::Normal); });
    _speedUpButton.InnerButton->SetOnClick(*this, [this] { SetGameState(GameSpeed::Double); });
    _resumeButton->SetOnClick(*this, [this] { SetGameState(GameSpeed::Normal); });

    // Needs the manager and the time scale callback set above, since it uses both at once.
    SetGameState(GameSpeed::Normal);
    UpdateTimerText();
    _timerSubscription = battleProcessManager.GameSpeed2xText().Subscribe([this] { UpdateTimerText(); });
}

void GameSpeedButtonsController::SetGameState(GameSpeed speed)
{
    // Stored before the countdown is told, because UpdateTimerText reads it if that call leads
    // back here. With Double and a spent allowance, the inner call stores Normal, and the outer
    // one then passes on 1, not 2.
    _speed = speed;
    // The countdown may tick at once, use up the allowance and so come back here: `speed` is stale from now on.
    _battleProcessManager->Change2XTimerState(speed == GameSpeed::Double);
    SetGameSpeedButtonsState();
    _setTimeScaleAction(static_cast<float>(_speed));
}

void GameSpeedButtonsController::SetInteractable(bool isInteractable)
{
    _group->SetInteractable(isInteractable);
}

void GameSpeedButtonsController::Load(const JsonValue& properties)
{
    properties.AllowOnly({"pausedOrder"});
    _pausedOrder = properties.Get<int>("pausedOrder");

    _pauseButton = RequireSpeedButton("pauseButton");
    _playButton = RequireSpeedButton("playButton");
    _speedUpButton = RequireSpeedButton("speedUpButton");
    _pauseScreen = Require("pauseScreen");
    _quitBattleButton = _pauseScreen->Require<Button>("quitBattleButton");
    _resumeButton = _pauseScreen->Require<Button>("resumeButton");
    _speedUpButtonBlocker = Require("speedUpButtonBlocker");
    _speed2xTimerText = Require<Text>("speed2xTimerText");
    _group = Require<CanvasGroup>();
    _canvas = Require<Canvas>();
    // Taken before a pause can change the order, so that resuming can restore it.
    _runningOrder = _canvas->Order();
}

void GameSpeedButtonsController::SpeedButton::SetCurrent(bool isCurrent) const
{
    InnerButton->SetInteractable(!isCurrent);
    Highlight->SetActive(isCurrent);
}

GameSpeedButtonsController::SpeedButton GameSpeedButtonsController::RequireSpeedButton(std::string_view name) const
{
    const Node& node = *Require(name);
    return {node.Require<Button>(), node.Require("highlight")};
}

void GameSpeedButtonsController::OnBattleQuit()
{
    // Time runs at scale 1 again before the support manager handles the quit.
    SetGameState(GameSpeed::Normal);
    _supportManager->OnBattleQuit();
}

void GameSpeedButtonsController::UpdateTimerText()
{
    _speed2xTimerText->SetText(_battleProcessManager->GameSpeed2xText().Value());
    // The nested SetGameState refreshes the view itself, hence the else. It cannot loop: by then
    // the speed is Normal and this test fails.
    if (_speed == GameSpeed::Double && !IsDoubleSpeedAllowed())
        SetGameState(GameSpeed::Normal);
    else
        SetGameSpeedButtonsState();
}

void GameSpeedButtonsController::SetGameSpeedButtonsState()
{
    const bool isPaused = _speed == GameSpeed::Paused;
    _pauseButton.SetCurrent(isPaused);
    _playButton.SetCurrent(_speed == GameSpeed::Normal);
    _speedUpButton.SetCurrent(_speed == GameSpeed::Double);

    const bool isAllowed = IsDoubleSpeedAllowed();
    _speedUpButton.InnerButton->SetEnabled(isAllowed);
    _speedUpButtonBlocker->SetActive(!isAllowed);
    // Hides the text's parent, so whatever frames the text goes with it. Under premium the
    // allowance does not limit double speed, so even 30 seconds left stay hidden.
    _speed2xTimerText->GetNode().Parent()->SetActive(HasAllowance() && !_battleProcessManager->IsPremiumActive());

    _pauseScreen->SetActive(isPaused);
    _canvas->SetOrder(isPaused ? _pausedOrder : _runningOrder);
}

bool GameSpeedButtonsController::HasAllowance() const
{
    return _battleProcessManager->DataManager().Data().Game2xSpeedSec().Value() >= LeastAllowanceSeconds;
}

bool GameSpeedButtonsController::IsDoubleSpeedAllowed() const
{
    return _battleProcessManager->IsPremiumActive() || HasAllowance();
}

} // namespace zembrolt
