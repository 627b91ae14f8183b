#pragma once

#include "engine/scene/Layout.h"

namespace zembrolt {

class Button;
class Image;
class Text;

/// One entry of a drop-down list. "boxColor1" and "textColor1" are for the chosen entry, "boxColor2" and "textColor2"
/// for the others.
class DropdownSelectorItem final : public Component {
public:
    using OnPressed = std::function<void(const std::string& name)>;

    /// Its node takes the item's name, and so does its button for whoever taps by name.
    void SetData(const std::string& itemName, bool hasChose, OnPressed onPressed);
    /// Shows the term's translation in place of the name.
    void SetTerm(std::string term);

    void Load(const JsonValue& properties) override;

private:
    Image* _boxImage = nullptr;
    Button* _button = nullptr;
    Text* _itemText = nullptr;
    Color _boxColor1;
    Color _boxColor2;
    Color _textColor1;
    Color _textColor2;
};

/// The colours of a list's head: "boxOpenColor", "boxCloseColor", "triangleOpenColor" and "triangleCloseColor".
class DropdownSelectorMainItem final : public Component {
public:
    void SetView(bool isOpen);

    void Load(const JsonValue& properties) override;

private:
    Color _boxOpenColor;
    Color _boxCloseColor;
    Color _triangleOpenColor;
    Color _triangleCloseColor;
    Image* _boxImage = nullptr;
    Image* _triangleImage = nullptr;
};

/// A drop-down list of names, laid out in Ui/Dropdown. Make it a late child, since the open list covers its
/// neighbours.
///
///     "itemTemplate"   the layout of an entry
///     "termPrefix"     if given, a name is shown as the translation of this prefix followed by the name
class CustomDropdownItem final : public Component {
public:
    void Init(std::vector<std::string> names, DropdownSelectorItem::OnPressed onItemSelected);
    /// Builds the entries anew, with this one marked and shown in the head.
    void SetDropdownItems(const std::string& currentItem);
    void Dispose();

    void Load(const JsonValue& properties) override;

private:
    void SetOpen(bool isOpen);
    void OnSelectorItemPressed(const std::string& name);
    void DestroyItems();

    Layout _itemTemplate;
    std::string _termPrefix;
    Text* _currentItemText = nullptr;
    Button* _languageDropdownOpenButton = nullptr;
    Button* _languageDropdownCloseButton = nullptr;
    Node* _languageDropdownTransform = nullptr;
    Node* _languageItemContent = nullptr;
    std::vector<DropdownSelectorItem*> _dropdownItems;
    std::vector<std::string> _dropdownItemNames;
    DropdownSelectorItem::OnPressed _onItemSelectedAction;
};

} // namespace zembrolt
