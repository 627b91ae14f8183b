/*
 * Ranks canvases above each other and turns node positions into canvas points. Awake registers a
 * canvas and gives it a rising serial number, which settles equal orders in Place. InOrder sorts
 * by that place and Modify stamps it on the draw state, so that both agree.
 */
#include "engine/render/Canvas.h"

#include "engine/base/Process.h"
#include "engine/base/Records.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace zembrolt {
namespace {

struct CanvasList {
    std::vector<Handle<Canvas>> All;
    int LastSerial = 0;
};

} // namespace

ZEMBROLT_COMPONENT(Canvas);

std::vector<Canvas*> Canvas::InOrder()
{
    std::vector<Canvas*> canvases;
    for (const Handle<Canvas>& canvas : Process::Local<CanvasList>().All) {
        if (canvas && canvas->IsActiveAndEnabled())
            canvases.push_back(canvas.Get());
    }
    std::ranges::sort(canvases, std::less(), &Canvas::Place);
    return canvases;
}

Affine Canvas::NodeToCanvas(const Node& node, const Camera* camera)
{
    // The climb starts at the node itself, so a canvas root counts as lying in its own canvas.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->IsCanvasRoot())
            return node.LocalToWorld();
    }
    if (!camera)
        camera = Camera::Main();
    return camera ? camera->WorldToCanvas() * node.LocalToWorld() : node.LocalToWorld();
}

void Canvas::Load(const JsonValue& properties)
{
    properties.AllowOnly({"order"});
    properties.Read("order", _order);
    GetNode().MakeCanvasRoot();
}

void Canvas::Awake()
{
    GetNode().MakeCanvasRoot();
    auto& canvases = Process::Local<CanvasList>();
    // Handles of canvases that are gone are dropped here, so that they do not pile up.
    std::erase_if(canvases.All, [](const Handle<Canvas>& canvas) { return !canvas; });
    canvases.All.emplace_back(this);
    _serial = ++canvases.LastSerial;
}

void Canvas::Modify(DrawState& state) const
{
    state.Order = Place();
}

} // namespace zembrolt
