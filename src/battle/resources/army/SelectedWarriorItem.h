#pragma once

#include "battle/resources/army/BattleResourcesPopupData.h"

#include <map>

namespace zembrolt {

class Skeleton;
class SquadStrip;
class StagePips;

/// The shown warrior: its name, stars and animated figure, the button that pays for its next step, the buttons that
/// move it into and out of the squad, and the squad itself.
///
///     "previewScales"   the figure's scale for each warrior type, since mounts and machines need more room
class SelectedWarriorItem final : public Component {
public:
    /// `onUpgraded` lets the other sections catch up after a paid step.
    void Init(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior, Action onUpgraded);
    void Dispose() { _subscriptions.Clear(); }

    /// The next paid step. One that unlocks a warrior leaves that warrior shown.
    void UpgradeWarrior();
    void AddSelectedWarrior();
    void RemoveSelectedType();

    Button& WarriorUpgradeButton() const { return *_warriorUpgradeButton; }
    Button& WarriorAddButton() const { return *_warriorAddButton; }

    void Load(const JsonValue& properties) override;

private:
    const WarriorUnitData& Shown() const { return _selectedWarrior->Value(); }
    void SetWarriorData();
    void SetButton();
    void CheckButtons();
    void UpdateWarriorsCard();

    Text* _nameText = nullptr;
    StagePips* _stagePips = nullptr;
    Skeleton* _preview = nullptr;
    std::map<WarriorType, float> _previewScales;
    Button* _warriorUpgradeButton = nullptr;
    Text* _upgradingStageText = nullptr;
    Text* _costText = nullptr;
    Node* _maxLevelText = nullptr;
    Text* _upgradeDescriptionText = nullptr;
    Button* _warriorAddButton = nullptr;
    Button* _warriorRemoveButton = nullptr;
    Text* _fullSpotDescriptionText = nullptr;
    SquadStrip* _selectedWarriorsContainer = nullptr;

    const BattleResourcesPopupData* _data = nullptr;
    SelectedWarrior* _selectedWarrior = nullptr;
    Action _onUpgraded;
    Ties _subscriptions;
};

} // namespace zembrolt
