/*
 * Shows the warrior held in a shared SelectedWarrior and offers its upgrade and its place in the
 * squad. Init wires the buttons and subscriptions, then SetWarriorData draws the texts and the
 * figure and ends with SetButton for the upgrade controls and CheckButtons for the squad controls.
 * Button handlers pass the change on through the popup data and then read the state back, so no
 * copy of the stage or the squad is kept here. Load must run before Init, which already uses the
 * nodes it finds.
 */
#include "battle/resources/army/SelectedWarriorItem.h"

#include "battle/resources/NameTerms.h"
#include "battle/resources/army/SquadStrip.h"
#include "battle/resources/army/StagePips.h"
#include "battle/types/WarriorAnimationUtil.h"
#include "core/utils/StringExtensions.h"
#include "engine/localization/Localization.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Text.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SelectedWarriorItem);

namespace {

// The order of the checks picks the message. A stage short of its maximum gets the upgrade text
// even when coins are lacking; affordability only matters for a fully upgraded warrior whose
// culture the player has not yet passed.
const char* DescriptionTerm(const UpgradingStageData& stage, bool followsEra, bool isAffordable)
{
    if (stage.IsMaxLevel())
        return "Popups/BattleResourcesPopup_UpgradeNotAllow_message";
    if (!stage.IsMaxUpgraded())
        return "Popups/BattleResourcesPopup_UpgradeAllow_message";
    if (followsEra)
        return "Popups/BattleResourcesPopup_LevelUp_message";
    return isAffordable ? "Popups/BattleResourcesPopup_CultureUpgrading_message"
                        : "Popups/BattleResourcesPopup_OutOfCoins_message";
}

} // namespace

void SelectedWarriorItem::Init(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior,
                               Action onUpgraded)
{
    _data = &data;
    _selectedWarrior = &selectedWarrior;
    _onUpgraded = std::move(onUpgraded);

    _warriorUpgradeButton->SetOnClick(*this, WithClickSound(data.SoundManager, [this] { UpgradeWarrior(); }));
    _warriorAddButton->SetOnClick(*this, WithClickSound(data.SoundManager, [this] { AddSelectedWarrior(); }));
    _warriorRemoveButton->SetOnClick(*this, WithClickSound(data.SoundManager, [this] { RemoveSelectedType(); }));

    SetWarriorData();
    UpdateWarriorsCard();

    const Action setButton = [this] { SetButton(); };
    ICurrenciesData& balances = data.CurrenciesManager.CurrenciesDataManager().Data();
    // Clearing first keeps a repeated Init from leaving the earlier callbacks attached beside the
    // new ones.
    _subscriptions.Clear();
    _subscriptions.Add(selectedWarrior.Subscribe([this] { SetWarriorData(); }));
    // A later culture can open the step beyond a full stage, and a new balance changes what can be
    // paid. Neither alters the figure, so these events refresh the upgrade controls without
    // restarting its animation.
    _subscriptions.Add(data.PlayerBattleManager.OnEvolved().Subscribe(setButton));
    _subscriptions.Add(data.PlayerBattleManager.OnUniverseChanged().Subscribe(setButton));
    _subscriptions.Add(balances.GetCurrencyDataItem(CurrencyType::SoftCurrency).Subscribe(setButton));
}

void SelectedWarriorItem::UpgradeWarrior()
{
    _data->UpgradeWarrior(Shown().WarriorType, Shown().CultureType);
    _onUpgraded();
    // The paid step changes the warrior's record, not necessarily the selected value that the
    // subscription watches, so the redraw is asked for directly.
    SetWarriorData();
}

void SelectedWarriorItem::AddSelectedWarrior()
{
    _data->BattleResourcesDataManager.AddSelectedType(Shown().UniverseType, Shown().CultureType, Shown().WarriorType);
    // Nothing here subscribes to the squad, so both squad handlers redraw the strip and the
    // buttons themselves.
    UpdateWarriorsCard();
    CheckButtons();
}

void SelectedWarriorItem::RemoveSelectedType()
{
    _data->BattleResourcesDataManager.RemoveSelectedType(Shown().CultureType, Shown().WarriorType);
    UpdateWarriorsCard();
    CheckButtons();
}

void SelectedWarriorItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"previewScales"});
    // One entry for each enum member, because SetWarriorData looks the scale up with at(), which
    // throws for a missing key.
    for (const WarriorType type : EnumMembers<WarriorType>())
        _previewScales[type] = properties["previewScales"].Get<float>(EnumName(type));
    _nameText = Require<Text>("nameText");
    _stagePips = Require<StagePips>("stagePips");
    _preview = Require<Skeleton>("preview");
    _warriorUpgradeButton = Require<Button>("warriorUpgradeButton");
    _upgradingStageText = Require<Text>("upgradingStageText");
    _costText = Require<Text>("costText");
    _maxLevelText = Require("maxLevelText");
    _upgradeDescriptionText = Require<Text>("upgradeDescriptionText");
    _warriorAddButton = Require<Button>("warriorAddButton");
    _warriorRemoveButton = Require<Button>("warriorRemoveButton");
    _fullSpotDescriptionText = Require<Text>("fullSpotDescriptionText");
    _selectedWarriorsContainer = Require<SquadStrip>("selectedWarriorsContainer");
}

void SelectedWarriorItem::SetWarriorData()
{
    const WarriorUnitData& warrior = Shown();
    // A warrior without a record leaves the stage and cost as last drawn, while its name and
    // figure are still updated.
    if (IWarriorResourceData* const record = _data->RecordOf(warrior)) {
        _stagePips->SetStage(record->UpgradingStageData.UpgradingStage);
        _costText->SetText("<sprite=2> " + ToCompactString(record->UpgradingStageData.UpgradingStageCost));
    }
    _nameText->SetText(Localization::Translate(NameTerm(warrior.CultureType)) + '\n' +
                       Localization::Translate(NameTerm(warrior.WarriorType)));
    _preview->GetNode().SetScale(_previewScales.at(warrior.WarriorType));
    _preview->SetData(_data->WarriorsVisualDataContainer.GetWarriorAnimationData(warrior.UniverseType));
    _preview->SetSkin(WarriorAnimationUtil::GetSkinName(warrior.CultureType, warrior.IsAllie));
    _preview->Play(WarriorAnimationUtil::AnimationName(warrior, AnimationType::Idle));
    SetButton();
    CheckButtons();
}

void SelectedWarriorItem::SetButton()
{
    IWarriorResourceData* const record = _data->RecordOf(Shown());
    if (!record)
        return;
    const UpgradingStageData& stage = record->UpgradingStageData;
    // Any later culture will do, so that warriors lost with a damaged record can catch up with the player.
    const bool followsEra = _data->PlayerBattleManager.CurrentCulture() > Shown().CultureType;
    const bool isAffordable = _data->CurrenciesManager.GetSoftCurrency() >= Currency(stage.UpgradingStageCost);

    // Coins alone are not enough at a full stage. If warrior and player are both in the same
    // culture, followsEra is false and the button stays off; once the player evolves, it turns on
    // if the cost is covered.
    _warriorUpgradeButton->SetInteractable(isAffordable && (!stage.IsMaxUpgraded() || followsEra));
    _warriorUpgradeButton->SetActive(!stage.IsMaxLevel());
    _maxLevelText->SetActive(stage.IsMaxLevel());
    _upgradingStageText->SetTerm(stage.IsMaxUpgraded() ? "Popups/BattleResourcesPopup_LevelUp"
                                                       : "Popups/BattleResourcesPopup_Upgrade");
    _upgradeDescriptionText->SetTerm(DescriptionTerm(stage, followsEra, isAffordable));
}

void SelectedWarriorItem::CheckButtons()
{
    const std::size_t squadSize = _data->Resources().SelectedWarriors.size();
    const bool isInSquad = _data->Resources().IsSelected(Shown().WarriorType, Shown().CultureType);
    // Both flags are false in two cases. A squad of one that holds the shown warrior cannot lose
    // it, which gives the LastInSpot text; a full squad without the shown warrior has no room,
    // which gives FreeUpSpot. The squad size tells the two apart.
    const bool canAdd = !isInSquad && squadSize < SquadStrip::Capacity;
    const bool canRemove = isInSquad && squadSize > 1;

    _warriorAddButton->SetActive(canAdd);
    _warriorRemoveButton->SetActive(canRemove);
    _fullSpotDescriptionText->SetActive(!canAdd && !canRemove);
    _fullSpotDescriptionText->SetTerm(squadSize < 2 ? "Popups/BattleResourcesPopup_LastInSpot_message"
                                                    : "Popups/BattleResourcesPopup_FreeUpSpot_message");
}

void SelectedWarriorItem::UpdateWarriorsCard()
{
    _selectedWarriorsContainer->Show(*_data, *_selectedWarrior);
}

} // namespace zembrolt
