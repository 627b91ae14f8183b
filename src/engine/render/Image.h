#pragma once

#include "engine/render/Graphic.h"

namespace zembrolt {

enum class ImageType { Simple, Sliced, Filled };
/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite over its node's rectangle, or a plain rectangle without one. Properties, besides a graphic's:
///
///     "sprite"          the picture's path
///     "type"            simple, sliced (the default, which is simple for a sprite without borders) or filled
///     "fill"            horizontal, vertical or radial; implies filled
///     "amount"          how much of a filled image shows, from 0 to 1
///     "preserveAspect"  fits the sprite into the rectangle instead of stretching it
///
/// A nine-slice that is filled along an axis gets shorter, and so keeps its rounded ends.
class Image : public Graphic {
public:
    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    /// Gives the node the sprite's natural size.
    void SetNativeSize();

    float FillAmount() const { return _amount; }
    /// Kept between 0 and 1; what is not a number counts as 0.
    void SetFillAmount(float amount);

    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;
    void Draw(DrawContext& context) override;

private:
    Rect Fit(const Rect& rect) const;
    void DrawFilled(DrawContext& context, const Rect& rect) const;

    Sprite _sprite;
    ImageType _type = ImageType::Sliced;
    FillMethod _fill = FillMethod::Horizontal;
    float _amount = 1;
    bool _preservesAspect = false;
};

} // namespace zembrolt
