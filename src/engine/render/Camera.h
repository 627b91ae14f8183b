#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zembrolt {

/// An orthographic view of the world, centred on its node and filling the canvas. Properties: "size", half the
/// view's height in world units, or "width", which keeps the view that wide on any screen until a size is set.
class Camera : public Component {
public:
    /// The newest active camera, through which the world is drawn; null if there is none.
    static Camera* Main();

    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    Affine WorldToCanvas() const;
    Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvas().Point(point); }
    Vec2 CanvasToWorld(Vec2 point) const { return WorldToCanvas().Inverse().Point(point); }

    void Load(const JsonValue& properties) override;
    void Awake() override;

private:
    float _size = 5;
    std::optional<float> _width;
};

} // namespace zembrolt
