/*
 * Builds a row of buttons for one warrior type, one for each culture of the current universe.
 * SetButtons gives each button its warrior, and the button draws its lock and stars from the
 * record at that moment, so a changed record shows only when SetButtons runs again. The ring is
 * live: a tap merely writes the shared selection, and the buttons react to that change.
 */
#include "battle/resources/army/WarriorStagesItem.h"

#include "battle/resources/army/StagePips.h"
#include "battle/types/BattleTypeUtil.h"
#include "ui/sound/ClickSound.h"
#include "ui/widgets/FillViews.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(WarriorStagesItemButton);
ZEMBROLT_COMPONENT(WarriorStagesItem);

void WarriorStagesItemButton::Init(const BattleResourcesPopupData& data,
                                   const zembrolt::WarriorUnitData& warriorUnitData, SelectedWarrior& selectedWarrior)
{
    // Kept by value because SetButtons passes a temporary, while the click and selection callbacks
    // read it much later.
    _warriorUnitData = warriorUnitData;
    const auto& [universe, culture, type, isAllie] = warriorUnitData;
    _iconImage->SetSprite(data.WarriorsVisualDataContainer.GetData(universe, culture, type)->ViewSprite);
    _innerButton->SetOnClick(*this, WithClickSound(data.SoundManager, [this, &selectedWarrior] {
        selectedWarrior.SetValue(_warriorUnitData);
    }));
    CheckButton(data.RecordOf(warriorUnitData));

    const auto markSelection = [this, &selectedWarrior] {
        _selectionImage->SetActive(selectedWarrior.Value() == _warriorUnitData);
    };
    // Marks at once, so the button of the warrior already shown gets its ring without waiting for
    // a change.
    markSelection();
    _subscription = selectedWarrior.Subscribe(markSelection);
}

void WarriorStagesItemButton::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _innerButton = Require<Button>("innerButton");
    _iconImage = Require<Image>("iconImage");
    _blockerImage = Require("blockerImage");
    _selectionImage = Require("selectionImage");
    _stagePips = Require<StagePips>("stagePips");
}

void WarriorStagesItemButton::CheckButton(IWarriorResourceData* record)
{
    // A null record means locked: the blocker shows, taps are off and the pips are hidden, so
    // there is no stage to read.
    _blockerImage->SetActive(!record);
    _innerButton->SetInteractable(record);
    _stagePips->SetActive(record);
    if (record)
        _stagePips->SetStage(record->UpgradingStageData.UpgradingStage);
}

void WarriorStagesItem::SetButtons(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior)
{
    const UniverseType universe = data.PlayerBattleManager.CurrentUniverse();
    const auto fill = [&](WarriorStagesItemButton& button, CultureType culture) {
        button.Init(data, {universe, culture, _stageType, true}, selectedWarrior);
    };
    FillViews(_buttons, _buttonLayout, *_stagesButtonsParent, BattleTypeUtil::GetUniverseCultureTypes(universe), fill);
}

void WarriorStagesItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"type", "button"});
    properties.Read("type", _stageType);
    _buttonLayout = properties.Get<Layout>("button");
    _stagesButtonsParent = Require("stagesButtonsParent");
}

} // namespace zembrolt
