#pragma once

#include "engine/render/Sprite.h"

namespace zembrolt {

class Glyph;

struct TextStyle {
    float Size = 40;
    float MinSize = 30;
    float Outline = 0;
    float SizeTagScale = 1;
    /// Where the text lies in its box, from (0, 0) at the bottom left to (1, 1).
    Vec2 Alignment{0.5f};
    bool Wraps = false;
};

/// A glyph or an inline picture at its place in a text.
struct TextMark {
    const Glyph* Letter = nullptr;
    Sprite Icon;
    /// The pen's place on the baseline, from the bottom left of the box.
    Vec2 Position{0};
    float Size = 0;

    Rect IconRect() const;
};

/// Tagged text set in a box, at the largest size that fits. It needs the font's metrics but no renderer.
struct TextLayout {
    /// A side of 0 sets no limit.
    static TextLayout Fit(std::string_view text, const TextStyle& style, Vec2 box);
    /// Tags that are not ours, such as the "<" of "a < b", stay.
    static std::string WithoutTags(std::string_view text);

    std::vector<TextMark> Marks;
    Vec2 Box{0};
    /// The room that the lines take, with their outline.
    Vec2 Extent{0};
    /// 1, or less if the text had to shrink.
    float Scale = 1;
    int LineCount = 0;
    bool Fits = true;
    bool LacksGlyph = false;
};

} // namespace zembrolt
