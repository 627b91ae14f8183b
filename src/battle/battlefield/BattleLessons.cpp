/*
 * Builds the teaching part of a battle as commands for the caller to run: an intro of two pages,
 * and then a lesson that ends with a tap on the first card. Each lesson starts its step, shows a
 * hint beside a tap step, and then hides the hint and completes the step. Load has to come before
 * Init, which already uses the banner, and Init before a command is asked for. A caller that drops
 * the command midway calls Interrupt.
 */
#include "battle/battlefield/BattleLessons.h"

#include "battle/resources/BattleResourcesManager.h"
#include "core/commands/Commands.h"

namespace zembrolt {
namespace {

using enum TutorialsStepName;

constexpr float PauseSeconds = 0.1f;

} // namespace

ZEMBROLT_COMPONENT(BattleLessons);

void BattleLessons::Init(ITutorialManager& tutorialManager, TutorialStepBaseController& stepController,
                         IBattleResourcesManager& battleResourcesManager)
{
    _tutorialManager = &tutorialManager;
    _stepController = &stepController;
    _battleResourcesManager = &battleResourcesManager;
    _hintBanner->Init(tutorialManager);
}

CommandPtr BattleLessons::GetLessonsCommand(Button& firstCard)
{
    // A step in progress counts as due as well, so an intro that was begun but not completed is
    // shown again from its first page. The spawn lesson below goes by CanStartStep alone.
    const auto isIntroDue = [this] {
        return _tutorialManager->CanStartStep(BattlefieldIntro) || _tutorialManager->IsStepInProgress(BattlefieldIntro);
    };
    // The first card is captured by reference, so it has to live for as long as the command may
    // run.
    return Sequence(If(*this, isIntroDue, [this] { return GetIntroCommand(); }), Delay(PauseSeconds),
                    If(
                        *this, [this] { return _tutorialManager->CanStartStep(WarriorGenerate); },
                        [this, &firstCard] { return GetSpawnLessonCommand(firstCard); }));
}

void BattleLessons::Interrupt()
{
    for (const TutorialsStepName step : {BattlefieldIntro, WarriorGenerate}) {
        // A step that is not in progress is passed over, so the call changes nothing when the
        // lessons have ended normally or were not due.
        if (!_tutorialManager->IsStepInProgress(step))
            continue;
        _introTutorialButton->SetActive(false);
        _hintBanner->HideHint();
        _tutorialManager->PauseStep(step);
    }
}

void BattleLessons::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _hintBanner = Require<TutorialHintBanner>("hintBanner");
    _introTutorialEnergyImage = Require<Image>("introTutorialEnergyImage");
    _introTutorialSquadImage = Require<Image>("introTutorialSquadImage");
    _introTutorialButton = Require<Button>("introTutorialButton");
}

CommandPtr BattleLessons::GetIntroCommand()
{
    return Sequence(Do(*this, [this] { _tutorialManager->StartStep(BattlefieldIntro); }),
                    GetIntroPageCommand("BattlefieldIntro_1", *_introTutorialEnergyImage, 0, -2), Delay(PauseSeconds),
                    GetIntroPageCommand("BattlefieldIntro_2", *_introTutorialSquadImage, 0.5f, -1.5f),
                    Do(*this, [this] { FinishLesson(BattlefieldIntro); }));
}

// Both pages use the same button. It is active only while a page is up, since left on it would
// take the taps that are meant for the battle.
CommandPtr BattleLessons::GetIntroPageCommand(std::string hint, Image& hole, float delay, float yShiftRatio)
{
    const ButtonTapTutorialData tap{.Button = _introTutorialButton,
                                    .YShiftRatio = yShiftRatio,
                                    .XShiftRatio = 0,
                                    .Angle = 0,
                                    .IsBlocker = true,
                                    .Delay = delay,
                                    .BlockerHoleTemplate = hole,
                                    .IsArrowInsteadOfHand = true};
    return Sequence(Do(*this, [this] { _introTutorialButton->SetActive(true); }),
                    GetHintAndTapCommand(BattlefieldIntro, std::move(hint), tap),
                    Do(*this, [this] { _introTutorialButton->SetActive(false); }));
}

CommandPtr BattleLessons::GetSpawnLessonCommand(Button& firstCard)
{
    const ButtonTapTutorialData tap{
        .Button = firstCard, .YShiftRatio = -1.5f, .XShiftRatio = 2, .Angle = 90, .IsBlocker = true, .Delay = 0.5f};
    // The energy comes before the tap is asked for, because the card can be tapped only once the
    // energy covers its cost. StartTheBattle gives no starting energy while this lesson is still
    // to come, so the lesson brings its own.
    return Sequence(Do(*this, [this] { _tutorialManager->StartStep(WarriorGenerate); }),
                    Do(*this, [this] { _battleResourcesManager->IncreaseEnergy(SpawnLessonEnergy); }),
                    GetHintAndTapCommand(WarriorGenerate, "WarriorGenerate", tap),
                    Do(*this, [this] { FinishLesson(WarriorGenerate); }));
}

CommandPtr BattleLessons::GetHintAndTapCommand(TutorialsStepName step, std::string hint, ButtonTapTutorialData tap)
{
    // Deferred so that the hint and the tap step are made when the sequence gets here, and not
    // while the lesson is being put together. The captures are copies because the parameters are
    // gone by then.
    return Defer(*this, [this, step, hint = std::move(hint), tap = std::move(tap)] {
        return Parallel(_hintBanner->ShowHint(step, hint, TutorialHintBannerPosition::Center),
                        _stepController->StartButtonTapTutorialStep(tap));
    });
}

void BattleLessons::FinishLesson(TutorialsStepName step)
{
    _hintBanner->HideHint();
    _tutorialManager->CompleteStep(step);
}

} // namespace zembrolt
