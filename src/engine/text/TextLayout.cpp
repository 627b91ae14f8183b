/*
 * Turns tagged UTF-8 into measured pieces, breaks these into lines and places them in a box.
 * TextLayout::Fit builds a Typesetter, whose constructor measures everything once at the style's
 * full size. Its Fit then repeats only the line breaking for smaller and smaller sizes, and
 * PlaceLines applies the scale that was settled on. Sizes and widths in pieces and lines are
 * therefore unshrunk, while marks and Extent are in the box's units.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

namespace zembrolt {
namespace {

// In ems.
constexpr float LineHeight = 1.15f;
constexpr float IconHeight = 1.15f;
constexpr float IconGap = 0.06f;

/// Shrinking goes in steps, so that labels share their glyphs' pixels.
constexpr float ShrinkStep = 2;
// Keeps rounding errors from counting as overflow.
constexpr float Tolerance = 0.01f;

struct Tag {
    enum { Icon, Size, EndSize } Kind;
    unsigned Number = 0;
};

/// Takes a tag off the front of the text, if there is one.
std::optional<Tag> TakeTag(std::string_view& text)
{
    if (constexpr std::string_view endSize = "</size>"; text.starts_with(endSize)) {
        text.remove_prefix(endSize.size());
        return Tag{Tag::EndSize};
    }
    if (!text.starts_with("<sprite=") && !text.starts_with("<size="))
        return std::nullopt;
    Tag tag{text.starts_with("<size=") ? Tag::Size : Tag::Icon};
    const char* const end = text.data() + text.size();
    // An unsigned number needs a digit and takes no sign, so a size of -5 fails here, as does a
    // number too large for the type. The text moves on only once the closing bracket is found, so
    // a failed tag stays and is read as plain characters.
    const auto result = std::from_chars(text.data() + text.find('=') + 1, end, tag.Number);
    if (result.ec != std::errc() || result.ptr == end || *result.ptr != '>')
        return std::nullopt;
    text = {result.ptr + 1, end};
    return tag;
}

/// Takes a character off the front of the text; nothing for a byte that is not UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence's length: 0 for ASCII and 2 to 4 for
    // longer sequences. A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 1 || length > 4)
        return std::nullopt;
    // The shift masks the length bits away. For E2 82 AC the length is 3 and the lead leaves 2;
    // the next bytes make that 0x82 and then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so reading goes on from it.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

float IconWidth(Sprite icon)
{
    return IconHeight * icon.Size().x / icon.Size().y;
}

/// A character or picture, measured before any shrinking.
struct Piece {
    // Stays 0 for pictures and for bytes that are not UTF-8.
    char32_t Code = 0;
    TextMark Mark;
    /// Against the piece before it.
    float Kerning = 0;
    float Advance = 0;
};

struct Line {
    // Points into the Typesetter's pieces, which no longer grow once its constructor is done.
    std::span<const Piece> Pieces;
    float Width = 0;
    float Size = 0;
};

/// Measures a text once, and then breaks it into lines for each size that is tried.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style) : _style(style), _sizes{style.Size}
    {
        while (!text.empty()) {
            if (const std::optional<Tag> tag = TakeTag(text))
                Add(*tag);
            else
                Add(TakeCharacter(text));
        }
    }

    TextLayout Fit(Vec2 box)
    {
        TextLayout layout{.Box = box, .LacksGlyph = _lacksGlyph};
        // With a Size of 40 and a MinSize of 33, the sizes tried are 40, 38, 36, 34 and 33. A
        // MinSize above Size leaves just one try.
        const float smallest = std::min(_style.MinSize, _style.Size);
        for (float size = _style.Size;; size = std::max(size - ShrinkStep, smallest)) {
            layout.Scale = size / _style.Size;
            // The outline shrinks with the text, so the limit in unshrunk units is the box divided
            // by the scale, less the full outline on both sides. A box of 300 at scale 0.75 with
            // an outline of 4 gives 392.
            BreakLines(_style.Wraps && box.x > 0 ? box.x / layout.Scale - 2 * _style.Outline : INFINITY);
            layout.Extent = Extent() * layout.Scale;
            layout.Fits = (box.x <= 0 || layout.Extent.x <= box.x + Tolerance) &&
                          (box.y <= 0 || layout.Extent.y <= box.y + Tolerance);
            if (layout.Fits || size <= smallest)
                break;
        }
        PlaceLines(layout);
        return layout;
    }

private:
    void Add(Tag tag)
    {
        const float size = _sizes.back();
        if (tag.Kind == Tag::Size) {
            // An absolute size before shrinking, not a factor of the size around it: 20 with a
            // SizeTagScale of 1.5 gives 30.
            _sizes.push_back(tag.Number * _style.SizeTagScale);
        } else if (tag.Kind == Tag::EndSize) {
            // The style's own size at the bottom is never popped, so a stray closing tag changes
            // nothing.
            _sizes.resize(std::max<std::size_t>(_sizes.size() - 1, 1));
        } else if (const Sprite icon = _font.Icon(tag.Number)) {
            _pieces.push_back(
                {.Mark = {.Icon = icon, .Size = size}, .Advance = (IconWidth(icon) + 2 * IconGap) * size});
        } else {
            _lacksGlyph = true;
        }
    }

    void Add(std::optional<char32_t> code)
    {
        Piece piece{.Code = code.value_or(0), .Mark = {.Size = _sizes.back()}};
        // An invalid byte comes as an empty optional, which also differs from a line break, and is
        // shown as a question mark. A line break gets a piece without letter or advance, but with
        // the current size, which gives an empty line its height.
        if (code != U'\n') {
            const Glyph* glyph = code ? _font.Find(*code) : nullptr;
            _lacksGlyph |= !glyph;
            piece.Mark.Letter = glyph = glyph ? glyph : _font.Find(U'?');
            if (!glyph)
                return;
            piece.Advance = glyph->Advance() * piece.Mark.Size;
            if (!_pieces.empty() && _pieces.back().Mark.Letter)
                piece.Kerning = _font.Kerning(*_pieces.back().Mark.Letter, *glyph) * piece.Mark.Size;
        }
        _pieces.push_back(piece);
    }

    /// A word that is wider than the limit is left whole, so that the text shrinks instead.
    void BreakLines(float limit)
    {
        _lines.clear();
        for (std::size_t start = 0; start < _pieces.size();) {
            std::size_t end = start;
            std::size_t lastSpace = start;
            for (float width = 0; end < _pieces.size() && _pieces[end].Code != U'\n'; ++end) {
                width += (end > start ? _pieces[end].Kerning : 0) + _pieces[end].Advance;
                // A space may run past the limit, since AddLine trims it. Half the tolerance in
                // the test below keeps a line that passes here from failing the full tolerance in
                // Fit.
                if (_pieces[end].Code == U' ') {
                    lastSpace = end;
                } else if (width > limit + Tolerance / 2 && lastSpace > start) {
                    // Goes back to the last space. With words 60 wide, a space of 10 and a limit
                    // of 100, the width is 70 after the space, and the line breaks there once the
                    // second word passes 100.
                    end = lastSpace;
                    break;
                }
            }
            AddLine(start, end);
            // Skips the space or line break that ended the line. A line break at the very end of
            // the text thus adds no empty line.
            start = end + 1;
        }
    }

    void AddLine(std::size_t start, std::size_t end)
    {
        while (end > start && _pieces[end - 1].Code == U' ')
            --end;
        Line line{.Pieces = std::span(_pieces).subspan(start, end - start), .Size = _pieces[start].Mark.Size};
        for (const Piece& piece : line.Pieces) {
            line.Width += (&piece == line.Pieces.data() ? 0 : piece.Kerning) + piece.Advance;
            line.Size = std::max(line.Size, piece.Mark.Size);
        }
        _lines.push_back(line);
    }

    Vec2 Extent() const
    {
        Vec2 extent(0);
        for (const Line& line : _lines)
            extent = {std::max(extent.x, line.Width + 2 * _style.Outline), extent.y + line.Size * LineHeight};
        return extent;
    }

    void PlaceLines(TextLayout& layout) const
    {
        const float scale = layout.Scale;
        const float outline = _style.Outline * scale;
        // Heights count up from the bottom of the box: an alignment of 1 starts at Box.y, and 0 at
        // Extent.y, so that the last line ends at 0.
        float top = layout.Extent.y + (layout.Box.y - layout.Extent.y) * _style.Alignment.y;
        for (const Line& line : _lines) {
            // Capitals and digits stand in the middle of their line, which is what looks centred on a button.
            Vec2 pen(outline + (layout.Box.x - 2 * outline - line.Width * scale) * _style.Alignment.x,
                     top - line.Size * scale * (LineHeight + _font.CapHeight()) / 2);
            for (const Piece& piece : line.Pieces) {
                pen.x += &piece == line.Pieces.data() ? 0 : piece.Kerning * scale;
                // Glyphs without ink get no mark but still move the pen. A piece without a picture
                // has a letter here, since line breaks are never part of a line.
                if (piece.Mark.Icon || piece.Mark.Letter->HasInk())
                    layout.Marks.push_back({piece.Mark.Letter, piece.Mark.Icon, pen, piece.Mark.Size * scale});
                pen.x += piece.Advance * scale;
            }
            top -= line.Size * scale * LineHeight;
        }
        layout.LineCount = static_cast<int>(_lines.size());
    }

    Font& _font = Font::Main();
    // A reference, so the style has to outlive the Typesetter.
    const TextStyle& _style;
    std::vector<float> _sizes;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    bool _lacksGlyph = false;
};

} // namespace

Rect TextMark::IconRect() const
{
    // The gap is the left one of the two in the piece's advance, and the vertical offset centres
    // the picture on half the cap height.
    const Vec2 corner = Position + Vec2(IconGap, (Font::Main().CapHeight() - IconHeight) / 2) * Size;
    return {corner, corner + Vec2(IconWidth(Icon), IconHeight) * Size};
}

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, Vec2 box)
{
    return Typesetter(text, style).Fit(box);
}

std::string TextLayout::WithoutTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        if (!TakeTag(text)) {
            // Copying single bytes keeps characters whole, since "<" never occurs inside a longer
            // UTF-8 sequence.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace zembrolt
