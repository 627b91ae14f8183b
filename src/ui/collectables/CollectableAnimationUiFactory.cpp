#include "ui/collectables/CollectableAnimationUiFactory.h"

#include "core/commands/Commands.h"
#include "core/rewards/IBoosterCardPictures.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "core/utils/FindRow.h"
#include "core/utils/PendingGrant.h"
#include "engine/base/Log.h"

namespace zembrolt {
namespace {

constexpr float CurrencyIconScale = 0.6f;
constexpr float ElementIconScale = 1.5f;
constexpr float PulseMultiplier = 1.5f;

/// Keeps a quit waiting from now until the action has run.
Action AsGrant(Action action)
{
    if (!action)
        return {};
    // Shared, since tweens and commands copy their callbacks.
    return [action = std::move(action), grant = std::make_shared<PendingGrant>(PendingGrant::Begin())] {
        grant->Release();
        action();
    };
}

} // namespace

ZEMBROLT_COMPONENT(CollectableAnimationUiFactory);

CollectableAnimationBaseItem& CollectableItemAnimationBaseFactory::GetUnit(Vec2 position)
{
    CollectableAnimationBaseItem& unit = Get();
    unit.Init(Guard([this](CollectableAnimationBaseItem& landed) { ReturnUnit(landed); }));
    unit.GetNode().SetWorldPosition(position);
    return unit;
}

void CollectableAnimationUiFactory::Load(const JsonValue& properties)
{
    properties.AllowOnly({"template", "startSize", "items"});
    ObjectPool::Load(properties);
    _collectableItemsData = properties.Get<std::vector<CollectableAnimationItemData>>("items");
}

void CollectableAnimationUiFactory::SetData(const RewardElementsVisualDataContainer& elementsVisualDataContainer,
                                            const IBoosterCardPictures& boosterAssetsDataContainer,
                                            TargetSource getTargetTransform, PulseSource getScalingAnimationCommand)
{
    _elementsVisualDataContainer = &elementsVisualDataContainer;
    _boosterAssetsDataContainer = &boosterAssetsDataContainer;
    _getTargetTransform = std::move(getTargetTransform);
    _getScalingAnimationCommand = std::move(getScalingAnimationCommand);
}

CommandPtr CollectableAnimationUiFactory::GetAnimationCommand(CollectableItemType itemType, int currencyAmount,
                                                              Vec2 startingPosition, Action firstReachAction,
                                                              Action callBack, float duration)
{
    const auto* const icon = FindRow(_collectableItemsData, &CollectableAnimationItemData::ItemType, itemType);
    if (!icon) {
        return Do(Unowned, [itemType] {
            Log::Warning("{}: animation data for {} doesn't exist", "CollectableAnimationUiFactory", itemType);
        });
    }

    const Flight flight{startingPosition, duration, CurrencyIconScale};
    std::vector<CommandPtr> icons{GetIconCommand(*icon, flight, 1, AsGrant(std::move(firstReachAction)))};
    for (int index = 2; index <= CollectableItemUtil::GetCollectableParticlesCount(currencyAmount); ++index)
        icons.push_back(GetIconCommand(*icon, flight, index));
    return Sequence(Parallel(std::move(icons)), Do(AsGrant(std::move(callBack))));
}

CommandPtr CollectableAnimationUiFactory::GetElementCollectingCommand(const RewardBaseData& rewardBaseData,
                                                                      Vec2 startingPosition, Action callBack,
                                                                      float duration)
{
    const Flight flight{startingPosition, duration, ElementIconScale};
    std::vector<CommandPtr> icons;
    for (const CollectableAnimationItemData& icon : GetIcons(rewardBaseData))
        icons.push_back(GetIconCommand(icon, flight, static_cast<int>(icons.size())));
    return Sequence(Parallel(std::move(icons)), Do(AsGrant(std::move(callBack))));
}

std::vector<CollectableAnimationItemData> CollectableAnimationUiFactory::GetIcons(const RewardBaseData& reward) const
{
    std::vector<CollectableAnimationItemData> icons;
    if (const auto* const elements = std::get_if<RewardElementData>(&reward)) {
        for (const ElementItemCountingServerData& element : elements->RewardElements) {
            const CollectableItemType kind = CollectableItemUtil::GetCollectableItemType(element.ElementType);
            if (kind != CollectableItemType::None)
                icons.push_back({kind, _elementsVisualDataContainer->GetView(element.ElementType)});
        }
    } else if (const auto* const cards = std::get_if<RewardCardData>(&reward)) {
        for (const BoosterCardCountingData& card : cards->RewardBoosterCards) {
            icons.push_back({CollectableItemUtil::GetCollectableItemType(card.CardType),
                             _boosterAssetsDataContainer->GetCardSprite(card.CardName, card.CardType)});
        }
    }
    return icons;
}

CommandPtr CollectableAnimationUiFactory::GetIconCommand(const CollectableAnimationItemData& icon, const Flight& flight,
                                                         int index, Action onLanding)
{
    auto& unit = *GetUnit(flight.Start).GetNode().Require<CollectableAnimationUiItem>();
    unit.SetSprite(icon.UnitView);
    const auto land = Guard([this, kind = icon.ItemType, onLanding = std::move(onLanding)] {
        if (onLanding)
            onLanding();
        Run(*this, _getScalingAnimationCommand(kind, PulseMultiplier));
    });
    return unit.Play(flight.Start, _getTargetTransform(icon.ItemType).Position, index, land, flight.Duration,
                     flight.IconScale);
}

} // namespace zembrolt
