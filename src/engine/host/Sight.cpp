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
    const Affine toCanvas = Canvas::NodeToCanvas(node);
    const Rect rect = node.LocalRect();
    const Vec2 middle = toCanvas.Point(rect.Center());
    const Vec2 reach = (glm::abs(toCanvas.X * rect.Size().x) + glm::abs(toCanvas.Y * rect.Size().y)) * 0.5f;
    return {middle - reach, middle + reach};
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

template <class T>
const T* GetEnabled(const Node& node)
{
    const T* const component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// What the screen's edges and the masks leave of the node. It may have no size, as a text without limits has none.
std::optional<Rect> UnclippedBox(const Node& node)
{
    Rect box = Intersection(CanvasBox(node), {Vec2(0), Screen::CanvasSize()});
    for (const Node* above = &node; above && !above->IsCanvasRoot(); above = above->Parent()) {
        if (GetEnabled<Mask>(*above))
            box = Intersection(box, CanvasBox(*above));
    }
    return box.Min.x <= box.Max.x && box.Min.y <= box.Max.y ? std::optional(box) : std::nullopt;
}

bool HidesSubtree(const Node& node)
{
    const auto* const group = GetEnabled<CanvasGroup>(node);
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
