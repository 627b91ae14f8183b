/*
 * Fills the shop's window when it opens and switches between its tabs. StartUp gives the popup's
 * record to every block at once, so a later switch only changes which block is active and which
 * tab is marked.
 */
#include "meta/shop/ShopPopup.h"

#include "core/currency/CurrenciesDataManager.h"
#include "core/currency/CurrencyCounter.h"
#include "engine/toolkit/Button.h"
#include "meta/shop/ShopBaseBlock.h"
#include "meta/shop/ShopBlockButton.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(ShopPopup);

void ShopPopup::OnBlockButtonClick(ShopBlockType blockType)
{
    for (ShopBaseBlock* const block : _blocks)
        block->SetActive(block->BlockType() == blockType);
    for (ShopBlockButton* const button : _blockButtons)
        button->SetButtonState(button->BlockType() == blockType);
}

void ShopPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _closeButton = Require<Button>("closeButton");
    _diamondsCounter = Require<CurrencyCounter>("diamondsCounter");
    _blockButtons = GetNode().GetAll<ShopBlockButton>();
    _blocks = GetNode().GetAll<ShopBaseBlock>();
}

void ShopPopup::Dispose()
{
    _diamondsCounter->Dispose();
    for (ShopBaseBlock* const block : _blocks)
        block->Dispose();
}

void ShopPopup::StartUp()
{
    Popup::StartUp();
    // Kept in a member because click handlers in the blocks hold references to this record.
    _data = GetPopupData<ShopPopupData>();
    _closeButton->SetOnClick(*this, [this] { CloseWithSound(); });
    ICurrenciesData& balances = _data->CurrenciesDataManager.Data();
    _diamondsCounter->Init(balances.GetCurrencyDataItem(CurrencyType::HardCurrency).Currency());

    for (ShopBaseBlock* const block : _blocks)
        block->Init(*_data);
    // The opening tab takes the same path as a click, so its icon pulses too, but no click sound
    // is asked for.
    OnBlockButtonClick(_data->DefaultBlock);
    for (ShopBlockButton* const button : _blockButtons)
        button->Init(_data->SoundManager, Guard([this](ShopBlockType blockType) { OnBlockButtonClick(blockType); }));
}

} // namespace zembrolt
