#include "ui/tutorials/TutorialDataManager.h"

#include <algorithm>

namespace zembrolt {

void TutorialDataManager::AddCompletedTutorialStep(TutorialsStepName step)
{
    LocalData().CompletedSteps.emplace_back(EnumName(step));
    SaveData();
}

void TutorialDataManager::RemoveTutorialStep(TutorialsStepName step)
{
    std::vector<std::string>& names = LocalData().CompletedSteps;
    if (const auto found = std::ranges::find(names, EnumName(step)); found != names.end())
        names.erase(found);
    SaveData();
}

void TutorialDataManager::SetTutorialsSkipPopupAsSeen()
{
    LocalData().IsSkipTutorialsPopupShownLocal.SetValue(true);
    SaveData();
}

} // namespace zembrolt
