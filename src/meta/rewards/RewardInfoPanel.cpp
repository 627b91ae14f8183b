/*
 * Shows a bubble beside its node that tells either what a chest may hold or what another element
 * is for. ShowElement chooses between the two, each of which fills the bubble and ends in Open.
 * PlaceBubble then puts the bubble above or below the node and repeats this in each LateUpdate, so
 * the bubble follows a node that moves.
 */
#include "meta/rewards/RewardInfoPanel.h"

#include "engine/text/Text.h"
#include "engine/toolkit/LayoutGroup.h"
#include "meta/rewards/RewardClaimPopupItem.h"
#include "meta/rewards/RewardItemList.h"
#include "meta/rewards/RewardPictures.h"
#include "meta/rewards/RewardTexts.h"
#include "meta/rewards/ShopServerDataContainer.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(RewardInfoPanel);

void RewardInfoPanel::Load(const JsonValue& properties)
{
    properties.AllowOnly({"screenMargin", "gap"});
    _screenMargin = properties.Get<Vec2>("screenMargin");
    _gap = properties.Get<float>("gap");
    _tip = Require("tip");
    _tail = Require("tail");
    _bubble = Require("bubble");
    _items = Require<RewardItemList>("items");
    _infoText = Require<Text>("infoText");
}

void RewardInfoPanel::ShowChestRewardsPanel(const RewardList& rewardsData)
{
    // A call that comes while the panel is moving is dropped, not queued, and what is shown stays
    // unchanged.
    if (IsMoving())
        return;
    DisableItems();
    // Hides the parent of the text, not just the text, so whatever else sits under that parent
    // goes with it. ShowRewardsPanel turns it back on.
    _infoText->GetNode().Parent()->SetActive(false);
    const RewardPictures& pictures = RewardPictures::Get();
    for (const RewardBaseData& reward : rewardsData) {
        for (std::size_t i = 0; i < RewardClaimPopupItem::CountEntries(reward); ++i)
            _items->ShowNext().Set(i, reward, pictures.Boosters, pictures.Currencies, pictures.Elements, true);
    }
    Open();
}

void RewardInfoPanel::ShowRewardsPanel(RewardElementType rewardElementType)
{
    if (IsMoving())
        return;
    // Clears the items of a chest shown earlier, which would otherwise stand beside the text.
    DisableItems();
    _infoText->SetTerm(ElementInfoTerm(rewardElementType));
    _infoText->GetNode().Parent()->SetActive(true);
    Open();
}

// None is refused with an exception. For a chest whose contents can't be read, GetRewardsData
// gives nothing and the panel isn't opened.
void RewardInfoPanel::ShowElement(RewardElementType elementType, const IRewardsClaimManager& rewardsClaimManager,
                                  const ShopServerDataContainer& shopServerDataContainer)
{
    if (elementType == RewardElementType::None)
        throw ArgumentOutOfRange("elementType", elementType);
    if (!RewardTypeUtil::IsChest(elementType)) {
        ShowRewardsPanel(elementType);
        return;
    }
    const RewardsGroupData& contents = shopServerDataContainer.RequireChest(elementType).RewardElementData;
    if (const std::optional<RewardList> rewards = rewardsClaimManager.GetRewardsData(contents))
        ShowChestRewardsPanel(*rewards);
}

void RewardInfoPanel::Open()
{
    // The new contents change the size of the bubble, and PlaceBubble measures that size, so the
    // layout has to be rebuilt first.
    RebuildLayout(*_bubble);
    Show(0);
    PlaceBubble();
}

void RewardInfoPanel::DisableItems()
{
    _items->HideAll();
}

void RewardInfoPanel::LateUpdate()
{
    PlaceBubble();
}

void RewardInfoPanel::PlaceBubble()
{
    // The bubble is on a canvas of its own, which inherits neither this node's place nor its scale.
    const Node& node = GetNode();
    // Uses the parent's transform, so the node's own scale doesn't shift the points at its top and
    // bottom edges. That scale is given to the tip further down.
    const Affine toCanvas = node.Parent()->LocalToWorld();
    const Vec2 top = toCanvas.Point(node.LocalPosition() + Vec2(node.LocalRect().Center().x, node.LocalRect().Max.y));
    const Vec2 bottom = top - toCanvas.Direction({0, node.Size().y});

    const Vec2 limit = _tip->Parent()->Size() - _screenMargin;
    const Vec2 half = _bubble->Size() / 2.0f;
    // The bubble goes above only if all of it fits. With a limit of 900, a gap of 20 and a bubble
    // 200 high, a top edge at 650 needs 870 and fits; one at 700 needs 920, so the bubble goes
    // below.
    const bool isAbove = top.y + _gap + 2 * half.y <= limit.y;
    const Vec2 tip = isAbove ? top : bottom;
    const float side = isAbove ? 1 : -1;
    // Keeps the bubble within the side margins while the tip stays at the node. With a margin of
    // 50, a half width of 150 and a limit of 1000, a tip at 100 gives a middle of 200. If the
    // bubble is too wide for both sides, the outer max lets the left margin win.
    const float middleX = std::max(_screenMargin.x + half.x, std::min(tip.x, limit.x - half.x));

    _tip->SetWorldPosition(tip);
    _tip->SetScale(node.Scale());
    _tail->SetScale({1, side});
    // The position is relative to the tip, hence the subtraction: a middle of 200 over a tip at
    // 100 gives 100. With a gap of 20 and a half height of 100, the vertical offset is 120 above
    // or -120 below.
    _bubble->SetAnchoredPosition({middleX - tip.x, side * (_gap + half.y)});
}

} // namespace zembrolt
