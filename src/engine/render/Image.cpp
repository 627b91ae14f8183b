/*
 * Draws a sprite, or a plain rectangle, whole, as a nine-slice or partly filled. Load settles type
 * and amount; Draw lets Fit shrink the rectangle first, then picks the drawing call by the type
 * and by whether the sprite has borders. A copy takes over sprite and amount besides the graphic's
 * own state, while type, fill and aspect stay as its own Load left them.
 */
#include "engine/render/Image.h"

#include "engine/base/Properties.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace zembrolt {

ZEMBROLT_COMPONENT(Image);

void Image::SetNativeSize()
{
    if (_sprite)
        GetNode().SetSize(_sprite.Size());
}

void Image::SetFillAmount(float amount)
{
    _amount = Saturate(amount);
}

void Image::Load(const JsonValue& properties)
{
    properties.AllowOnly({"sprite", "color", "raycast", "type", "fill", "amount", "preserveAspect"});
    Graphic::Load(properties);
    properties.Read("sprite", _sprite);
    properties.Read("preserveAspect", _preservesAspect);
    // Comes before "type" is read, so that an authored type still wins over the one implied here.
    if (properties.Has("fill"))
        _type = ImageType::Filled;
    ReadChoice(properties, "type", _type,
               {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    ReadChoice(
        properties, "fill", _fill,
        {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial}});
    if (const auto amount = properties.Find("amount"))
        SetFillAmount(amount->As<float>());
}

void Image::CopyStateFrom(const Component& original)
{
    Graphic::CopyStateFrom(original);
    const auto& image = static_cast<const Image&>(original);
    _sprite = image._sprite;
    _amount = image._amount;
}

void Image::Draw(DrawContext& context)
{
    const Rect rect = Fit(context.LocalRect());
    if (_type == ImageType::Filled)
        DrawFilled(context, rect);
    else if (_type == ImageType::Sliced && _sprite.HasBorders())
        context.AddSliced(_sprite, rect, GetColor());
    else
        context.AddSprite(_sprite, rect, GetColor());
}

Rect Image::Fit(const Rect& rect) const
{
    if (!_preservesAspect || !_sprite)
        return rect;
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle has room (2,
    // 4) and becomes 200 by 100. The pivot shares out the 100 left over, so 0.5 leaves 50 on
    // either side.
    const Vec2 room = rect.Size() / _sprite.Size();
    const Vec2 size = _sprite.Size() * std::min(room.x, room.y);
    const Vec2 corner = rect.Min + (rect.Size() - size) * GetNode().Pivot();
    return {corner, corner + size};
}

void Image::DrawFilled(DrawContext& context, const Rect& rect) const
{
    // At amount 0.25 a horizontal share is (0.25, 1). A sprite with borders gets a rectangle cut
    // to that share, any other the part of its picture from 0 to it.
    const Vec2 share = _fill == FillMethod::Horizontal ? Vec2(_amount, 1) : Vec2(1, _amount);
    if (_fill == FillMethod::Radial)
        context.AddSector(_sprite, rect, GetColor(), _amount);
    else if (_sprite.HasBorders())
        context.AddSliced(_sprite, {rect.Min, rect.Min + rect.Size() * share}, GetColor());
    else
        context.AddSprite(_sprite, rect, GetColor(), {Vec2(0), share});
}

} // namespace zembrolt
