/*
 * Builds commands that fly pooled icons from a starting point to their HUD targets and then run
 * the caller's actions. Both public builders create one shared Landing, collect a command per icon
 * from GetIconCommand, run them in parallel and end with LandAll. Units, sprites and target
 * positions are fetched while the command is built; the pulse is asked for only when an icon
 * lands. SetData has to come before that, because targets, pulses and reward sprites are reached
 * through what it stores.
 */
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

} // namespace

ZEMBROLT_COMPONENT(CollectableAnimationUiFactory);

/// What one flight grants, which lands exactly once: the first action with the first icon down, the last with the
/// last icon. An icon that is stopped on its way counts as down, and a flight without icons lands at once. Until then
/// it keeps a quit waiting.
class CollectableAnimationUiFactory::Landing {
public:
    // The grant begins here, when the command is built, so a quit already waits before the command
    // has started. The icon callbacks and the closing step share this object and keep it alive.
    Landing(Action first, Action last, int icons)
        : _first(std::move(first)), _last(std::move(last)), _iconsInFlight(icons), _grant(PendingGrant::Begin())
    {
    }

    /// Before the icon's pulse.
    void LandFirst() { RunOnce(_first); }
    /// After it.
    void CountIcon()
    {
        // With five icons the fifth call brings the count from 1 to 0 and lands everything.
        if (--_iconsInFlight <= 0)
            LandAll();
    }

    // Reached from the last icon and again from the end of the command's sequence. The second time
    // both actions are already empty, so only the release repeats.
    void LandAll()
    {
        // Covers a flight on which no icon has landed, and keeps the first action ahead of the
        // last.
        RunOnce(_first);
        RunOnce(_last);
        // Only after both actions, or a quit could go ahead before what they grant has been
        // applied.
        _grant.Release();
    }

private:
    static void RunOnce(Action& action)
    {
        // The member is emptied before the call, so an action that leads back into this object
        // finds nothing left to run. An empty action is skipped.
        if (const Action once = std::exchange(action, {}))
            once();
    }

    Action _first;
    Action _last;
    int _iconsInFlight;
    PendingGrant _grant;
};

CollectableAnimationBaseItem& CollectableItemAnimationBaseFactory::GetUnit(Vec2 position)
{
    CollectableAnimationBaseItem& unit = Get();
    // Set anew each time a unit is handed out, so a reused unit also knows where to go back to.
    unit.Init(Guard([this](CollectableAnimationBaseItem& landed) { ReturnUnit(landed); }));
    unit.GetNode().SetWorldPosition(position);
    return unit;
}

void CollectableAnimationUiFactory::Load(const JsonValue& properties)
{
    // The check covers the pool's own properties too, so a new one has to be added to this list as
    // well.
    properties.AllowOnly({"template", "startSize", "items"});
    ObjectPool::Load(properties);
    _collectableItemsData = properties.Get<std::vector<CollectableAnimationItemData>>("items");
}

void CollectableAnimationUiFactory::SetData(const RewardElementsVisualDataContainer& elementsVisualDataContainer,
                                            const IBoosterCardPictures& boosterAssetsDataContainer,
                                            TargetSource getTargetTransform, PulseSource getScalingAnimationCommand)
{
    // Only the addresses of the two containers are kept, so both must outlive every call that
    // turns a reward into icons.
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
    // An amount of 30 gives 7 icons. Without a row for the kind the count is 0 and no unit is
    // taken from the pool.
    const int count = icon ? CollectableItemUtil::GetCollectableParticlesCount(currencyAmount) : 0;
    const auto landing = std::make_shared<Landing>(std::move(firstReachAction), std::move(callBack), count);
    if (!icon) {
        // The warning and the actions wait until the command is run; building it only begins the
        // grant.
        return Do(Unowned, [itemType, landing] {
            Log::Warning("{}: animation data for {} doesn't exist", "CollectableAnimationUiFactory", itemType);
            landing->LandAll();
        });
    }

    const Flight flight{startingPosition, duration, CurrencyIconScale};
    std::vector<CommandPtr> icons;
    // Counts from 1, while the icons of a reward count from 0. Play uses the index to spread the
    // jumps, so 7 icons get 1 to 7.
    for (int index = 1; index <= count; ++index)
        icons.push_back(GetIconCommand(*icon, flight, index, landing));
    return Sequence(Parallel(std::move(icons)), Do(Unowned, [landing] { landing->LandAll(); }));
}

CommandPtr CollectableAnimationUiFactory::GetElementCollectingCommand(const RewardBaseData& rewardBaseData,
                                                                      Vec2 startingPosition, Action callBack,
                                                                      float duration)
{
    // The list comes first because Landing needs the final number of icons. Were the two to
    // differ, the last action would run too early or only at the end of the sequence.
    const std::vector<CollectableAnimationItemData> kinds = GetIcons(rewardBaseData);
    const auto landing = std::make_shared<Landing>(Action(), std::move(callBack), static_cast<int>(kinds.size()));
    const Flight flight{startingPosition, duration, ElementIconScale};
    std::vector<CommandPtr> icons;
    // The size is read before the new command is added, so three icons get the indices 0, 1 and 2.
    for (const CollectableAnimationItemData& icon : kinds)
        icons.push_back(GetIconCommand(icon, flight, static_cast<int>(icons.size()), landing));
    // For an empty list this step alone runs the callback, as no icon is there to count down.
    return Sequence(Parallel(std::move(icons)), Do(Unowned, [landing] { landing->LandAll(); }));
}

// Makes one icon per entry, whatever quantity the entry stands for, and repeated entries give
// repeated icons. A reward that holds neither elements nor cards gives an empty list.
std::vector<CollectableAnimationItemData> CollectableAnimationUiFactory::GetIcons(const RewardBaseData& reward) const
{
    std::vector<CollectableAnimationItemData> icons;
    if (const auto* const elements = std::get_if<RewardElementData>(&reward)) {
        for (const ElementItemCountingServerData& element : elements->RewardElements) {
            const CollectableItemType kind = CollectableItemUtil::GetCollectableItemType(element.ElementType);
            // A kind of None has no target on the HUD, so it is dropped before its picture is
            // looked up.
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
                                                         int index, const std::shared_ptr<Landing>& landing)
{
    // The pool deals in the base type, while SetSprite belongs to the canvas item on the same
    // node.
    auto& unit = *GetUnit(flight.Start).GetNode().Require<CollectableAnimationUiItem>();
    unit.SetSprite(icon.UnitView);
    // The kind is copied because `icon` may refer to a list that is gone once the builder returns.
    // The order matters: a single icon runs the first action, then starts the pulse, then runs the
    // last action.
    const auto land = Guard([this, kind = icon.ItemType, landing] {
        landing->LandFirst();
        Run(*this, _getScalingAnimationCommand(kind, PulseMultiplier));
        landing->CountIcon();
    });
    // The target is read once, now, so the icon does not follow one that moves later.
    return unit.Play(flight.Start, _getTargetTransform(icon.ItemType).Position, index, land, flight.Duration,
                     flight.IconScale);
}

} // namespace zembrolt
