#pragma once

#include "engine/base/Lifetime.h"

#include <string>

namespace zembrolt {

class Node;
class Text;

/// One place in which a counter shows its text.
class ITextHolderItem {
public:
    virtual ~ITextHolderItem() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
    /// Whether it shows its text on that node.
    virtual bool IsSame(const Node& textField) const = 0;
};

/// A Text component, which may go before the counter does.
class TextHolderItem final : public ITextHolderItem {
public:
    explicit TextHolderItem(Text& textField);

    void SetText(const std::string& text) override;
    std::string GetText() const override;
    bool IsSame(const Node& textField) const override;

private:
    Handle<Text> _textField;
};

// The one Text component serves on the screen and in the world.
using TextHolderItemUI = TextHolderItem;
using TextHolderItemWorld = TextHolderItem;

} // namespace zembrolt
