#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace zembrolt {

/// What a graphic draws with. Positions are in its node's own space, and every colour is multiplied by the tint and
/// alpha that the node inherits, but not by the graphic's own colour. What is out of sight is dropped.
class DrawContext {
public:
    DrawContext(DrawList& list, const DrawState& state);

    const Affine& ToPixels() const { return _state.ToPixels; }
    const Rect& LocalRect() const { return _state.LocalRect; }
    Color Tint() const { return _state.Tint; }

    /// A sprite of its natural size about the origin of `placement`, which may turn, scale and mirror it.
    void AddSprite(Sprite sprite, const Affine& placement, Color color = {});
    /// A sprite stretched over a rectangle, or a plain rectangle without one. Only `part` of it is drawn, which runs
    /// from (0, 0) at the bottom left to (1, 1).
    void AddSprite(Sprite sprite, const Rect& rect, Color color = {}, const Rect& part = {Vec2(0), Vec2(1)});
    /// A nine-slice. Its borders shrink where the rectangle is too small for them.
    void AddSliced(Sprite sprite, const Rect& rect, Color color = {}, SpriteEffect effect = {});
    /// That share of a stretched sprite which a clock's hand sweeps from twelve.
    void AddSector(Sprite sprite, const Rect& rect, Color color, float amount);

    // For graphics that choose their own rasters.

    /// Pixels to a unit at which to rasterise. It moves in steps while the node is being scaled.
    float RasterScale() const { return _rasterScale; }
    /// Whether the node is upright and drawn at exactly RasterScale, so that a raster can lie on the pixel grid.
    bool IsOnGrid() const { return _isOnGrid; }
    /// The upright rectangle nearest to `rect` whose edges lie between pixels; `rect` itself off the grid.
    Rect Snap(const Rect& rect) const;
    /// `uv` runs from (0, 0) at the picture's bottom left.
    void AddRaster(const Raster& raster, const Rect& rect, const Rect& uv, Color color);

private:
    Raster RasterOf(Sprite sprite, Vec2 size, SpriteEffect effect = {}) const;
    Rect SnapKeepingSize(const Rect& rect) const;
    void AddQuad(const Raster& raster, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);

    DrawList& _list;
    const DrawState& _state;
    float _rasterScale = 1;
    bool _isOnGrid = false;
};

} // namespace zembrolt
