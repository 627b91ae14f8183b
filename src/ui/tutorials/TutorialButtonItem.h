#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace zembrolt {

/// Keeps a lifted copy exactly over the real button, whatever anchors, scales and turns lead to that button.
class TutorialButtonItem final : public Component {
public:
    /// A target in the world is seen through the camera. The copy has the target's size unless one is given.
    void Init(Camera* camera, Node& target, std::optional<Vec2> size = {});

    void LateUpdate() override;

private:
    Handle<Camera> _currentCamera;
    Handle<Node> _target;
    std::optional<Vec2> _size;
};

} // namespace zembrolt
