#pragma once

#include "core/utils/StringValueEnum.h"
#include "engine/toolkit/Button.h"
#include "hud/HudServices.h"

namespace zembrolt {

class CurrencyCounter;
class GameSpeedButtonsController;
class Text;

BOOST_DEFINE_ENUM_CLASS(SectionPanelType, World, Battle)

constexpr auto StringValues(SectionPanelType)
{
    return NamesAsStringValues<SectionPanelType>();
}

/// One of the HUD's sections, of which one shows at a time.
class SectionPanelBase : public Component {
public:
    virtual zembrolt::SectionPanelType SectionPanelType() const = 0;

    bool IsUnlocked() const { return _isUnlocked; }
    void SatState(bool state) { SetActive(state); }

protected:
    bool _isUnlocked = false;
};

/// The place of a world map, which the game never unlocks.
class WorldPanel final : public SectionPanelBase {
public:
    void Init(bool isUnlocked) { _isUnlocked = isUnlocked; }

    zembrolt::SectionPanelType SectionPanelType() const override { return SectionPanelType::World; }
};

/// The start button between battles, and the speed controls and the coins won so far during one.
class BattlePanel final : public SectionPanelBase {
public:
    void Init(const HudServices& services, Action battleStartAction, bool isUnlocked);
    void Dispose();

    /// Shows the start button, or else what belongs to a battle.
    void SetStartButtonState(bool state);
    /// Back to normal speed, also out of a pause. The controls answer only while a battle is being fought.
    void SetSpeedUpButtons(bool isBattleOngoing);

    Button& StartBattleButton() const { return *_startBattleButton; }
    zembrolt::SectionPanelType SectionPanelType() const override { return SectionPanelType::Battle; }

    void Load(const JsonValue& properties) override;

private:
    Button* _startBattleButton = nullptr;
    CurrencyCounter* _currentBattleCoins = nullptr;
    GameSpeedButtonsController* _gameSpeedButtonsController = nullptr;
};

/// Leads to the section named by "section". It shows while that one is unlocked and another is selected.
class SectionPanelButton final : public Component {
public:
    using SelectAction = std::function<void(SectionPanelType)>;

    void Init(bool isUnlocked, SelectAction innerAction);
    /// Given the selected section.
    void SetState(SectionPanelType panelType);
    void SetView();
    void OnButtonClick() { _innerAction(_sectionPanelType); }

    void Load(const JsonValue& properties) override;

private:
    SectionPanelType _sectionPanelType = SectionPanelType::World;
    Button* _innerButton = nullptr;
    Node* _lockerImage = nullptr;
    Node* _iconImage = nullptr;
    Text* _sectionName = nullptr;
    SelectAction _innerAction;
    bool _isUnlocked = false;
};

} // namespace zembrolt
