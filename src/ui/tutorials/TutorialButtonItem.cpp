/*
 * Recomputes the node's whole placement from the target on each late update, so it follows
 * whatever moves the target; once the target is gone, it stays where it last was.
 */
#include "ui/tutorials/TutorialButtonItem.h"

#include "engine/render/Canvas.h"

namespace zembrolt {

void TutorialButtonItem::Init(Camera* camera, Node& target, std::optional<Vec2> size)
{
    _currentCamera = camera;
    _target = target;
    _size = size;
    LateUpdate();
}

void TutorialButtonItem::LateUpdate()
{
    if (!_target)
        return;
    Node& node = GetNode();
    const Affine toParent =
        node.Parent()->LocalToWorld().Inverse() * Canvas::NodeToCanvas(*_target, _currentCamera.Get());
    // Lengths lose the sign of a mirrored axis, so the determinant restores it: X (-1, 0) with Y
    // (0, 1) becomes a turn of 180 degrees and a scale of (1, -1).
    const float mirror = toParent.Determinant() < 0 ? -1 : 1;
    node.SetPlacement({.Pivot = _target->Pivot(),
                       .SizeDelta = _size.value_or(_target->Size()),
                       .Scale = {glm::length(toParent.X), glm::length(toParent.Y) * mirror},
                       .Rotation = std::atan2(toParent.X.y, toParent.X.x) / Radians(1)});
    node.SetLocalPosition(toParent.Origin);
}

} // namespace zembrolt
