/*
 * Builds the tutorial commands that point at HUD buttons outside a battle. When the location
 * opens, CheckToStartStartIntroTutorial queues the intro and tries the other two steps, and
 * BattlefieldController appends those two to the end of a battle as well. Both pass through
 * WhenDue, which looks at the wave index and at the state of the step. All three steps get their
 * hint, blocker and tap from GetTapCommand.
 */
#include "battle/battlefield/BattlefieldTutorialStepController.h"

#include "battle/runtime/EnemyBattleManager.h"
#include "core/commands/Commands.h"
#include "hud/HudManager.h"
#include "hud/SectionPanelsController.h"
#include "ui/popups/PopupCommands.h"
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {
namespace {

using enum TutorialsStepName;

// The first wave index at which each step is offered. WhenDue accepts the next one too, so the
// resources are offered at 1 and 2, and the universe info at 3 and 4.
constexpr int ResourcesWaveIndex = 1;
constexpr int UniverseInfoWaveIndex = 3;
constexpr int OpeningFrameCount = 4;

} // namespace

BattlefieldTutorialStepController::BattlefieldTutorialStepController(
    ICameraController& cameraController, ITutorialManager& tutorialManager, IPopupManager& popupManager,
    HudManager& hudManager, IEnemyBattleManager& enemyBattleManager, UiElementsContainer& uiElementsContainer)
    : TutorialStepController(cameraController, tutorialManager, popupManager, uiElementsContainer),
      _hudManager(hudManager), _enemyBattleManager(enemyBattleManager)
{
}

void BattlefieldTutorialStepController::CheckToStartStartIntroTutorial()
{
    // This only queues the intro, so the sequence goes on to the other two steps without waiting
    // for it.
    const auto queueIntro = [this] {
        Keep(_popupManager.DoWhenLastPopupCloses([this] { StartIntroTutorialCommand(); }));
    };
    Run(*this, Sequence(Delay(0, OpeningFrameCount), Do(*this, queueIntro), GetOpenResourcesTutorialCommand(),
                        GetOpenCultureInfoTutorialCommand()));
}

void BattlefieldTutorialStepController::StartIntroTutorialCommand()
{
    // Asked when the popups have closed and not when the intro was queued, since the step may have
    // changed in between.
    if (!_tutorialManager.CanStartStep(Intro))
        return;
    // The battle that the tap starts completes the step.
    Button& button = _hudManager.SectionPanelsController().BattlePanel().StartBattleButton();
    Run(*this, Sequence(GetTapCommand(Intro, "Intro_BattleStart", TutorialHintBannerPosition::Custom, button), Delay(1),
                        AwaitLastPopupClose(_popupManager)));
}

CommandPtr BattlefieldTutorialStepController::GetOpenResourcesTutorialCommand()
{
    // The popup that the tap opens completes the step.
    return WhenDue(OpenResourcesPopup, ResourcesWaveIndex, [this] {
        return GetTapCommand(OpenResourcesPopup, "OpenResourcesPopup", TutorialHintBannerPosition::Custom,
                             _hudManager.SectionPanelsController().ResourcesButton().InnerButton());
    });
}

CommandPtr BattlefieldTutorialStepController::GetOpenCultureInfoTutorialCommand()
{
    return WhenDue(OpenUniverseInfoPopup, UniverseInfoWaveIndex, [this] {
        // Here the tap itself completes the step, through the last argument. The resources step
        // passes no such action.
        return GetTapCommand(OpenUniverseInfoPopup, "OpenUniverseInfoPopup", TutorialHintBannerPosition::Center,
                             _hudManager.SectionPanelsController().UniverseInfoButton().InnerButton(),
                             [this] { _tutorialManager.CompleteStep(OpenUniverseInfoPopup); });
    });
}

CommandPtr BattlefieldTutorialStepController::WhenDue(TutorialsStepName step, int firstWaveIndex,
                                                      CommandFactory getStep)
{
    // A function and not a value, because CompleteBattle builds this command before the result is
    // recorded, and the index has to be read after that.
    const auto isDue = [this, step, firstWaveIndex] {
        const int waveIndex = _enemyBattleManager.EnemyBattleDataManager().Data().WaveIndex().Value();
        return (waveIndex == firstWaveIndex || waveIndex == firstWaveIndex + 1) && _tutorialManager.CanStartStep(step);
    };
    // GetTapCommand creates its tap step as soon as it is called, so the call is deferred until
    // the step is known to be due.
    return If(*this, isDue, Sequence(Delay(0.1f), Defer(*this, std::move(getStep))));
}

CommandPtr BattlefieldTutorialStepController::GetTapCommand(TutorialsStepName step, std::string hint,
                                                            TutorialHintBannerPosition position, Button& button,
                                                            Action onTapped)
{
    const ButtonTapTutorialData data{.Button = button,
                                     .IsUnderPopups = true,
                                     .YShiftRatio = -1,
                                     .XShiftRatio = 0.5f,
                                     .Angle = 90,
                                     .IsBlocker = true};
    // One tap step is shared by the start, the wait and the check after it, so HasGivenUp speaks
    // of the very step that was waited for.
    const std::shared_ptr<ButtonTapTutorialStep> tap = StartButtonTapTutorialStep(data);
    const auto begin = [this, step, hint = std::move(hint), position, tap] {
        StartStep(step);
        TutorialHintBanner& banner = _uiElementsContainer.ContainerUnderPopups().TutorialBlocker().HintBanner();
        // Run beside the sequence and not as a part of it, so the tap does not have to wait for
        // the hint to finish.
        Run(*this, banner.ShowHint(step, hint, position));
        CurrentTutorialStep.SetValue(tap);
    };
    return Sequence(Do(*this, begin), tap,
                    If(
                        Unowned, [tap] { return tap->HasGivenUp(); },
                        Do(*this, [this, step] { _tutorialManager.PauseStep(step); }), Do(*this, std::move(onTapped))));
}

} // namespace zembrolt
