/*
 * Flies a reusable item from one place to another and hands it back through the action given to
 * Init. Play lets it grow and jump to a random point nearby, then sends it to the target. The end
 * of the flight disposes of the item and switches it off, so Init must come before each Play.
 */
#include "ui/collectables/CollectableAnimationItem.h"

#include "core/commands/Commands.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(CollectableAnimationUiItem);

void CollectableAnimationBaseItem::Init(ReturnAction returnUnit)
{
    _returnUnit = std::move(returnUnit);
    SetActive(true);
}

CommandPtr CollectableAnimationBaseItem::Play(Vec2 startingPosition, Vec2 targetPosition, int index, Action callback,
                                              float duration, float scaleIndex)
{
    Node& node = GetNode();
    node.SetWorldPosition(startingPosition);
    node.SetScale(0);

    const auto order = static_cast<float>(index);
    // Later items jump longer and leave later. With a duration of 1, index 5 jumps for 0.4
    // seconds, leaves at 0.525 and lands at 0.875. The minimum keeps a high index from leaving
    // after the duration.
    const float jumpSeconds = (0.2f * order + duration) * 0.2f;
    const float flyInTime = std::min((0.15f * order + duration) * 0.3f, duration);
    const Tween flight =
        Tween::Sequence()
            .Insert(0, TweenMove(node, GetStartJumpingPosition(startingPosition, index), jumpSeconds))
            .Insert(0, TweenScale(node, scaleIndex, 0.2f * duration))
            .Insert(flyInTime, TweenMove(node, targetPosition, 0.35f * duration).SetEase(Ease::InOutSine))
            // Also when it is stopped on its way, so that what it carries still lands.
            .OnKill(Guard([this, callback = std::move(callback)] {
                if (callback)
                    callback();
                Dispose();
            }));
    return Animate(flight, "Play");
}

Vec2 CollectableAnimationBaseItem::GetStartJumpingPosition(Vec2 startingPosition, int index) const
{
    const float reach = StartingJumpDiff();
    const float x = Random::Range(-0.5f * reach, 0.5f * reach);
    const float y = Random::Range(-0.6f * reach, 0.6f * reach);
    // Higher indices scatter wider: index 4 doubles the offset, up to 1 sideways and 1.2
    // vertically for a reach of 1.
    const float spread = 0.25f * static_cast<float>(index) + 1;
    return startingPosition + spread * (index % 2 == 0 ? Vec2(x, -y) : Vec2(-x, y));
}

void CollectableAnimationBaseItem::Dispose()
{
    // The return comes last, since its receiver may put the item to use again at once.
    GetNode().SetRotation(0);
    SetActive(false);
    if (_returnUnit)
        _returnUnit(*this);
}

void CollectableAnimationUiItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _elementImage = Require<Image>("elementImage");
}

void CollectableAnimationUiItem::SetSprite(Sprite sprite)
{
    _elementImage->SetSprite(sprite);
}

} // namespace zembrolt
