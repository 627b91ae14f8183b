/*
 * Turns the scene tree into quads in drawing order, anew at each Build. The walker first visits
 * the tree from the root, handing each node's state down to its children and gathering the
 * graphics that show, then sorts these by order and draws them one by one into the list. Gathering
 * must finish before drawing, since a canvas deep in the tree may belong under one visited
 * earlier.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/SoftMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <limits>

namespace zembrolt {
namespace {

/// Finds the graphics that show and how each is to be drawn. It keeps its buffers from frame to frame.
class SceneWalker {
public:
    void DrawInto(DrawList& list)
    {
        _items.clear();
        _screen = ScreenState();
        DrawState world = _screen;
        // Without a camera, world units are taken as canvas units.
        if (const Camera* const camera = Camera::Main())
            world.ToPixels = world.ToPixels * camera->WorldToCanvas();
        Visit(Scene::Root(), world);

        _sequence.clear();
        // The index breaks ties, so graphics of equal order are drawn as the tree was walked,
        // parents before children.
        for (std::size_t i = 0; i < _items.size(); ++i)
            _sequence.emplace_back(_items[i].State.Order, i);
        std::ranges::sort(_sequence, std::less());
        for (const auto& entry : _sequence)
            RunGuarded([&] { Draw(_items[entry.second], list); });
    }

private:
    struct Item {
        Graphic* Source;
        DrawState State;
    };

    static DrawState ScreenState()
    {
        DrawState state{.ToPixels = Screen::CanvasToPixels(),
                        .LocalRect = {Vec2(0), Screen::CanvasSize()},
                        .Clip = {Vec2(0), Vec2(Screen::Width(), Screen::Height())},
                        .Order = {.Depth = std::numeric_limits<float>::lowest()}};
        // The clip needs the canvas as its rectangle; the root then starts from an empty one.
        state.ClipToRect();
        state.LocalRect = {};
        return state;
    }

    static void Draw(const Item& item, DrawList& list)
    {
        DrawState state = item.State;
        if (state.SoftMask)
            state.ClipToRect();
        DrawContext context(list, state);
        if (state.SoftMask)
            state.SoftMask->DrawVeil(item.Source->GetColor(), context);
        else
            item.Source->Draw(context);
    }

    /// Turns the parent's state into the node's. It repeats what Node::LocalToWorld does, without climbing the tree.
    void Enter(const Node& node, DrawState& state) const
    {
        // A soft mask holds for its own node only, so children must not inherit it.
        state.SoftMask = nullptr;
        if (node.IsCanvasRoot()) {
            // Transform, rectangle and clip start again from the screen, while the tint and the
            // rest still come from the parent.
            state.ToPixels = _screen.ToPixels * node.LocalToWorld();
            state.LocalRect = node.LocalRect();
            state.Clip = _screen.Clip;
            return;
        }
        const Placement& placement = node.GetPlacement();
        // This uses the parent's rectangle, so it must come before the rectangle is replaced
        // below.
        state.ToPixels =
            state.ToPixels * Affine::From(placement.PositionIn(state.LocalRect), placement.Rotation, placement.Scale);
        state.LocalRect = placement.RectOf(placement.SizeIn(state.LocalRect.Size()));
    }

    // Such a canvas has its whole subtree left out: being disabled it would not set the order, and
    // its graphics would be drawn with the order of its parent.
    static bool IsDisabledCanvas(const Node& node)
    {
        const Canvas* const canvas = node.IsCanvasRoot() ? node.Get<Canvas>() : nullptr;
        return canvas && !canvas->IsEnabled();
    }

    void Visit(const Node& node, DrawState state)
    {
        if (IsDisabledCanvas(node))
            return;
        Enter(node, state);
        // One buffer serves all levels of the walk, as it is copied into the items before any
        // child is visited.
        _graphics.clear();
        for (const auto& component : node.Components()) {
            auto* const visual = component->IsEnabled() ? dynamic_cast<Visual*>(component.get()) : nullptr;
            if (!visual)
                continue;
            visual->Modify(state);
            if (auto* const graphic = dynamic_cast<Graphic*>(visual); graphic && graphic->Alpha() > 0)
                _graphics.push_back(graphic);
        }
        if (state.Tint.A <= 0)
            return;
        // Queued only after the node's enabled visuals have all changed the state, so a group
        // listed after a graphic still fades it.
        for (Graphic* const graphic : _graphics)
            _items.push_back({graphic, state});
        // Drawing pushes the scene out of the processor's caches. This fetches siblings together, not one by one.
        for (const auto& child : node.Children()) {
            for (const auto& component : child->Components())
                __builtin_prefetch(component.get());
            for (const auto& grandchild : child->Children())
                __builtin_prefetch(&grandchild->Children());
        }
        for (const auto& child : node.Children()) {
            if (child->IsActiveSelf())
                Visit(*child, state);
        }
    }

    DrawState _screen;
    std::vector<Graphic*> _graphics;
    std::vector<Item> _items;
    std::vector<std::pair<DrawOrder, std::size_t>> _sequence;
};

} // namespace

void DrawList::Build()
{
    Width = Screen::Width();
    Height = Screen::Height();
    Quads.clear();
    Process::Local<SceneWalker>().DrawInto(*this);
}

} // namespace zembrolt
