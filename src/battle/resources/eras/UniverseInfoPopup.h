#pragma once

#include "battle/resources/eras/UniverseInfoPopupData.h"
#include "core/utils/PendingGrant.h"
#include "engine/scene/Layout.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class CustomInfoPanel;
class PopupTutorial;
class UniverseInfoPopupInfoPanel;
class UniverseInfoPopupItem;

/// The eras of the player's universe as a strip, where the player evolves into the next one or travels on from the
/// last. An evolution happens a few seconds after it is paid for: meanwhile the player cannot close the popup, a quit
/// waits, and a close from elsewhere makes it happen at once.
///
///     "row"   the layout of a UniverseInfoPopupItem
class UniverseInfoPopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;
    void Dispose() override;

private:
    void StartUp() override;
    void OnOpeningComplete() override;
    bool IsCloseButtonActive() const override { return !_paidEvolution && Popup::IsCloseButtonActive(); }
    void OnClosingStarted() override;
    void Shutdown() override;

    void SetView();
    void ScrollToTargetProgressItem(CultureType cultureType, float duration = 0);
    std::size_t PositionOf(CultureType cultureType) const;

    void EvolveToNextCulture();
    void FinishEvolution();
    void UniverseTravelAction();

    void TryStartTutorial();
    CommandPtr GetTourCommand();
    CommandPtr GetFirstEvolutionCommand(Button& upgradeButton);

    Layout _rowLayout;
    Node* _infoItemsContainer = nullptr;
    Button* _closeButton = nullptr;
    Text* _titleText = nullptr;
    UniverseInfoPopupInfoPanel* _infoPanel = nullptr;
    CustomInfoPanel* _travelInfoPanel = nullptr;
    PopupTutorial* _tutorial = nullptr;
    Image* _introTutorialImage = nullptr;
    Node* _hintPlace = nullptr;

    std::shared_ptr<const UniverseInfoPopupData> _data;
    std::vector<UniverseInfoPopupItem*> _infoPopupItems;
    std::optional<PendingGrant> _paidEvolution;
    Tie _scroll;
};

} // namespace zembrolt
