/*
 * Fills the culture panel with a name, a text and portraits, and leaves the showing and hiding to
 * PopupInfoPanel. Init stores plain pointers to the battle manager and the visuals, so it must run
 * before ShowInfoPanel and both objects must outlive the panel's use.
 */
#include "battle/resources/eras/InfoPanels.h"

#include "battle/resources/NameTerms.h"
#include "battle/types/BattleTypeUtil.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "ui/widgets/FillViews.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(UniverseInfoPopupInfoPanel);
ZEMBROLT_COMPONENT(CustomInfoPanel);

void UniverseInfoPopupInfoPanel::Init(const IPlayerBattleManager& playerBattleManager,
                                      const WarriorsVisualDataContainer& visuals)
{
    _playerBattleManager = &playerBattleManager;
    _visuals = &visuals;
    PopupInfoPanel::Init();
}

void UniverseInfoPopupInfoPanel::ShowInfoPanel(CultureType cultureType)
{
    // Returning before the texts are set keeps the content from changing in the middle of a
    // transition.
    if (IsShowingInProcess() || IsHidingInProcess())
        return;
    _eraText->SetTerm(NameTerm(cultureType));
    _infoText->SetTerm(AgeInfoTerm(cultureType));

    // Read on each call, so the portraits match the universe the player is in now.
    const UniverseType universe = _playerBattleManager->CurrentUniverse();
    FillViews(_warriorImages, BattleTypeUtil::WarriorTypes, [&](Image& image, WarriorType type) {
        image.SetSprite(_visuals->GetData(universe, cultureType, type)->ViewSprite);
    });
    Show(0.3f);
}

void UniverseInfoPopupInfoPanel::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _eraText = Require<Text>("eraText");
    _infoText = Require<Text>("infoText");
    _warriorImages = Require("warriorImages")->GetAll<Image>();
}

} // namespace zembrolt
