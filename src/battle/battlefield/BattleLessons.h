#pragma once

#include "ui/tutorials/TutorialStepController.h"

namespace zembrolt {

class IBattleResourcesManager;

/// The two lessons of the first battle: a look at the energy and the squad, and then the fielding of a warrior.
class BattleLessons final : public Component {
public:
    /// What the player is given to pay for the first warrior.
    static constexpr int SpawnLessonEnergy = 2;

    void Init(ITutorialManager& tutorialManager, TutorialStepBaseController& stepController,
              IBattleResourcesManager& battleResourcesManager);

    /// Teaches whichever of the two has not been taught yet.
    CommandPtr GetLessonsCommand(Button& firstCard);
    /// Tidies up after that command has been cut, so that an unfinished lesson can start again.
    void Interrupt();

    void Load(const JsonValue& properties) override;

private:
    CommandPtr GetIntroCommand();
    CommandPtr GetIntroPageCommand(std::string hint, Image& hole, float delay, float yShiftRatio);
    CommandPtr GetSpawnLessonCommand(Button& firstCard);
    CommandPtr GetHintAndTapCommand(TutorialsStepName step, std::string hint, ButtonTapTutorialData tap);
    void FinishLesson(TutorialsStepName step);

    TutorialHintBanner* _hintBanner = nullptr;
    Image* _introTutorialEnergyImage = nullptr;
    Image* _introTutorialSquadImage = nullptr;
    /// Invisible, and as large as the screen: a tap anywhere turns the page.
    Button* _introTutorialButton = nullptr;

    ITutorialManager* _tutorialManager = nullptr;
    TutorialStepBaseController* _stepController = nullptr;
    IBattleResourcesManager* _battleResourcesManager = nullptr;
};

} // namespace zembrolt
