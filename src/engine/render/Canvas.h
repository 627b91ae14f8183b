#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Visual.h"

namespace zembrolt {

/// Makes its node a canvas root, which covers the screen and is measured in canvas units. Canvases draw over the
/// world by their "order", wherever they hang in the tree; of two with the same order the newer is on top. A disabled
/// canvas draws nothing.
class Canvas : public Visual {
public:
    /// The active and enabled canvases, lowest first.
    static std::vector<Canvas*> InOrder();
    /// From a node's own space to canvas points. A node in the world is seen through `camera`, or the main one.
    static Affine NodeToCanvas(const Node& node, const Camera* camera = nullptr);

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }

    void Load(const JsonValue& properties) override;
    void Awake() override;
    void Modify(DrawState& state) const override;

private:
    DrawOrder Place() const { return {true, _order, static_cast<float>(_serial)}; }

    int _order = 0;
    int _serial = 0;
    Handle<Camera> _worldCamera;
};

} // namespace zembrolt
