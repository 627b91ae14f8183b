/*
 * Changes the saved tutorial record, each change followed at once by SaveData, and converts step
 * names to and from JSON. Names go in without a check for duplicates, so the list can hold one
 * step several times.
 */
#include "ui/tutorials/TutorialDataManager.h"

#include <algorithm>

namespace zembrolt {

void ReadJson(const JsonValue& json, CompletedStepName& name)
{
    if (!json.IsNumber()) {
        name = CompletedStepName(json.AsString());
        return;
    }
    const std::int64_t value = json.AsInteger();
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>()) {
        if (static_cast<std::int64_t>(step) == value) {
            name = EnumName(step);
            json.NoteMend(fmt::format("{} {} became \"{}\"", json.Path(), value, name));
            return;
        }
    }
    // Reached by a number that fits no member; an unknown name, by contrast, has been accepted
    // above.
    json.Fail("the name of a step");
}

void WriteJson(JsonWriter& writer, const CompletedStepName& name)
{
    writer.String(name);
}

void TutorialDataManager::AddCompletedTutorialStep(TutorialsStepName step)
{
    LocalData().CompletedSteps.emplace_back(EnumName(step));
    SaveData();
}

void TutorialDataManager::RemoveTutorialStep(TutorialsStepName step)
{
    std::vector<std::string>& names = LocalData().CompletedSteps;
    // Removing A from A, B, A leaves B, A, so that step still counts as complete.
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
