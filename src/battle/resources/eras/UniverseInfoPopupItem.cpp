/*
 * Runs one culture's row: its progress, its lock, and its upgrade and travel buttons.
 * SetButtonState works out the row's state afresh from the player's culture and universe, and runs
 * again after a warrior upgrade, an evolution or a change of universe. A new coin balance only
 * rechecks whether the upgrade can be pressed. The row takes the payment itself and hands the rest
 * to the popup through its actions; the popup then plays Unlock on the row that follows.
 */
#include "battle/resources/eras/UniverseInfoPopupItem.h"

#include "battle/resources/NameTerms.h"
#include "battle/types/BattleTypeUtil.h"
#include "core/commands/Commands.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(UniverseInfoPopupItem);

void UniverseInfoPopupItem::Init(std::shared_ptr<const UniverseInfoPopupData> data, zembrolt::CultureType cultureType,
                                 Actions actions)
{
    _data = std::move(data);
    _cultureType = cultureType;
    _actions = std::move(actions);

    // Not wrapped in WithClickSound like the others, because OnUpgradePressed plays the sound
    // itself and only once the payment has gone through.
    _upgradeButton->SetOnClick(*this, [this] { OnUpgradePressed(); });
    _travelButton->SetOnClick(*this, WithClickSound(_data->SoundManager, [this] { OnTravelPressed(); }));
    _infoButton->SetOnClick(*this,
                            WithClickSound(_data->SoundManager, [this] { _actions.OnInfoPressed(_cultureType); }));
    SetView();
    SetButtonState();

    const Action setButtonState = [this] { SetButtonState(); };
    ICurrenciesData& balances = _data->CurrenciesManager.CurrenciesDataManager().Data();
    _subscriptions.Clear();
    _subscriptions.Add(_data->BattleResourcesDataManage.OnWarriorUpgraded().Subscribe(setButtonState));
    _subscriptions.Add(_data->PlayerBattleManager.OnEvolved().Subscribe(setButtonState));
    _subscriptions.Add(_data->PlayerBattleManager.OnUniverseChanged().Subscribe(setButtonState));
    // Coins that land during an evolution must not bring back the button that has just been paid.
    _subscriptions.Add(
        balances.GetCurrencyDataItem(CurrencyType::SoftCurrency).Subscribe([this] { CheckUpgradeAllowed(); }));
}

void UniverseInfoPopupItem::Dispose()
{
    // Unsubscribed first, so that no event can reach the row while it is being taken down.
    _subscriptions.Clear();
    SetActive(false);
    GetNode().Destroy();
}

// Only plays the lock's exit. The row counts as unlocked once the player's culture has advanced
// and OnEvolved runs SetButtonState, which hides the lock's parent and shows the info button.
CommandPtr UniverseInfoPopupItem::Unlock()
{
    return Sequence(Animate(Tween::Sequence()
                                .Append(TweenShake(*_lockerImage, 1, 6, 30, 90))
                                .Append(TweenScale(*_lockerImage, 0, 0.5f).SetEase(Ease::InSine)),
                            "Unlock"),
                    Do(*this, [this] {
                        _lockerImage->SetActive(false);
                        // The tween leaves the scale at 0. It is restored after the lock is
                        // hidden, so the lock does not flash back at full size.
                        _lockerImage->SetScale(1);
                    }));
}

void UniverseInfoPopupItem::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _iconImage = Require<Image>("iconImage");
    _ageNameText = Require<Text>("ageNameText");
    _progressImage = Require<Image>("progressImage");
    _upgradeButton = Require<Button>("upgradeButton");
    _buttonText = Require<Text>("buttonText");
    _travelButton = Require<Button>("travelButton");
    _infoButton = Require<Button>("infoButton");
    _nextCursorObject = Require("nextCursorObject");
    _lockerImage = Require("lockerImage");
    _currentImage = Require("currentImage");
    _passedImage = Require("passedImage");
}

void UniverseInfoPopupItem::CheckStates()
{
    const IPlayerBattleManager& player = _data->PlayerBattleManager;
    // Cultures are numbered in the order in which they are reached.
    _isUnlocked = player.CurrentCulture() >= _cultureType;
    _isLastCultureType = BattleTypeUtil::IsUniverseLastCulture(player.CurrentUniverse(), _cultureType);
}

void UniverseInfoPopupItem::SetView()
{
    _ageNameText->SetTerm(NameTerm(_cultureType));
    _progressImage->SetFillAmount(_data->UpgradedWarriorsRatio(_cultureType));
    _iconImage->SetSprite(_data->CultureUpgradeDataContainer.GetAssetsData(_cultureType).View);
}

void UniverseInfoPopupItem::SetButtonState()
{
    // Must come first, as the lines below read the two flags it sets.
    CheckStates();
    _buttonText->SetText(fmt::format("<sprite=2> {}", Cost()));
    _upgradeButton->SetActive(IsCurrent() && !_isLastCultureType);
    CheckUpgradeAllowed();
    _travelButton->SetActive(_isLastCultureType && _data->PlayerBattleManager.IsUniverseTravelAvailable());
    _nextCursorObject->SetActive(!_isLastCultureType);
    _lockerImage->Parent()->SetActive(!_isUnlocked);
    _infoButton->SetActive(_isUnlocked);
    _currentImage->SetActive(IsCurrent());
    // Reads the active flags that were set on both buttons above, so it has to stay after them. If
    // the player is in the third culture, the second row is unlocked with neither button and gets
    // the passed mark, the third shows its upgrade button instead, and the fourth is still locked.
    _passedImage->SetActive(_isUnlocked && !_upgradeButton->IsActiveSelf() && !_travelButton->IsActiveSelf());
}

// Touches only whether the button can be pressed, not whether it is shown, so a coin change leaves
// a button hidden by OnUpgradePressed hidden.
void UniverseInfoPopupItem::CheckUpgradeAllowed()
{
    _upgradeButton->SetInteractable(_data->IsAllWarriorsUpgraded() &&
                                    _data->CurrenciesManager.GetSoftCurrency() >= Currency(Cost()));
}

void UniverseInfoPopupItem::OnUpgradePressed()
{
    // A failed payment ends here, with no sound and no evolution.
    if (!_data->CurrenciesManager.TryGetCurrency(CurrencyType::SoftCurrency, Cost()))
        return;
    _data->SoundManager.PlaySfx(SfxText::ButtonClick);
    // Hidden before the popup takes over, so a second tap cannot pay again while the evolution is
    // still playing.
    _upgradeButton->SetActive(false);
    _actions.UpgradeCulture();
}

void UniverseInfoPopupItem::OnTravelPressed()
{
    // The travel button can be visible before travel is allowed. Until this is the current culture
    // and its warriors are all upgraded, a press opens the travel info panel instead.
    if (IsCurrent() && _data->IsAllWarriorsUpgraded())
        _actions.UniverseTravel();
    else
        _actions.ShowTravelInfoPanel();
}

} // namespace zembrolt
