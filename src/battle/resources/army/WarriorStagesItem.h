#pragma once

#include "battle/resources/army/BattleResourcesPopupData.h"
#include "engine/scene/Layout.h"

namespace zembrolt {

class StagePips;

/// One warrior in the grid: its portrait and stars, or a lock. It wears a ring while it is the shown one.
class WarriorStagesItemButton final : public Component {
public:
    void Init(const BattleResourcesPopupData& data, const zembrolt::WarriorUnitData& warriorUnitData,
              SelectedWarrior& selectedWarrior);

    const zembrolt::WarriorUnitData& WarriorUnitData() const { return _warriorUnitData; }

    void Load(const JsonValue& properties) override;

private:
    void CheckButton(IWarriorResourceData* record);

    Button* _innerButton = nullptr;
    Image* _iconImage = nullptr;
    Node* _blockerImage = nullptr;
    Node* _selectionImage = nullptr;
    StagePips* _stagePips = nullptr;
    zembrolt::WarriorUnitData _warriorUnitData;
    Tie _subscription;
};

/// A row of the grid: one type of warrior through the cultures of the player's universe.
///
///     "type"     the warrior type
///     "button"   the layout of a WarriorStagesItemButton
class WarriorStagesItem final : public Component {
public:
    void SetButtons(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior);

    void Load(const JsonValue& properties) override;

private:
    WarriorType _stageType = WarriorType::Swordsman;
    Layout _buttonLayout;
    Node* _stagesButtonsParent = nullptr;
    std::vector<WarriorStagesItemButton*> _buttons;
};

} // namespace zembrolt
