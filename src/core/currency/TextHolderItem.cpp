/*
 * Shows a counter's text in a Text component held through a handle; once that is empty, setting
 * does nothing, reading gives an empty text and no node matches.
 */
#include "core/currency/TextHolderItem.h"

#include "engine/text/Text.h"

namespace zembrolt {

TextHolderItem::TextHolderItem(Text& textField) : _textField(textField) {}

void TextHolderItem::SetText(const std::string& text)
{
    if (_textField)
        _textField->SetText(text);
}

std::string TextHolderItem::GetText() const
{
    return _textField ? _textField->GetText() : std::string();
}

bool TextHolderItem::IsSame(const Node& textField) const
{
    return _textField && &_textField->GetNode() == &textField;
}

} // namespace zembrolt
