/*
 * Builds a row for each culture of the current universe, brings the strip to the player's culture
 * and carries out evolutions and travel. A row that has taken its payment calls
 * EvolveToNextCulture, which scrolls, unlocks the next row and ends in FinishEvolution. Shutdown
 * calls FinishEvolution as well, and _paidEvolution tells whether there is still an evolution to
 * deliver. The tutorial starts only after the opening is complete and stops as soon as closing
 * starts.
 */
#include "battle/resources/eras/UniverseInfoPopup.h"

#include "battle/resources/NameTerms.h"
#include "battle/resources/PopupTutorial.h"
#include "battle/resources/eras/InfoPanels.h"
#include "battle/resources/eras/UniverseInfoPopupItem.h"
#include "battle/types/BattleTypeUtil.h"
#include "core/commands/Commands.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace zembrolt {

ZEMBROLT_COMPONENT(UniverseInfoPopup);

using enum TutorialsStepName;

namespace {

/// Where the strip stands for each culture of a universe. The layout's rows are spaced to suit.
constexpr std::array<float, 6> StripPositions{0, -100, -600, -1100, -1550, -1740};

} // namespace

void UniverseInfoPopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"row"});
    _rowLayout = properties.Get<Layout>("row");
    _infoItemsContainer = Require("infoItemsContainer");
    _closeButton = Require<Button>("closeButton");
    _titleText = Require<Text>("titleText");
    _infoPanel = Require<UniverseInfoPopupInfoPanel>("infoPanel");
    _travelInfoPanel = Require<CustomInfoPanel>("travelInfoPanel");
    _tutorial = Require<PopupTutorial>();
    _introTutorialImage = Require<Image>("introTutorialImage");
    _hintPlace = Require("hintPlace");
}

void UniverseInfoPopup::Dispose()
{
    Popup::Dispose();
    _scroll.Reset();
    // The list is emptied before the rows are disposed, so a second Dispose finds nothing to do
    // and SetView would build new rows on a later StartUp.
    for (UniverseInfoPopupItem* const row : std::exchange(_infoPopupItems, {}))
        row->Dispose();
}

void UniverseInfoPopup::StartUp()
{
    Popup::StartUp();
    _data = GetPopupData<UniverseInfoPopupData>();
    _closeButton->SetOnClick(*this, [this] { CloseWithSound(); });
    _travelInfoPanel->Init();
    _infoPanel->Init(_data->PlayerBattleManager, _data->WarriorsVisualDataContainer);
    _tutorial->Init(_data->TutorialManager, _data->TutorialStepController);
    // The rows must exist before the scroll, because PositionOf looks the culture up among them.
    SetView();
    ScrollToTargetProgressItem(_data->PlayerBattleManager.CurrentCulture());
}

void UniverseInfoPopup::OnOpeningComplete()
{
    Popup::OnOpeningComplete();
    TryStartTutorial();
}

void UniverseInfoPopup::OnClosingStarted()
{
    Popup::OnClosingStarted();
    _tutorial->Stop();
}

void UniverseInfoPopup::Shutdown()
{
    // Closing in the middle of the animation still delivers the evolution that was paid for. With
    // none pending this does nothing.
    FinishEvolution();
    Popup::Shutdown();
}

void UniverseInfoPopup::SetView()
{
    const UniverseType universe = _data->PlayerBattleManager.CurrentUniverse();
    _titleText->SetTerm(NameTerm(universe));
    // Existing rows are kept, so a repeated call only refreshes the title.
    if (!_infoPopupItems.empty())
        return;

    const UniverseInfoPopupItem::Actions actions{
        .UpgradeCulture = Guard([this] { EvolveToNextCulture(); }),
        .UniverseTravel = Guard([this] { UniverseTravelAction(); }),
        .OnInfoPressed = Guard([this](CultureType culture) { _infoPanel->ShowInfoPanel(culture); }),
        .ShowTravelInfoPanel = Guard([this] { _travelInfoPanel->ShowInfoPanel(); }),
    };
    // Rows are added in the order of the universe's cultures. EvolveToNextCulture depends on it,
    // since it takes the row after the current one as the next culture.
    for (const CultureType culture : BattleTypeUtil::GetUniverseCultureTypes(universe)) {
        auto& row = _rowLayout.Instantiate<UniverseInfoPopupItem>(*_infoItemsContainer);
        row.Init(_data, culture, actions);
        _infoPopupItems.push_back(&row);
    }
}

