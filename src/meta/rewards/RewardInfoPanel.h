#pragma once

#include "meta/rewards/IRewardsClaimManager.h"
#include "ui/popups/PopupInfoPanel.h"

namespace zembrolt {

class RewardItemList;
class Text;
struct ShopServerDataContainer;

/// A speech bubble that lists what a chest may hold, or says what an element is. Use the layout
/// Rewards/RewardInfoPanel, whose node "rewardInfoPanel" covers its parent unless placed otherwise. The bubble points
/// at that rectangle from above, or from below where there is no room. It is drawn over everything around it, outside
/// any mask, and stays on the screen.
///
///     "screenMargin"   how near it may come to the edges of the screen
///     "gap"            from the tip of its tail to the bubble
class RewardInfoPanel final : public PopupInfoPanel {
public:
    // All three are ignored while it is showing or hiding.

    void ShowChestRewardsPanel(const RewardList& rewardsData);
    void ShowRewardsPanel(RewardElementType rewardElementType);
    /// The contents of a chest, and the description of any other element. None is an ArgumentOutOfRange.
    void ShowElement(RewardElementType elementType, const IRewardsClaimManager& rewardsClaimManager,
                     const ShopServerDataContainer& shopServerDataContainer);

    void Load(const JsonValue& properties) override;
    void LateUpdate() override;

private:
    void DisableItems() override;
    bool IsMoving() const { return IsShowingInProcess() || IsHidingInProcess(); }
    void Open();
    void PlaceBubble();

    Node* _tip = nullptr;
    Node* _tail = nullptr;
    Node* _bubble = nullptr;
    RewardItemList* _items = nullptr;
    Text* _infoText = nullptr;
    Vec2 _screenMargin{0};
    float _gap = 0;
};

} // namespace zembrolt
