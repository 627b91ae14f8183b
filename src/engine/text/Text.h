#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

#include <fmt/format.h>

namespace zembrolt {

/// A label in its node's rectangle, which shrinks until it fits. It takes UTF-8 with line breaks, <sprite=N> for a
/// picture of assets/data/text_sprites.json and <size=N>...</size>. Properties, besides a graphic's:
///
///     "text" or "term"   what it says, as it stands or translated
///     "size"             the font's size, 40 unless given
///     "minSize"          how far it may shrink: to 30 unless given, and not at all if it is smaller already
///     "outline"          the outline's width, which shrinks with the text; "outlineColor" is dark brown unless given
///     "align"            left, center (the default) or right
///     "valign"           top, middle (the default) or bottom
///     "wrap"             true to break lines between words
///     "sizeTagScale"     multiplies the N of <size=N>
///
/// A rectangle without width or height sets no limit on that axis.
class Text : public Graphic {
public:
    /// With its tags, and translated if it is a term.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Shows the term's translation, with the arguments for {0}, {1} and so on, and follows changes of language.
    template <class... Arguments>
    void SetTerm(std::string term, const Arguments&... arguments)
    {
        SetTermWith(std::move(term), {fmt::format("{}", arguments)...});
    }

    /// What a reader sees: the text without its tags.
    std::string DisplayedText() const;
    /// Whether it does not fit at its smallest size, or lacks a glyph or a translation.
    bool Overflows() const;

    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;
    void Awake() override;
    void Draw(DrawContext& context) override;

private:
    void SetTermWith(std::string term, std::vector<std::string> arguments);
    void Translate();
    void Show(std::string text);
    const TextLayout& LayoutIn(Vec2 box) const;

    std::string _text;
    std::string _term;
    std::vector<std::string> _arguments;
    Tie _languageListener;
    TextStyle _style;
    Color _outlineColor{0x2B / 255.0f, 0x1D / 255.0f, 0x16 / 255.0f};
    mutable std::optional<TextLayout> _layout;
};

} // namespace zembrolt
