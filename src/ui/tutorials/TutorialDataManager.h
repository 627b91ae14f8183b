#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/save/BaseDataManager.h"
#include "ui/contracts/TutorialsStepName.h"

namespace zembrolt {

/// A completed step's name, as saves hold it. A step written as its number, as by another writer, reads as its name;
/// a name that this version lacks is kept, for the version that taught it.
struct CompletedStepName : std::string {
    CompletedStepName() = default;
    CompletedStepName(std::string_view name) : std::string(name) {}
};
void ReadJson(const JsonValue& json, CompletedStepName& name);
void WriteJson(JsonWriter& writer, const CompletedStepName& name);

struct TutorialDataSaveFormat {
    std::vector<CompletedStepName> CompletedSteps;
    bool IsSkipTutorialsPopupShown = false;
};
BOOST_DESCRIBE_STRUCT(TutorialDataSaveFormat, (), (CompletedSteps, IsSkipTutorialsPopupShown))

/// A lesson once completed stays completed.
inline SavedLists SavedListsOf(const TutorialDataSaveFormat* /*record*/)
{
    return {.AddedOnly = {{.List = "/CompletedSteps", .Key = {""}}}};
}

/// What the player has been taught.
struct TutorialData {
    TutorialData() = default;
    explicit TutorialData(std::vector<std::string> completedSteps) : CompletedSteps(std::move(completedSteps)) {}
    explicit TutorialData(const TutorialDataSaveFormat& data)
        : CompletedSteps(data.CompletedSteps.begin(), data.CompletedSteps.end()),
          IsSkipTutorialsPopupShownLocal(data.IsSkipTutorialsPopupShown)
    {
    }
    operator TutorialDataSaveFormat() const
    {
        return {{CompletedSteps.begin(), CompletedSteps.end()}, IsSkipTutorialsPopupShownLocal.Value()};
    }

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
