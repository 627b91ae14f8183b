/*
 * Runs the chest popup: picking a chest, unlocking it, watching the timer and opening it. StartUp
 * takes the popup data, fills the views and then subscribes to the timer and the saved state,
 * whose changes lead back to CheckTimer and SetView. Whether _unlockingChest is active doubles as
 * state, meaning that there is a chest to act on, and SetView derives the unlock button and the
 * hint from it.
 */
#include "meta/chests/RewardChestsPopup.h"

#include "core/timers/TimerUtil.h"
#include "core/utils/FindRow.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "meta/chests/IRewardResourcesManager.h"
#include "ui/sound/ClickSound.h"
#include "ui/widgets/FillViews.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(RewardChestsPopup);

void RewardChestsPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _unlockingChest = Require<RewardChestItem>("unlockingChest");
    _chestItems = Require("chestItems")->GetAll<RewardChestItem>();
    _timerText = Require<Text>("timerText");
    _emptyHint = Require("emptyHint");
    _unlockButton = Require<Button>("unlockButton");
    _openButton = Require<Button>("openButton");
    _closeButton = Require<Button>("closeButton");
}

void RewardChestsPopup::StartUp()
{
    Popup::StartUp();
    _data = GetPopupData<RewardChestsPopupData>();
    _closeButton->SetOnClick(*this, [this] { CloseWithSound(); });
    _unlockButton->SetOnClick(*this, WithClickSound(_data->SoundManager, [this] { Unlock(); }));
    _openButton->SetOnClick(*this, WithClickSound(_data->SoundManager, [this] { Open(); }));

    // SetChests comes before SetView, which reads the active flag that it sets on the chosen
    // chest.
    SetChests();
    SetView();
    // Gives the timer a text before its first tick arrives.
    CheckTimer(TimeSpan::zero());
    KeepWhileOpen(_data->ChestUnlockingTimer.Subscribe([this](TimeSpan timeLeft) { CheckTimer(timeLeft); }));
    KeepWhileOpen(Record().HasUnclaimedChest.Value.Subscribe([this] { SetView(); }));
    KeepWhileOpen(Record().IsChestUnlockingInProcess.Subscribe([this] { SetView(); }));
}

void RewardChestsPopup::Shutdown()
{
    Popup::Shutdown();
    for (RewardChestItem* const item : _chestItems)
        item->Dispose();
}

const RewardResourcesData& RewardChestsPopup::Record() const
{
    return _data->RewardResourcesDataManager.Data();
}

std::optional<RewardElementType> RewardChestsPopup::GetChestToShow() const
{
    // A chest that is unlocking or waiting takes precedence over owned ones, whose counts are not
    // consulted then.
    if (Record().IsChestSlotTaken())
        return Record().HasUnclaimedChest.ChestType;
    const auto* const owned = FindRow(Record().ChestItems, [](const auto& item) { return item.Value.Value() > 0; });
    return owned ? std::optional(owned->ChestType) : std::nullopt;
}

void RewardChestsPopup::SetChests()
{
    const RewardChestItem::Services services{_data->SoundManager, _data->RewardsClaimManager,
                                             _data->RewardResourcesDataManager, _data->ShopServerDataContainer,
                                             _data->GetElementView};
    FillViews(_chestItems, Record().ChestItems, [&](RewardChestItem& slot, const ChestValue<int>& count) {
        // The slot keeps a reference to this count, so the record's rows must stay in place until
        // Shutdown disposes of the slots.
        slot.Init(services, count.ChestType, count.Value, std::bind_front(&RewardChestsPopup::Choose, this), false);
    });

    // Prepared even when there is nothing to show, since a chest may still land while the popup is open.
    const std::optional<RewardElementType> chosen = GetChestToShow();
    // With nothing to show, the first chest type only fills in a view that the next line hides.
    // The callback is empty because the chosen chest answers taps itself.
    _unlockingChest->Init(services, chosen.value_or(RewardTypeUtil::ChestTypes.front()), _noCount, {}, true);
    _unlockingChest->SetActive(chosen.has_value());
}

void RewardChestsPopup::SetView()
{
    const RewardResourcesData& record = Record();
    _timerText->GetNode().Parent()->SetActive(record.IsChestUnlockingInProcess.Value());
    // With the chest slot free, exactly one of the unlock button and the empty hint is shown,
    // depending on whether a chest is on display. With the slot taken both are hidden.
    _unlockButton->SetActive(!record.IsChestSlotTaken() && _unlockingChest->IsActiveSelf());
    _openButton->SetActive(record.HasUnclaimedChest.Value.Value());
    _emptyHint->SetActive(!record.IsChestSlotTaken() && !_unlockingChest->IsActiveSelf());
    for (RewardChestItem* const item : _chestItems)
        item->SetState();
    _unlockingChest->SetState();
}

void RewardChestsPopup::CheckTimer(TimeSpan timeSpan)
{
    _timerText->SetText(TimerUtil::GetTimerText(timeSpan));
    _timerText->GetNode().Parent()->SetActive(Record().IsChestUnlockingInProcess.Value());
}

// Tapping a type that the player has none of hides the chosen chest, so SetView swaps the unlock
// button for the hint.
void RewardChestsPopup::Choose(RewardElementType chestType, bool isOwned)
{
    _unlockingChest->UpdateChest(chestType, isOwned);
    SetView();
}

void RewardChestsPopup::Unlock()
{
    _data->UnlockChest(_unlockingChest->ChestType());
    SetView();
}

void RewardChestsPopup::Open()
{
    // Hidden before the rewards are requested, so if that call changes the record and triggers
    // SetView, the unlock button does not appear for this chest. Hiding leaves ChestType()
    // unchanged for the next line.
    _unlockingChest->SetActive(false);
    _data->GetChestRewards(_unlockingChest->ChestType());
}

} // namespace zembrolt
