/*
 * Plays the opening of one chest, from a closed picture to rewards that can be collected. StartUp
 * shows the closed chest and waits for a tap; OpenChest then bursts it, fills in the rewards and
 * runs a timed sequence that ends in OfferClaim. The layout first places the rewards as usual,
 * GatherItemsInChest records those places in _landingPlaces and hides the items in the chest, and
 * GetPopOutTween sends them back.
 */
#include "meta/rewards/ChestClaimPopup.h"

#include "core/commands/Commands.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/LayoutGroup.h"
#include "engine/tween/Tweens.h"
#include "meta/rewards/RewardClaimPopupItem.h"
#include "meta/rewards/RewardItemList.h"
#include "meta/rewards/RewardPictures.h"
#include "meta/rewards/RewardTexts.h"

namespace zembrolt {
namespace {

// Frames to wait on each side of gathering the items, so that the layout can place new items
// before their positions are read.
constexpr int SettlingFrames = 2;
constexpr float PopOutSeconds = 0.5f;
constexpr float BurstSeconds = 0.6f;

} // namespace

ZEMBROLT_COMPONENT(ChestClaimPopup);

void ChestClaimPopup::Load(const JsonValue& properties)
{
    RewardsClaimBasePopup::Load(properties);
    properties.AllowOnly({"raysTurnSeconds", "openChests", "swell"});
    _openChests.Elements = properties.Get<std::vector<RewardElementVisualData>>("openChests");
    // Checks each chest type at load time, so a missing open picture fails here and not when a
    // player taps that chest in Burst.
    for (const RewardElementType chestType : RewardTypeUtil::ChestTypes) {
        if (!_openChests.GetView(chestType))
            properties["openChests"].Fail(fmt::format("a picture for {}", chestType));
    }
    _swell = properties.Get<Vec2>("swell");
    _chestImage = Require<Image>("chestImage");
    _chestOpenButton = Require<Button>("chestOpenButton");
    _chestNameText = Require<Text>("chestNameText");
    _flash = Require<CanvasGroup>("flash");
}

// Sets each part that the opening changes back to its closed state: picture, scale, flash, tap
// text and both buttons. The claim button stays hidden until OfferClaim, so nothing can be
// collected before the rewards are out.
void ChestClaimPopup::StartUp()
{
    RewardsClaimBasePopup::StartUp();
    _chestType = GetPopupData<ChestClaimPopupData>()->ChestType;
    _chestImage->SetSprite(RewardPictures::Get().Elements.GetView(_chestType));
    _chestImage->GetNode().SetScale(1);
    _flash->SetAlpha(0);
    _chestNameText->SetTerm(ElementNameTerm(_chestType));
    _tapText->SetTerm(TapToOpenTerm);
    _tapText->SetActive(true);
    _claimButton->SetActive(false);
    _chestOpenButton->SetActive(true);
    _chestOpenButton->SetOnClick(*this, [this] { OpenChest(); });
}

// Items start at scale 0, which keeps them unseen until they pop out. The layout flag is cleared
// because GatherItemsInChest sets it, and a reused item that was still ignored would get no place
// from the layout.
RewardClaimPopupItem& ChestClaimPopup::GetPooledRewardItem()
{
    RewardClaimPopupItem& item = RewardsClaimBasePopup::GetPooledRewardItem();
    item.GetNode().SetScale(0);
    item.GetNode().Require<LayoutElement>()->SetIgnored(false);
    return item;
}

void ChestClaimPopup::OpenChest()
{
    // Switched off first, so that a second tap can't start the opening again.
    _chestOpenButton->SetActive(false);
    _tapText->SetActive(false);
    Burst();
    SetRewards();
    // Defer builds the tween only when its step is reached. Built right here, it would read
    // _landingPlaces before GatherItemsInChest had filled it for this chest.
    KeepWhileOpen(Run(Sequence(
        Delay(0, SettlingFrames), Do(*this, [this] { GatherItemsInChest(); }), Delay(0, SettlingFrames),
        Defer(*this, [this] { return Animate(GetPopOutTween(), "OpenChest"); }), Do(*this, [this] { OfferClaim(); }))));
}

void ChestClaimPopup::Burst()
{
    Node& chest = _chestImage->GetNode();
    _chestImage->SetSprite(_openChests.GetView(_chestType));
    // The chest jumps to the swell scale and springs back to 1, while the flash grows from 0 to 1
    // and fades out. The joined tweens share one duration, so all end together after 0.6 seconds.
    chest.SetScale(_swell);
    _flash->SetAlpha(1);
    _flash->GetNode().SetScale(0);
    KeepWhileOpen(Tween::Sequence()
                      .Append(TweenScale(chest, 1, BurstSeconds).SetEase(Ease::OutBack))
                      .Join(TweenScale(_flash->GetNode(), 1, BurstSeconds).SetEase(Ease::OutCubic))
                      .Join(TweenAlpha(*_flash, 0, BurstSeconds).SetEase(Ease::InSine))
                      .Play());
}

void ChestClaimPopup::GatherItemsInChest()
{
    _landingPlaces.clear();
    for (const RewardClaimPopupItem* const item : _rewardItems->ShownItems()) {
        Node& node = item->GetNode();
        // The position is read before the item moves, and the item leaves the layout before it
        // moves too, or the next layout pass could put it back in its row.
        _landingPlaces.emplace_back(&node, node.LocalPosition());
        node.Require<LayoutElement>()->SetIgnored(true);
        node.SetWorldPosition(_chestImage->GetNode().WorldRect().Center());
    }
}

// Append puts each item after the one before it, and Join lets its move run along with its growth.
// Three items therefore take 3 * 0.5 = 1.5 seconds.
Tween ChestClaimPopup::GetPopOutTween() const
{
    const Tween sequence = Tween::Sequence().SetId("OpenChest");
    for (const auto& [node, place] : _landingPlaces) {
        sequence.Append(TweenScale(*node, 1, PopOutSeconds).SetEase(Ease::OutBack))
            .Join(TweenLocalMove(*node, place, PopOutSeconds).SetEase(Ease::OutCubic));
    }
    return sequence;
}

void ChestClaimPopup::OfferClaim()
{
    _tapText->SetTerm(TapToCollectTerm);
    _tapText->SetActive(true);
    _claimButton->SetActive(true);
}

} // namespace zembrolt
