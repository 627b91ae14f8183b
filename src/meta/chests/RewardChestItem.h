#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/rewards/RewardTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class CommonButton;
class IRewardResourcesDataManager;
class IRewardsClaimManager;
class ISoundManager;
class Image;
class RewardInfoPanel;
class Text;
struct ShopServerDataContainer;

/// A chest in the chests popup: either a slot of the inventory, which a tap chooses, or the chosen chest, which
/// answers a tap with what it may hold.
class RewardChestItem final : public Component {
public:
    struct Services {
        ISoundManager& SoundManager;
        const IRewardsClaimManager& RewardsClaimManager;
        const IRewardResourcesDataManager& RewardResourcesDataManager;
        const zembrolt::ShopServerDataContainer& ShopServerDataContainer;
        std::function<Sprite(RewardElementType)> GetElementView;
    };
    /// Told the slot's type and whether the player has any such chest.
    using Choice = std::function<void(RewardElementType, bool)>;

    /// `countValue` must last until Dispose.
    void Init(const Services& services, RewardElementType chestType, IUpdatingValue<int>& countValue,
              Choice innerAction, bool isChosenChest);
    void Dispose();

    RewardElementType ChestType() const { return _chestType; }
    void UpdateChest(RewardElementType chestType, bool isActive);
    /// No slot can be chosen while a chest is unlocking or waits to be opened.
    void SetState();
    void OnInfoPressed();

    void Load(const JsonValue& properties) override;

private:
    void SetChestType(RewardElementType chestType);
    void SetCount();
    void OnTap();

    Text* _nameText = nullptr;
    Text* _countText = nullptr;
    CommonButton* _innerButton = nullptr;
    Image* _image = nullptr;
    RewardInfoPanel* _rewardInfoPanel = nullptr;

    /// Empty until Init and after Dispose.
    std::optional<Services> _services;
    RewardElementType _chestType = RewardElementType::None;
    IUpdatingValue<int>* _count = nullptr;
    Choice _innerAction;
    bool _isChosenChest = false;
    Tie _countListener;
};

} // namespace zembrolt