void UniverseInfoPopup::ScrollToTargetProgressItem(CultureType cultureType, float duration)
{
    // The index is clamped to the table: position 2 gives -600, while position 6, which is what a
    // culture without a row yields among six rows, becomes 5 and gives -1740.
    const float x = StripPositions[std::min(PositionOf(cultureType), StripPositions.size() - 1)];
    if (duration > 0)
        _scroll = TweenAnchoredX(*_infoItemsContainer, x, duration).SetEase(Ease::OutSine).Play();
    else
        _infoItemsContainer->SetAnchoredPosition({x, _infoItemsContainer->AnchoredPosition().y});
}

/// The number of rows for a culture that has none.
std::size_t UniverseInfoPopup::PositionOf(CultureType cultureType) const
{
    return std::ranges::find(_infoPopupItems, cultureType, &UniverseInfoPopupItem::CultureType) -
           _infoPopupItems.begin();
}

void UniverseInfoPopup::EvolveToNextCulture()
{
    // From row 2 of six the next is 3. From the last row it is 6, and for a culture without a row
    // it is 7, so the check below stops both.
    const std::size_t next = PositionOf(_data->PlayerBattleManager.CurrentCulture()) + 1;
    if (next >= _infoPopupItems.size())
        return;
    UniverseInfoPopupItem& nextRow = *_infoPopupItems[next];

    // Set before the animation starts, so that a close at any point during it finds the evolution
    // still pending.
    _paidEvolution = PendingGrant::Begin();
    _closeButton->SetInteractable(false);
    // The first Do only starts the one-second scroll, and the Delay of 1 after it makes the unlock
    // wait for the strip to arrive, 1.2 seconds after the start. The evolution itself comes last,
    // so the rows change their buttons only after the lock is gone.
    KeepWhileOpen(
        Run(Sequence(Delay(0.2f), Do(*this, [this, &nextRow] { ScrollToTargetProgressItem(nextRow.CultureType(), 1); }),
                     Delay(1), nextRow.Unlock(), Do(*this, [this] { FinishEvolution(); }))));
}

void UniverseInfoPopup::FinishEvolution()
{
    // Reads and clears the pending evolution in one step. Whichever of the sequence and Shutdown
    // comes second returns here, so one payment advances the culture once.
    if (!std::exchange(_paidEvolution, std::nullopt))
        return;
    _closeButton->SetInteractable(true);
    _data->PlayerBattleManager.EvolveCulture();
}

void UniverseInfoPopup::UniverseTravelAction()
{
    _data->PlayerBattleManager.TravelToNextUniverse();
    // SetView does not replace existing rows, so closing is what takes the old universe's strip
    // off the screen.
    CloseWithSound();
}

void UniverseInfoPopup::TryStartTutorial()
{
    const ITutorialManager& steps = _data->TutorialManager;
    Button& firstUpgrade = _infoPopupItems.front()->UpgradeButton();
    // Whether the first row's upgrade button can be pressed chooses the branch: the tour when it
    // cannot, the guided first evolution when it can. The conditions are lambdas so that they are
    // tested after the wait, not while the sequence is being built.
    _tutorial->Play(Sequence(
        // The step that led here lasts until its dimmer has faded, which can take longer than the popup's opening.
        While(
            *this, [&steps] { return steps.IsStepInProgress(OpenUniverseInfoPopup); }, [] { return Delay(0, 1); }),
        If(
            *this, [&] { return !firstUpgrade.IsInteractable() && steps.CanStartStep(UniverseInfoPopup1); },
            [this] { return GetTourCommand(); }),
        If(
            *this, [&] { return firstUpgrade.IsInteractable() && steps.CanStartStep(UniverseInfoPopup2); },
            [this, &firstUpgrade] { return GetFirstEvolutionCommand(firstUpgrade); })));
}

CommandPtr UniverseInfoPopup::GetTourCommand()
{
    return Sequence(
        _tutorial->GetExplainCommand(UniverseInfoPopup1, "UniverseInfoPopup1", *_hintPlace, *_introTutorialImage),
        _tutorial->GetCompleteCommand(UniverseInfoPopup1));
}

CommandPtr UniverseInfoPopup::GetFirstEvolutionCommand(Button& upgradeButton)
{
    // A player who can evolve at once has skipped the tour. Its step is completed here, ahead of
    // the tap step, so that the tour is not left open behind it.
    return Sequence(If(
                        *this, [this] { return !_data->TutorialManager.IsStepComplete(UniverseInfoPopup1); },
                        _tutorial->GetCompleteCommand(UniverseInfoPopup1)),
                    _tutorial->GetTapCommand(UniverseInfoPopup2, "UniverseInfoPopup2", *_hintPlace, upgradeButton),
                    _tutorial->GetCompleteCommand(UniverseInfoPopup2));
}

} // namespace zembrolt
