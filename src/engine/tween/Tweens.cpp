/*
 * Makes tweens for a node's properties by pairing a getter with a setter and passing both to
 * TweenValue. Spin and shake build a Tween directly, as they follow a path of their own instead of
 * going to a given value. The closures hold the node by reference, so each tween is also given the
 * node's token, which the tween checks before it calls them.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace zembrolt {
namespace {

Tween TweenProperty(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 to, float duration)
{
    return TweenValue([&node, get] { return (node.*get)(); }, [&node, set](Vec2 value) { (node.*set)(value); }, to,
                      duration)
        .SetTarget(node.Name(), node.Token());
}

Tween TweenAnchoredAxis(Node& node, int axis, float to, float duration)
{
    // Reads the position afresh at each step and replaces one axis, so that another tween can move
    // the other axis at the same time.
    const auto set = [&node, axis](float value) {
        Vec2 position = node.AnchoredPosition();
        position[axis] = value;
        node.SetAnchoredPosition(position);
    };
    return TweenValue([&node, axis] { return node.AnchoredPosition()[axis]; }, set, to, duration)
        .SetTarget(node.Name(), node.Token());
}

} // namespace

Tween TweenMove(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween TweenLocalMove(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredX(Node& node, float to, float duration)
{
    return TweenAnchoredAxis(node, 0, to, duration);
}

Tween TweenAnchoredY(Node& node, float to, float duration)
{
    return TweenAnchoredAxis(node, 1, to, duration);
}

Tween TweenAnchorMin(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::AnchorMin, &Node::SetAnchorMin, to, duration);
}

Tween TweenAnchorMax(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::AnchorMax, &Node::SetAnchorMax, to, duration);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, duration);
}

Tween TweenScale(Node& node, Vec2 to, float duration)
{
    return TweenProperty(node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween TweenScale(Node& node, float to, float duration)
{
    return TweenScale(node, Vec2(to), duration);
}

Tween TweenSpin(Node& node, float secondsPerTurn)
{
    // A full turn looks the same as none, so the loop has no visible seam. With 2 s per turn, 0.5
    // s gives a share of 0.25 and a rotation of -90.
    const auto turn = [&node](float way) { node.SetRotation(-360 * way); };
    return Tween(
               secondsPerTurn, [] {}, turn)
        .SetTarget(node.Name(), node.Token())
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

Tween TweenShake(Node& node, float duration, float strength, int vibrato, float randomness)
{
    // At least two, so that there is a point away from home between the first and the last.
    const int throws = std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 2);
    // Shared by both closures: `begin` fills it, `apply` reads it.
    const auto points = std::make_shared<std::vector<Vec2>>();

    // Lays out throws + 1 points, home at both ends. With 10 throws a second for 0.5 s there are 5
    // stretches and 4 points away from home, at 5/5, 4/5, 3/5 and 2/5 of the strength.
    const auto begin = [&node, points, throws, strength, randomness] {
        const Vec2 home = node.AnchoredPosition();
        points->push_back(home);
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < throws - 1; ++i) {
            angle += 180 + Random::Range(-randomness, randomness);
            const float reach = strength * static_cast<float>(throws - i) / static_cast<float>(throws);
            points->push_back(home + Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * reach);
        }
        points->push_back(home);
    };
    const auto apply = [&node, points, throws](float way) {
        // The clamp keeps the index inside the points if a back curve is set as the ease.
        const float place = std::clamp(way, 0.0f, 1.0f) * static_cast<float>(throws);
        const int index = static_cast<int>(place);
        // At the very end `index` equals `throws` and has no next point, so home is blended with
        // itself.
        const Vec2 next = (*points)[std::min(index + 1, throws)];
        node.SetAnchoredPosition(Lerp((*points)[index], next, place - static_cast<float>(index)));
    };
    return Tween(duration, begin, apply).SetEase(Ease::Linear).SetTarget(node.Name(), node.Token());
}

} // namespace zembrolt
