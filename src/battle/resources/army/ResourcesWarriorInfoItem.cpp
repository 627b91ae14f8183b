/*
 * Shows one attribute of the selected warrior, with the gain from the next step beside it. Init
 * subscribes to the shared selection, and each change leads to SetView, which finds the warrior's
 * record and asks GetFigures for the two numbers. The gain itself is worked out by the resources
 * manager, not here.
 */
#include "battle/resources/army/ResourcesWarriorInfoItem.h"

#include "core/utils/StringExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(ResourcesWarriorInfoItem);

void ResourcesWarriorInfoItem::Init(const BattleResourcesPopupData& data, const SelectedWarrior& selectedWarrior)
{
    _data = &data;
    _selectedWarrior = &selectedWarrior;
    // Assigning to the same member replaces the subscription of an earlier Init, so repeated calls
    // do not pile up redraws. The direct SetView below draws the warrior that is already selected.
    _subscription = selectedWarrior.Subscribe([this] { SetView(); });
    SetView();
}

void ResourcesWarriorInfoItem::SetView()
{
    const WarriorUnitData& warrior = _selectedWarrior->Value();
    IWarriorResourceData* const record = _data->RecordOf(warrior);
    // For a locked warrior the function leaves early, so the texts keep what they showed before.
    if (!record) {
        Log::Error("ResourcesWarriorInfoItem {} {} data is null", warrior.CultureType, warrior.WarriorType);
        return;
    }
    const auto [current, increment] = GetFigures(*record);
    _skillCurrentValueText->SetText(ToCompactString(current));
    _skillUpgradingValueText->SetText('+' + ToCompactString(increment));
    // A current value of 20 with an increment of 5 shows 20 and +5. The second text is hidden when
    // the increment is 0 or less, or at the maximum level, so no empty promise such as +0 appears.
    _skillUpgradingValueText->SetActive(increment > 0 && !record->UpgradingStageData.IsMaxLevel());
}

void ResourcesWarriorInfoItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"type"});
    properties.Read("type", _resourceInfoItemType);
    _skillCurrentValueText = Require<Text>("skillCurrentValueText");
    _skillUpgradingValueText = Require<Text>("skillUpgradingValueText");
}

// The current figure is read from the warrior's own record, while the increment depends only on
// the pair from GetSequentialData and not on that figure.
ResourcesWarriorInfoItem::Figures ResourcesWarriorInfoItem::GetFigures(const WarriorResourceData& record) const
{
    const PersonalAttributesData& own = record.BattlefieldWarriorData.WarriorElementData.AttributesData;
    const auto [current, next] =
        _data->PlayerBattleManager.GetSequentialData(record.WarriorType(), record.CultureType());
    const IBattleResourcesDataManager& rules = _data->BattleResourcesDataManager;
    switch (_resourceInfoItemType) {
    case ResourceInfoItemType::Health:
        return {own.Health, rules.GetHealthUpgradeValue(current, next)};
    case ResourceInfoItemType::Defence:
        return {own.Defence, rules.GetDefenceUpgradeValue(current, next)};
    case ResourceInfoItemType::Attack:
        return {own.AttackDamage, rules.GetAttackDamageUpgradeValue(current, next)};
    }
    // Reached only if the type holds none of the three values above. A new attribute needs its own
    // case, or it ends up here.
    throw ArgumentOutOfRange("_resourceInfoItemType", _resourceInfoItemType);
}

} // namespace zembrolt
