#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/Visual.h"

namespace zembrolt {

/// The base of all that draws. Properties: "color", and "raycast" to make its rectangle catch taps.
class Graphic : public Visual {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    /// Not called while its alpha is 0. Pass GetColor() on with whatever is added.
    virtual void Draw(DrawContext& context) = 0;

    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;

private:
    Color _color;
    bool _isRaycastTarget = false;
};

} // namespace zembrolt
