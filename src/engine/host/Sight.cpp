#include "engine/host/Sight.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Mask.h"
#include "engine/scene/Screen.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/EventSystem.h"

namespace zembrolt {
namespace {

/// Across each axis of a button. The outer ones reach a background whose popup covers nearly all of it.
constexpr float TapFractions[] = {0.5f, 0.1f, 0.9f, 0.02f, 0.98f};

Rect CanvasBox(const Node& node)
{
    return BoundsOf(node.LocalRect(), Canvas::NodeToCanvas(node));
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

/// What the screen's edges and the masks leave of the node. It may have no size, as a text without limits has none.
std::optional<Rect> UnclippedBox(const Node& node)
{
    Rect box = Intersection(CanvasBox(node), {Vec2(0), Screen::CanvasSize()});
    for (const Node* above = &node; above && !above->IsCanvasRoot(); above = above->Parent()) {
        if (above->GetEnabled<Mask>())
            box = Intersection(box, CanvasBox(*above));
    }
    return box.Min.x <= box.Max.x && box.Min.y <= box.Max.y ? std::optional(box) : std::nullopt;
}

bool HidesSubtree(const Node& node)
{
    const auto* const group = node.GetEnabled<CanvasGroup>();
    const auto* const canvas = node.Get<Canvas>();
    return (group && group->Alpha() <= 0) || (canvas && !canvas->IsEnabled()) || node.Scale().x * node.Scale().y == 0;
}

} // namespace

std::optional<Vec2> FindTapPixel(const Button& button)
{
    const std::optional<Rect> box = button.CanBePressed() ? UnclippedBox(button.GetNode()) : std::nullopt;
    if (!box)
        return std::nullopt;
    for (const float across : TapFractions) {
        for (const float up : TapFractions) {
            const Vec2 pixel = glm::round(Screen::CanvasToPixel(box->Min + box->Size() * Vec2(across, up)));
            if (EventSystem::ButtonAt(Screen::PixelToCanvas(pixel)) == &button)
                return pixel;
        }
    }
    return std::nullopt;
}

bool IsShowing(const Text& text)
{
    if (!text.IsActiveAndEnabled() || text.Alpha() <= 0 || text.GetText().empty())
        return false;
    for (const Node* node = &text.GetNode(); node; node = node->Parent()) {
        if (HidesSubtree(*node))
            return false;
    }
    return UnclippedBox(text.GetNode()).has_value();
}

} // namespace zembrolt
