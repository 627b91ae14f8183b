#pragma once

#include "battle/resources/army/BattleResourcesPopupData.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class DefaultCurrencyButton;
class OtherResourcesUpgradeSection;
class PopupTutorial;
class ResourcesWarriorInfoItem;
class SelectedWarriorItem;
class WarriorStagesItem;

/// The army screen, where coins become stronger warriors, faster energy and a sturdier castle, and where the squad is
/// chosen. It stores nothing: every opening fills its sections from the saved record, and they listen until it closes.
class BattleResourcesPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;
    void Dispose() override;

private:
    void StartUp() override;
    void OnOpeningComplete() override;
    void OnClosingStarted() override;

    void UpdateSelectedWarrior(const WarriorUnitData& warriorUnitData) { _selectedWarrior.SetValue(warriorUnitData); }
    void SetWarriorInfoItems();
    void SetWarriorStageItems();

    void TryStartTutorials();
    CommandPtr GetTourCommand();
    CommandPtr GetFirstUpgradeCommand();
    void PayForFirstUpgrades(const UpgradingStageData& stage);

    Button* _closeButton = nullptr;
    std::vector<ResourcesWarriorInfoItem*> _warriorInfoItems;
    std::vector<WarriorStagesItem*> _warriorStageItems;
    SelectedWarriorItem* _selectedWarriorItem = nullptr;
    DefaultCurrencyButton* _softCurrencyButton = nullptr;
    DefaultCurrencyButton* _hardCurrencyButton = nullptr;
    OtherResourcesUpgradeSection* _otherResourcesUpgradeSection = nullptr;

    PopupTutorial* _tutorial = nullptr;
    Image* _introTutorialWarriorsImage = nullptr;
    Image* _introTutorialSquadImage = nullptr;
    Image* _introEnergySectionImage = nullptr;
    Node* _introHintPlace = nullptr;
    Node* _upgradeHintPlace = nullptr;

    std::shared_ptr<const BattleResourcesPopupData> _data;
    SelectedWarrior _selectedWarrior;
    Tie _unlockSubscription;
};

} // namespace zembrolt
