#include "battle/resources/army/WarriorStagesItem.h"

#include "battle/resources/army/StagePips.h"
#include "battle/types/BattleTypeUtil.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(WarriorStagesItemButton);
ZEMBROLT_COMPONENT(WarriorStagesItem);

void WarriorStagesItemButton::Init(const BattleResourcesPopupData& data,
                                   const zembrolt::WarriorUnitData& warriorUnitData, SelectedWarrior& selectedWarrior)
{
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
    _blockerImage->SetActive(!record);
    _innerButton->SetInteractable(record);
    _stagePips->SetActive(record);
    if (record)
        _stagePips->SetStage(record->UpgradingStageData.UpgradingStage);
}

void WarriorStagesItem::SetButtons(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior)
{
    const UniverseType universe = data.PlayerBattleManager.CurrentUniverse();
    const std::vector<CultureType> cultures = BattleTypeUtil::GetUniverseCultureTypes(universe);
    while (_buttons.size() < cultures.size())
        _buttons.push_back(&_buttonLayout.Instantiate<WarriorStagesItemButton>(*_stagesButtonsParent));

    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->SetActive(i < cultures.size());
        if (i < cultures.size())
            _buttons[i]->Init(data, {universe, cultures[i], _stageType, true}, selectedWarrior);
    }
}

void WarriorStagesItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"type", "button"});
    properties.Read("type", _stageType);
    _buttonLayout = properties.Get<Layout>("button");
    _stagesButtonsParent = Require("stagesButtonsParent");
}

} // namespace zembrolt
