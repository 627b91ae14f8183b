#pragma once

// The usual tweens. Each goes from the value that it finds when its time begins.

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <type_traits>

namespace zembrolt {

/// Any value that Lerp takes, through a getter and a setter.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(Get get, Set set, std::type_identity_t<Value> to, float duration)
{
    const auto from = std::make_shared<Value>();
    return Tween(
        duration, [from, get] { *from = get(); },
        [from, set, to](float way) { set(way == 1 ? to : Lerp(*from, to, way)); });
}

/// In world coordinates.
Tween TweenMove(Node& node, Vec2 to, float duration);
Tween TweenLocalMove(Node& node, Vec2 to, float duration);
Tween TweenAnchoredPosition(Node& node, Vec2 to, float duration);
Tween TweenAnchoredX(Node& node, float to, float duration);
Tween TweenAnchoredY(Node& node, float to, float duration);
Tween TweenAnchorMin(Node& node, Vec2 to, float duration);
Tween TweenAnchorMax(Node& node, Vec2 to, float duration);
Tween TweenSizeDelta(Node& node, Vec2 to, float duration);
Tween TweenScale(Node& node, Vec2 to, float duration);
Tween TweenScale(Node& node, float to, float duration);

/// Turns the node clockwise from upright, evenly and for ever.
Tween TweenSpin(Node& node, float secondsPerTurn);

/// Throws the node to and fro `vibrato` times a second, less far each time, and leaves it where it was. Each throw
/// strays up to `randomness` degrees from straight back.
Tween TweenShake(Node& node, float duration, float strength, int vibrato, float randomness);

/// For a component with Alpha and SetAlpha.
template <class Target>
Tween TweenAlpha(Target& target, float to, float duration)
{
    return TweenValue([&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
                      duration)
        .SetTarget(target.GetNode().Name(), target.Token());
}

/// For a component with GetColor and SetColor.
template <class Target>
Tween TweenColor(Target& target, Color to, float duration)
{
    return TweenValue([&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
                      duration)
        .SetTarget(target.GetNode().Name(), target.Token());
}

/// For a component with FillAmount and SetFillAmount.
template <class Target>
Tween TweenFill(Target& target, float to, float duration)
{
    return TweenValue([&target] { return target.FillAmount(); }, [&target](float fill) { target.SetFillAmount(fill); },
                      to, duration)
        .SetTarget(target.GetNode().Name(), target.Token());
}

} // namespace zembrolt
