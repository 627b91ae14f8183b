/*
 * Fills the army screen from the popup's data and keeps its sections on one selected warrior. The
 * selection starts as the last of the squad, and moves to a warrior as soon as it is unlocked. The
 * sections are handed references to the shared data and to the selection, both held here, so these
 * must stay alive while the sections use them. Lessons are tried once the opening is complete and
 * are stopped when closing starts.
 */
#include "battle/resources/army/BattleResourcesPopup.h"

#include "battle/resources/PopupTutorial.h"
#include "battle/resources/army/OtherResourcesUpgradeSection.h"
#include "battle/resources/army/ResourcesWarriorInfoItem.h"
#include "battle/resources/army/SelectedWarriorItem.h"
#include "battle/resources/army/WarriorStagesItem.h"
#include "core/commands/Commands.h"
#include "ui/widgets/CurrencyButton.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(BattleResourcesPopup);

using enum TutorialsStepName;

void BattleResourcesPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _closeButton = Require<Button>("closeButton");
    _warriorInfoItems = Require("warriorInfoItems")->GetAll<ResourcesWarriorInfoItem>();
    _warriorStageItems = Require("warriorStageItems")->GetAll<WarriorStagesItem>();
    _selectedWarriorItem = Require<SelectedWarriorItem>("selectedWarriorItem");
    _softCurrencyButton = Require<DefaultCurrencyButton>("softCurrencyButton");
    _hardCurrencyButton = Require<DefaultCurrencyButton>("hardCurrencyButton");
    _otherResourcesUpgradeSection = Require<OtherResourcesUpgradeSection>("otherResourcesUpgradeSection");
    _tutorial = Require<PopupTutorial>();
    _introTutorialWarriorsImage = Require<Image>("introTutorialWarriorsImage");
    _introTutorialSquadImage = Require<Image>("introTutorialSquadImage");
    _introEnergySectionImage = Require<Image>("introEnergySectionImage");
    _introHintPlace = Require("introHintPlace");
    _upgradeHintPlace = Require("upgradeHintPlace");
}

// Ends the subscriptions made for this opening, so that a closed popup no longer answers to
// changes of the selection, the balances or the unlocked warriors.
void BattleResourcesPopup::Dispose()
{
    Popup::Dispose();
    for (ResourcesWarriorInfoItem* const item : _warriorInfoItems)
        item->Dispose();
    _selectedWarriorItem->Dispose();
    _softCurrencyButton->Dispose();
    _hardCurrencyButton->Dispose();
    _unlockSubscription.Reset();
}

void BattleResourcesPopup::StartUp()
{
    Popup::StartUp();
    _data = GetPopupData<BattleResourcesPopupData>();
    // Set before any section is initialised, because they read the selection straight away. back()
    // needs a squad of at least one warrior.
    UpdateSelectedWarrior(_data->Resources().SelectedWarriors.back());

    _closeButton->SetOnClick(*this, [this] { CloseWithSound(); });
    // The callback fills the attribute items and the stage rows again. Their set-up can therefore
    // run many times in one opening and has to bear repeating.
    _selectedWarriorItem->Init(*_data, _selectedWarrior, Guard([this] {
        SetWarriorInfoItems();
        SetWarriorStageItems();
    }));
    _otherResourcesUpgradeSection->Init(*_data);
    _softCurrencyButton->Init(_data->CurrenciesManager.CurrenciesDataManager(), CurrencyType::SoftCurrency);
    _hardCurrencyButton->Init(_data->CurrenciesManager.CurrenciesDataManager(), CurrencyType::HardCurrency);
    _tutorial->Init(_data->TutorialManager, _data->TutorialStepController);
    SetWarriorInfoItems();
    SetWarriorStageItems();
    // Only the selection is changed here; sections subscribed to it redraw themselves.
    _unlockSubscription = _data->BattleResourcesDataManager.OnNewWarriorUnlocked().Subscribe(
        [this](const WarriorUnitData& warrior) { UpdateSelectedWarrior(warrior); });
}

void BattleResourcesPopup::OnOpeningComplete()
{
    Popup::OnOpeningComplete();
    // Marked complete before the lessons are tried, so that their conditions already see this step
    // as done. The check keeps later openings from completing it again.
    if (!_data->TutorialManager.IsStepComplete(OpenResourcesPopup))
        _data->TutorialManager.CompleteStep(OpenResourcesPopup);
    TryStartTutorials();
}

