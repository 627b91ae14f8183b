/*
 * Shows a fixed text or the translation of a term, laid out in the node's box. Both ways end in
 * Show, which drops the layout when the text changes, and LayoutIn makes a new one when it is next
 * asked for. Draw walks the layout's marks, which are letters or icons.
 */
#include "engine/text/Text.h"

#include "engine/base/Properties.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Node.h"
#include "engine/text/Glyph.h"

namespace zembrolt {
namespace {

/// On the pixel grid a glyph's pixels are the screen's: its baseline is moved to the nearest row, and its place
/// between two columns picks the phase.
void DrawGlyph(DrawContext& context, const TextMark& mark, float outline, Color color)
{
    const float scale = context.RasterScale();
    Vec2 pen = context.LocalRect().Min + mark.Position;
    int phase = 0;
    if (context.IsOnGrid()) {
        // Moves the pen left by a third of a pixel before snapping, so that what remains is a
        // phase of 0, 1 or 2. With scale 1, a pen at 10.4 snaps to 10 with phase 1, 10.8 to 10
        // with phase 2, and 10.9 to 11 with phase 0.
        const Vec2 left = pen - Vec2((0.5f - 0.5f / Glyph::Phases) / scale, 0);
        const Vec2 snapped = context.Snap({left, left}).Min;
        phase = std::clamp(static_cast<int>((pen.x - snapped.x) * scale * Glyph::Phases + 0.5f), 0, Glyph::Phases - 1);
        pen = snapped;
    }
    // Stamps are measured in pixels, so lengths are multiplied by the scale here and the box is
    // divided by it below.
    const Glyph::Stamp stamp = mark.Letter->StampAt(mark.Size * scale, outline * scale, phase);
    context.AddRaster(stamp.Look, {pen + stamp.Box.Min / scale, pen + stamp.Box.Max / scale}, {Vec2(0), Vec2(1)},
                      color);
}

} // namespace

ZEMBROLT_COMPONENT(Text);

void Text::SetText(std::string text)
{
    // Without this, a change of language would replace the new text with the old term's
    // translation.
    _term.clear();
    _languageListener.Reset();
    Show(std::move(text));
}

std::string Text::DisplayedText() const
{
    return TextLayout::WithoutTags(_text);
}

bool Text::Overflows() const
{
    const TextLayout& layout = LayoutIn(GetNode().Size());
    // A term without a translation counts as well, even if what is shown fits.
    return !layout.Fits || layout.LacksGlyph || (!_term.empty() && !Localization::Has(_term));
}

void Text::Load(const JsonValue& properties)
{
    properties.AllowOnly({"text", "term", "size", "minSize", "color", "raycast", "outline", "outlineColor", "align",
                          "valign", "wrap", "sizeTagScale"});
    Graphic::Load(properties);
    properties.Read("text", _text);
    // Only stored here; Awake translates it and starts listening.
    properties.Read("term", _term);
    ReadPositive(properties, "size", _style.Size);
    ReadPositive(properties, "minSize", _style.MinSize);
    ReadPositive(properties, "sizeTagScale", _style.SizeTagScale);
    properties.Read("outline", _style.Outline);
    properties.Read("outlineColor", _outlineColor);
    properties.Read("wrap", _style.Wraps);
    // Shares of the free space. As y points up, "top" is 1 and "bottom" 0.
    ReadChoice(properties, "align", _style.Alignment.x, {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}});
    ReadChoice(properties, "valign", _style.Alignment.y, {{"top", 1.0f}, {"middle", 0.5f}, {"bottom", 0.0f}});
}

void Text::CopyStateFrom(const Component& original)
{
    Graphic::CopyStateFrom(original);
    const auto& text = static_cast<const Text&>(original);
    // The language listener is left out, as it calls the original; SetTermWith gives the copy its
    // own.
    _text = text._text;
    _term = text._term;
    _arguments = text._arguments;
}

void Text::Awake()
{
    if (!_term.empty())
        SetTermWith(_term, _arguments);
}

void Text::Draw(DrawContext& context)
{
    const TextLayout& layout = LayoutIn(context.LocalRect().Size());
    if (_style.Outline > 0) {
        // Outlines overlap each other and lie under the letters, so in a fade they must thin out sooner.
        const Color color = _outlineColor * Color{.A = Alpha() * Alpha() * context.Tint().A};
        for (const TextMark& mark : layout.Marks) {
            if (mark.Letter)
                DrawGlyph(context, mark, _style.Outline * layout.Scale, color);
        }
    }
    // A second pass, so that no letter is covered by the outline of its neighbour. Icons get no
    // outline and take only the alpha of the text's colour.
    for (const TextMark& mark : layout.Marks) {
        if (mark.Letter) {
            DrawGlyph(context, mark, 0, GetColor());
        } else {
            const Vec2 corner = context.LocalRect().Min;
            const Rect rect = mark.IconRect();
            context.AddSprite(mark.Icon, Rect{corner + rect.Min, corner + rect.Max}, {.A = Alpha()});
        }
    }
}

void Text::SetTermWith(std::string term, std::vector<std::string> arguments)
{
    _term = std::move(term);
    _arguments = std::move(arguments);
    _languageListener = Localization::Changed().Listen([this] { Translate(); });
    // The listener hears only of later changes, so the current language is applied here.
    Translate();
}

void Text::Translate()
{
    Show(_arguments.empty() ? Localization::Translate(_term) : Localization::TranslateWith(_term, _arguments));
}

void Text::Show(std::string text)
{
    // Setting the same text again keeps the layout and costs no new fitting.
    if (text == _text)
        return;
    _text = std::move(text);
    _layout.reset();
}

const TextLayout& Text::LayoutIn(Vec2 box) const
{
    // Fitted again only for another box. The reference returned holds until the text or the box
    // changes.
    if (!_layout || _layout->Box != box)
        _layout = TextLayout::Fit(_text, _style, box);
    return *_layout;
}

} // namespace zembrolt
