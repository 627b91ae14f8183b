#pragma once

#include "core/rewards/RewardData.h"
#include "core/utils/ObjectPool.h"
#include "ui/collectables/CollectableAnimationItem.h"
#include "ui/collectables/CollectableItemUtil.h"

namespace zembrolt {

class IBoosterCardPictures;
struct RewardElementsVisualDataContainer;

struct CollectableAnimationItemData {
    CollectableItemType ItemType = CollectableItemType::None;
    Sprite UnitView;
};
BOOST_DESCRIBE_STRUCT(CollectableAnimationItemData, (), (ItemType, UnitView))

/// Where the icons of one kind land.
struct CollectableTarget {
    Node* Transform = nullptr;
    /// On the canvas.
    Vec2 Position{0};
};

/// A pool of icons that give themselves back.
class CollectableItemAnimationBaseFactory : public ObjectPool<CollectableAnimationBaseItem> {
public:
    void Awake() override { Init(); }

    CollectableAnimationBaseItem& GetUnit(Vec2 position);
    void ReturnUnit(CollectableAnimationBaseItem& unit) { ReturnObject(unit); }
};

/// Flies icons of what the player has collected to their places on the HUD, which pulse as they land. Its layout is
/// Ui/Collectables; besides a pool's properties it reads "items", the icon of each currency.
///
/// A flight outlasts the popup that it starts from, so run it for as long as the factory lasts:
///
///     Run(factory, factory.GetAnimationCommand(CollectableItemType::Coin, 30, start, pay, {}, 1.5f));
///
/// A flight holds a PendingGrant from the moment that it is built until its actions have run. They run once, and even
/// when nothing can fly: without an icon for the kind they run at once, and an icon stopped on its way, as a change
/// of location stops every tween, lands where it is.
class CollectableAnimationUiFactory final : public CollectableItemAnimationBaseFactory {
public:
    using TargetSource = std::function<CollectableTarget(CollectableItemType)>;
    using PulseSource = std::function<CommandPtr(CollectableItemType, float multiplier)>;

    /// How long the game's flights take.
    static constexpr float DefaultDuration = 1.5f;

    void Load(const JsonValue& properties) override;
    /// Before the first flight.
    void SetData(const RewardElementsVisualDataContainer& elementsVisualDataContainer,
                 const IBoosterCardPictures& boosterAssetsDataContainer, TargetSource getTargetTransform,
                 PulseSource getScalingAnimationCommand);

    /// A handful of a currency. The amount only decides how many icons fly, so Currency::ToClampedInt will do.
    /// `firstReachAction` runs when the first has landed and `callBack` when the last has; either may be empty.
    [[nodiscard]] CommandPtr GetAnimationCommand(CollectableItemType itemType, int currencyAmount,
                                                 Vec2 startingPosition, Action firstReachAction, Action callBack = {},
                                                 float duration = DefaultDuration);
    /// One icon for each element or card of the reward, and none for a currency. `callBack` runs when all have landed.
    [[nodiscard]] CommandPtr GetElementCollectingCommand(const RewardBaseData& rewardBaseData, Vec2 startingPosition,
                                                         Action callBack, float duration = DefaultDuration);

private:
    class Landing;
    struct Flight {
        Vec2 Start;
        float Duration;
        float IconScale;
    };

    std::vector<CollectableAnimationItemData> GetIcons(const RewardBaseData& reward) const;
    CommandPtr GetIconCommand(const CollectableAnimationItemData& icon, const Flight& flight, int index,
                              const std::shared_ptr<Landing>& landing);

    std::vector<CollectableAnimationItemData> _collectableItemsData;
    TargetSource _getTargetTransform;
    PulseSource _getScalingAnimationCommand;
    const RewardElementsVisualDataContainer* _elementsVisualDataContainer = nullptr;
    const IBoosterCardPictures* _boosterAssetsDataContainer = nullptr;
};

} // namespace zembrolt
