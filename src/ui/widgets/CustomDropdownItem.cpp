/*
 * Runs a drop-down list: one button toggles it, another closes it, and pressing an entry chooses
 * that entry. Load binds the nodes, Init stores the names and the action and closes the list, and
 * SetDropdownItems then builds the entries. A press goes from the entry's button to the list,
 * which closes, rebuilds its entries around the new choice and then tells its owner.
 */
#include "ui/widgets/CustomDropdownItem.h"

#include "engine/base/Records.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(DropdownSelectorItem);
ZEMBROLT_COMPONENT(DropdownSelectorMainItem);
ZEMBROLT_COMPONENT(CustomDropdownItem);

void DropdownSelectorItem::SetData(const std::string& itemName, bool hasChose, OnPressed onPressed)
{
    GetNode().SetName(itemName);
    _itemText->SetText(itemName);
    // The closure keeps its own copy of the name, since the reference passed in need not outlast
    // this call. It calls onPressed unchecked, so an empty one would throw at the click.
    _button->SetOnClick(*this, [itemName, onPressed = std::move(onPressed)] { onPressed(itemName); });
    _boxImage->SetColor(hasChose ? _boxColor1 : _boxColor2);
    _itemText->SetColor(hasChose ? _textColor1 : _textColor2);
}

void DropdownSelectorItem::SetTerm(std::string term)
{
    // To be called after SetData, which writes the plain name into the same label.
    _itemText->SetTerm(std::move(term));
}

void DropdownSelectorItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"boxColor1", "boxColor2", "textColor1", "textColor2"});
    _boxColor1 = properties.Get<Color>("boxColor1");
    _boxColor2 = properties.Get<Color>("boxColor2");
    _textColor1 = properties.Get<Color>("textColor1");
    _textColor2 = properties.Get<Color>("textColor2");
    _boxImage = Require<Image>();
    _button = Require<Button>();
    _itemText = Require<Text>("itemText");
}

void DropdownSelectorMainItem::SetView(bool isOpen)
{
    _boxImage->SetColor(isOpen ? _boxOpenColor : _boxCloseColor);
    _triangleImage->SetColor(isOpen ? _triangleOpenColor : _triangleCloseColor);
}

void DropdownSelectorMainItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"boxOpenColor", "boxCloseColor", "triangleOpenColor", "triangleCloseColor"});
    _boxOpenColor = properties.Get<Color>("boxOpenColor");
    _boxCloseColor = properties.Get<Color>("boxCloseColor");
    _triangleOpenColor = properties.Get<Color>("triangleOpenColor");
    _triangleCloseColor = properties.Get<Color>("triangleCloseColor");
    _boxImage = Require<Image>();
    _triangleImage = Require<Image>("triangleImage");
}

void CustomDropdownItem::Init(std::vector<std::string> names, DropdownSelectorItem::OnPressed onItemSelected)
{
    _dropdownItemNames = std::move(names);
    _onItemSelectedAction = std::move(onItemSelected);
    // Asks the node itself whether it is open at the time of the click, so there is no separate
    // flag to keep in step.
    _languageDropdownOpenButton->SetOnClick(*this, [this] { SetOpen(!_languageDropdownTransform->IsActiveSelf()); });
    _languageDropdownCloseButton->SetOnClick(*this, [this] { SetOpen(false); });
    SetOpen(false);
}

// Does not call the selection action. A currentItem that is not among the names still shows in the
// head, but no entry is marked.
void CustomDropdownItem::SetDropdownItems(const std::string& currentItem)
{
    if (_termPrefix.empty())
        _currentItemText->SetText(currentItem);
    else
        _currentItemText->SetTerm(_termPrefix + currentItem);

    // The old entries go first, or a second call would leave two sets in the list.
    DestroyItems();
    for (const std::string& name : _dropdownItemNames) {
        auto& item = _itemTemplate.Instantiate<DropdownSelectorItem>(*_languageItemContent);
        item.SetData(name, name == currentItem,
                     Guard([this](const std::string& pressed) { OnSelectorItemPressed(pressed); }));
        if (!_termPrefix.empty())
            item.SetTerm(_termPrefix + name);
        _dropdownItems.push_back(&item);
    }
}

void CustomDropdownItem::Dispose()
{
    SetOpen(false);
    DestroyItems();
}

void CustomDropdownItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({"itemTemplate", "termPrefix"});
    _itemTemplate = properties.Get<Layout>("itemTemplate");
    properties.Read("termPrefix", _termPrefix);
    _currentItemText = Require<Text>("currentItemText");
    _languageDropdownOpenButton = Require<Button>("languageDropdownOpenButton");
    _languageDropdownCloseButton = Require<Button>("languageDropdownCloseButton");
    _languageDropdownTransform = Require("languageDropdownTransform");
    _languageItemContent = Require("languageItemContent");
}

void CustomDropdownItem::SetOpen(bool isOpen)
{
    _languageDropdownTransform->SetActive(isOpen);
}

void CustomDropdownItem::OnSelectorItemPressed(const std::string& name)
{
    SetOpen(false);
    SetDropdownItems(name);
    // Told last, when the list is closed and already marks the new choice. The action may be
    // empty.
    if (_onItemSelectedAction)
        _onItemSelectedAction(name);
}

void CustomDropdownItem::DestroyItems()
{
    // The member is emptied before the loop, so a second call finds nothing left to destroy.
    for (DropdownSelectorItem* const item : std::exchange(_dropdownItems, {})) {
        item->SetActive(false);
        item->GetNode().Destroy();
    }
}

} // namespace zembrolt
