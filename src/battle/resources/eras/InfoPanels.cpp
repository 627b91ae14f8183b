#include "battle/resources/eras/InfoPanels.h"

#include "battle/resources/NameTerms.h"
#include "battle/types/BattleTypeUtil.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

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
    if (IsShowingInProcess() || IsHidingInProcess())
        return;
    _eraText->SetTerm(NameTerm(cultureType));
    _infoText->SetTerm(AgeInfoTerm(cultureType));

    const UniverseType universe = _playerBattleManager->CurrentUniverse();
    const auto& types = BattleTypeUtil::WarriorTypes;
    for (std::size_t i = 0; i < _warriorImages.size(); ++i) {
        _warriorImages[i]->SetActive(i < types.size());
        if (i < types.size())
            _warriorImages[i]->SetSprite(_visuals->GetData(universe, cultureType, types[i])->ViewSprite);
    }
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
