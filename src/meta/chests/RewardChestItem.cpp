/*
 * Runs one chest view in either of two roles, fixed by the flag given to Init. An inventory slot
 * shows its count and passes taps to the owner's callback; the chosen chest hides the count and
 * opens the reward panel instead. Load must come before Init, and Dispose drops the count listener
 * and the services, after which UpdateChest and SetState do nothing.
 */
#include "meta/chests/RewardChestItem.h"

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "meta/chests/IRewardResourcesManager.h"
#include "meta/rewards/RewardInfoPanel.h"
#include "meta/rewards/RewardTexts.h"
#include "ui/sound/ClickSound.h"
#include "ui/widgets/CommonButton.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(RewardChestItem);

void RewardChestItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _nameText = Require<Text>("nameText");
    _countText = Require<Text>("countText");
    _innerButton = Require<CommonButton>("innerButton");
    _image = Require<Image>("image");
    _rewardInfoPanel = Require<RewardInfoPanel>("rewardInfoPanel");
}

void RewardChestItem::Init(const Services& services, RewardElementType chestType, IUpdatingValue<int>& countValue,
                           Choice innerAction, bool isChosenChest)
{
    // Must precede SetChestType and SetState, which both read the services. The struct holds
    // references and so cannot be assigned; emplace builds a new one in place.
    _services.emplace(services);
    _count = &countValue;
    _innerAction = std::move(innerAction);
    _isChosenChest = isChosenChest;

    _rewardInfoPanel->Init();
    _innerButton->SetOnClick(*this, WithClickSound(services.SoundManager, [this] { OnTap(); }));
    SetChestType(chestType);
    SetState();
    _countListener = countValue.Subscribe([this] { SetCount(); });
}

void RewardChestItem::Dispose()
{
    _countListener.Reset();
    _innerButton->RemoveAllListeners();
    _services.reset();
}

void RewardChestItem::UpdateChest(RewardElementType chestType, bool isActive)
{
    if (!_services)
        return;
    SetChestType(chestType);
    SetActive(isActive);
}

void RewardChestItem::SetChestType(RewardElementType chestType)
{
    _chestType = chestType;
    _nameText->SetTerm(ElementNameTerm(chestType));
    _image->SetSprite(_services->GetElementView(chestType));
}

void RewardChestItem::SetState()
{
    if (!_services)
        return;
    // The chosen chest stays tappable while the chest slot is taken, so its contents can still be
    // viewed.
    _innerButton->SetInteractable(_isChosenChest || !_services->RewardResourcesDataManager.Data().IsChestSlotTaken());
    SetCount();
}

void RewardChestItem::SetCount()
{
    _countText->SetActive(!_isChosenChest);
    // The text is set even while hidden, so _count must be valid for the chosen chest too.
    _countText->SetText(std::to_string(_count->Value()));
}

void RewardChestItem::OnTap()
{
    // The chosen chest never reaches _innerAction, so its owner may pass an empty callback. A slot
    // with a count of 0 still reports the tap, with false as the second argument.
    if (_isChosenChest)
        OnInfoPressed();
    else
        _innerAction(_chestType, _count->Value() > 0);
}

void RewardChestItem::OnInfoPressed()
{
    // Stops a type that is not a chest before the panel is asked to show it.
    if (!RewardTypeUtil::IsChest(_chestType))
        throw ArgumentOutOfRange("ChestType", _chestType);
    _rewardInfoPanel->ShowElement(_chestType, _services->RewardsClaimManager, _services->ShopServerDataContainer);
}

} // namespace zembrolt
