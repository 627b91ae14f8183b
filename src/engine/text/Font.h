#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Glyph.h"

#include <unordered_map>

namespace zembrolt {

/// The game's one font and the pictures that texts can hold, as assets/data/text_sprites.json names them.
class Font {
public:
    /// Loaded on first use.
    static Font& Main();

    Font();

    /// Null for a character that the font lacks.
    const Glyph* Find(char32_t code);
    /// In ems.
    float Kerning(const Glyph& left, const Glyph& right);
    float CapHeight() const { return _capHeight; }
    /// No sprite for a number without one.
    Sprite Icon(std::size_t index) const { return index < _icons.size() ? _icons[index] : Sprite(); }

private:
    explicit Font(const JsonValue& table);

    FontFace _face;
    float _capHeight;
    std::vector<Sprite> _icons;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace zembrolt
