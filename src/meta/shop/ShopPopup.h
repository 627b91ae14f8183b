#pragma once

#include "meta/shop/ShopPopupData.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class CurrencyCounter;
class ShopBaseBlock;
class ShopBlockButton;

/// The shop's window: a row of tabs, a block for each, and the player's diamonds, since the HUD is dimmed behind it.
class ShopPopup final : public Popup {
public:
    /// Shows that block and marks its tab.
    void OnBlockButtonClick(ShopBlockType blockType);

    void Load(const JsonValue& properties) override;
    void Dispose() override;

private:
    void StartUp() override;

    Button* _closeButton = nullptr;
    CurrencyCounter* _diamondsCounter = nullptr;
    std::vector<ShopBlockButton*> _blockButtons;
    std::vector<ShopBaseBlock*> _blocks;
    std::shared_ptr<const ShopPopupData> _data;
};

} // namespace zembrolt
