/*
 * Hands out glyphs and kernings, asking the font file for each only once and keeping the answer.
 */
#include "engine/text/Font.h"

#include "engine/base/Assets.h"
#include "engine/base/Process.h"
#include "engine/base/Records.h"

namespace zembrolt {

Font& Font::Main()
{
    return Process::Local<Font>();
}

Font::Font() : Font(Assets::ReadJsonFile("data/text_sprites.json")) {}

// _capHeight is measured with _face, so _face has to stay declared before it.
Font::Font(const JsonValue& table)
    : _face(table.Get<std::string>("font")), _capHeight(_face.Bounds(U'H').Max.y),
      _icons(table.Get<std::vector<Sprite>>("sprites"))
{
    table.AllowOnly({"font", "sprites"});
}

const Glyph* Font::Find(char32_t code)
{
    if (const auto found = _glyphs.find(code); found != _glyphs.end())
        return &found->second;
    // Built in place, since a Glyph cannot be moved. The map keeps its address when it grows.
    return _face.Has(code) ? &_glyphs.try_emplace(code, _face, code).first->second : nullptr;
}

float Font::Kerning(const Glyph& left, const Glyph& right)
{
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left.Code()} << 32 | right.Code());
    if (isNew)
        entry->second = _face.Kerning(left.Code(), right.Code());
    return entry->second;
}

} // namespace zembrolt