void BattleResourcesPopup::OnClosingStarted()
{
    Popup::OnClosingStarted();
    // Stopping here and not in Dispose takes the hint away before the popup begins to leave the
    // screen.
    _tutorial->Stop();
}

void BattleResourcesPopup::SetWarriorInfoItems()
{
    for (ResourcesWarriorInfoItem* const item : _warriorInfoItems)
        item->Init(*_data, _selectedWarrior);
}

void BattleResourcesPopup::SetWarriorStageItems()
{
    for (WarriorStagesItem* const row : _warriorStageItems)
        row->SetButtons(*_data, _selectedWarrior);
}

void BattleResourcesPopup::TryStartTutorials()
{
    const ITutorialManager& steps = _data->TutorialManager;
    // The conditions are lambdas, so the second is tested only after the tour is over. One opening
    // can thus give both lessons, if finishing the first lets the second start. The tour also runs
    // when its step is already in progress.
    _tutorial->Play(Sequence(
        If(
            *this, [&steps] { return steps.CanStartStep(ResourcesPopup1) || steps.IsStepInProgress(ResourcesPopup1); },
            [this] { return GetTourCommand(); }),
        If(
            *this, [&steps] { return steps.CanStartStep(ResourcesPopup2); },
            [this] { return GetFirstUpgradeCommand(); })));
}

CommandPtr BattleResourcesPopup::GetTourCommand()
{
    // All three explanations belong to the same step and share one hint place; only the text and
    // the lit area differ. The step is completed after the third, so a tour broken off earlier
    // starts again from the first.
    const auto explain = [this](const char* hintKey, Image& area) {
        return _tutorial->GetExplainCommand(ResourcesPopup1, hintKey, *_introHintPlace, area);
    };
    return Sequence(
        _tutorial->GetStartCommand(ResourcesPopup1), explain("ResourcesPopup1_a", *_introTutorialWarriorsImage),
        explain("ResourcesPopup1_b", *_introTutorialSquadImage),
        explain("ResourcesPopup1_c", *_introEnergySectionImage), _tutorial->GetCompleteCommand(ResourcesPopup1));
}

CommandPtr BattleResourcesPopup::GetFirstUpgradeCommand()
{
    // Looked up when the tutorial flow reaches this lesson, so it is the warrior selected at that
    // moment. The record is null for a locked warrior.
    IWarriorResourceData* const record = _data->RecordOf(_selectedWarrior.Value());
    CommandPtr lesson;
    // For a locked or fully upgraded warrior the lesson stays null: the step is started and
    // completed with no purchase made and no tap asked for.
    if (record && !record->UpgradingStageData.IsMaxUpgraded()) {
        // The buying is wrapped in a command so that coins are spent when the flow gets there,
        // after the step has started, and not while the sequence is built.
        lesson = Sequence(Do(*this, [this, record] { PayForFirstUpgrades(record->UpgradingStageData); }),
                          _tutorial->GetTapCommand(ResourcesPopup2, "ResourcesPopup2_a", *_upgradeHintPlace,
                                                   _selectedWarriorItem->WarriorUpgradeButton()),
                          Delay(0.2f),
                          _tutorial->GetTapCommand(ResourcesPopup2, "ResourcesPopup2_b", *_upgradeHintPlace,
                                                   _selectedWarriorItem->WarriorAddButton(), 0.5f));
    }
    return Sequence(_tutorial->GetStartCommand(ResourcesPopup2), lesson,
                    _tutorial->GetCompleteCommand(ResourcesPopup2));
}

/// Buys a new warrior's first two steps, so that the player's own tap unlocks the next warrior.
void BattleResourcesPopup::PayForFirstUpgrades(const UpgradingStageData& stage)
{
    constexpr int StepCount = 2;
    for (int i = 0; i < StepCount && !stage.IsMaxUpgraded(); ++i) {
        // The stage is a reference to the live record, so comparing it before and after shows
        // whether the purchase went through. From stage 0, two successes give 1 and then 2; if the
        // first is refused, the stage is still 0 and the loop ends. It also ends after one
        // purchase if that reaches the maximum.
        const int stageBefore = stage.UpgradingStage;
        _selectedWarriorItem->UpgradeWarrior();
        // The player need be told only once that the coins have run out.
        if (stage.UpgradingStage == stageBefore)
            return;
    }
}

} // namespace zembrolt
