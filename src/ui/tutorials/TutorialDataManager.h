#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/save/BaseDataManager.h"
#include "ui/contracts/TutorialsStepName.h"

namespace zembrolt {

struct TutorialDataSaveFormat {
    std::vector<std::string> CompletedSteps;
    bool IsSkipTutorialsPopupShown = false;
};
BOOST_DESCRIBE_STRUCT(TutorialDataSaveFormat, (), (CompletedSteps, IsSkipTutorialsPopupShown))

/// What the player has been taught.
struct TutorialData {
    TutorialData() = default;
    explicit TutorialData(std::vector<std::string> completedSteps) : CompletedSteps(std::move(completedSteps)) {}
    explicit TutorialData(const TutorialDataSaveFormat& data)
        : CompletedSteps(data.CompletedSteps), IsSkipTutorialsPopupShownLocal(data.IsSkipTutorialsPopupShown)
    {
    }
    operator TutorialDataSaveFormat() const { return {CompletedSteps, IsSkipTutorialsPopupShownLocal.Value()}; }

    IUpdatingValue<bool>& IsSkipTutorialsPopupShown() const { return IsSkipTutorialsPopupShownLocal; }

    /// Names of steps, in the order of completion. A name may come more than once.
    std::vector<std::string> CompletedSteps;
    UpdatingValue<bool> IsSkipTutorialsPopupShownLocal;
};
using ITutorialData = const TutorialData;

class TutorialDataManager final : public BaseDataManager<TutorialData, TutorialDataSaveFormat> {
public:
    explicit TutorialDataManager(IDataManager& dataManager) : BaseDataManager(dataManager, "TutorialDataManager") {}

    void AddCompletedTutorialStep(TutorialsStepName step);
    /// Takes out the first mention of it.
    void RemoveTutorialStep(TutorialsStepName step);
    void SetTutorialsSkipPopupAsSeen();
};

using ITutorialDataManager = const TutorialDataManager;

} // namespace zembrolt
