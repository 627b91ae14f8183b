#pragma once

#include "core/observables/SafeAction.h"
#include "hud/SectionPanels.h"
#include "hud/SimpleButton.h"

namespace zembrolt {

/// The HUD's sections and menu buttons. It decides which buttons the player has reached and when their dots light,
/// and it owns the event with which the start button asks for a battle.
class SectionPanelsController final : public Component {
public:
    static constexpr auto SectionPanelTypes = EnumMembers<SectionPanelType>();

    void Init(const HudServices& services);
    void Dispose();

    ISafeAction<>& BattleStartAction() const { return _battleStartAction; }

    zembrolt::BattlePanel& BattlePanel() const { return *_battlePanel; }
    SimpleButton& ResourcesButton() const { return *_resourcesButton; }
    SimpleButton& PlayerBoostButton() const { return *_playerBoostButton; }
    SimpleButton& UniverseInfoButton() const { return *_universeInfoButton; }
    SimpleButton& ChestsButton() const { return *_chestsButton; }

    void Load(const JsonValue& properties) override;

private:
    void InitSections();
    void InitMenuButtons();
    void Subscribe();
    void Follow(ISafeAction<>& event, void (SectionPanelsController::*refresh)());

    /// Selects that section.
    void CheckPanelItems(SectionPanelType sectionPanelType);
    void SetStartButtonState();
    void SetNormalSpeed();
    void SetButtonsState();
    void SetBoosterButtonState();
    void SetShopButtonsState();
    void CheckUniverseInfoDot();
    void CheckChestsDot();

    /// Both in the order of SectionPanelTypes.
    std::array<SectionPanelButton*, SectionPanelTypes.size()> _sectionPanelButtons{};
    std::array<SectionPanelBase*, SectionPanelTypes.size()> _sectionPanelItems{};
    WorldPanel* _worldPanel = nullptr;
    zembrolt::BattlePanel* _battlePanel = nullptr;
    SimpleButton* _resourcesButton = nullptr;
    SimpleButton* _playerBoostButton = nullptr;
    SimpleButton* _universeInfoButton = nullptr;
    SimpleButton* _shopButton = nullptr;
    SimpleButton* _chestsButton = nullptr;

    std::optional<HudServices> _services;
    SafeAction<> _battleStartAction;
    Ties _subscriptions;
};

} // namespace zembrolt
