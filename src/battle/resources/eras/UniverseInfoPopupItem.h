#pragma once

#include "battle/resources/eras/UniverseInfoPopupData.h"

namespace zembrolt {

/// One culture in the strip: its castle, how far its warriors are upgraded, and the way on from it.
class UniverseInfoPopupItem final : public Component {
public:
    struct Actions {
        /// Runs once the evolution has been paid for.
        Action UpgradeCulture;
        Action UniverseTravel;
        std::function<void(zembrolt::CultureType)> OnInfoPressed;
        Action ShowTravelInfoPanel;
    };

    void Init(std::shared_ptr<const UniverseInfoPopupData> data, zembrolt::CultureType cultureType, Actions actions);
    /// Destroys the row.
    void Dispose();

    /// Shakes the lock and shrinks it away.
    CommandPtr Unlock();

    zembrolt::CultureType CultureType() const { return _cultureType; }
    Button& UpgradeButton() const { return *_upgradeButton; }

    void Load(const JsonValue& properties) override;

private:
    bool IsCurrent() const { return _data->PlayerBattleManager.CurrentCulture() == _cultureType; }
    int Cost() const { return _data->CultureUpgradeDataContainer.GetData(_cultureType).CultureUpgradeCost; }
    void CheckStates();
    void SetView();
    void SetButtonState();
    void CheckUpgradeAllowed();
    void OnUpgradePressed();
    void OnTravelPressed();

    Image* _iconImage = nullptr;
    Text* _ageNameText = nullptr;
    Image* _progressImage = nullptr;
    Button* _upgradeButton = nullptr;
    Text* _buttonText = nullptr;
    Button* _travelButton = nullptr;
    Button* _infoButton = nullptr;
    Node* _nextCursorObject = nullptr;
    Node* _lockerImage = nullptr;
    Node* _currentImage = nullptr;
    Node* _passedImage = nullptr;

    std::shared_ptr<const UniverseInfoPopupData> _data;
    zembrolt::CultureType _cultureType{};
    Actions _actions;
    bool _isUnlocked = false;
    bool _isLastCultureType = false;
    Ties _subscriptions;
};

} // namespace zembrolt
