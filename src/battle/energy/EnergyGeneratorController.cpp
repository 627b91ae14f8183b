/*
 * Uses a looping tween both as the picture of the timer and as the clock that makes energy. Init
 * listens to the count and to the battle flag. Each completed fill raises the count, and that
 * change comes back through CheckOnEnergyChange, which lets the loop run on or stops it at the
 * limit.
 */
#include "battle/energy/EnergyGeneratorController.h"

#include "battle/resources/BattleResourcesManager.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(EnergyGeneratorController);

void EnergyGeneratorController::Init(IBattleResourcesManager& battleResourcesManager,
                                     IUpdatingValue<bool>& isBattleOngoing)
{
    _battleResourcesManager = &battleResourcesManager;
    _isBattleOngoing = &isBattleOngoing;
    UpdateCount();
    _energyController->SetActive(false);
    _listeners.Add(battleResourcesManager.EnergyCount().Subscribe([this] { CheckOnEnergyChange(); }));
    _listeners.Add(isBattleOngoing.Subscribe([this] { StartFillingImage(); }));
}

void EnergyGeneratorController::OnBattleStart()
{
    _battleResourcesManager->ResetEnergyCount();
    _energyController->SetActive(true);
}

void EnergyGeneratorController::StopEnergyGeneration()
{
    _energyController->SetActive(false);
    _energyFillSequence.Reset();
    _timerImage->SetFillAmount(1);
}

void EnergyGeneratorController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _energyController = Require("energyController");
    _timerImage = Require<Image>("timerImage");
    _energyCount = Require<Text>("energyCount");
}

// Runs for energy made and energy spent alike. With a limit of 10, a change from 9 to 10 stops the
// clock, and one from 10 to 7 starts it again.
void EnergyGeneratorController::CheckOnEnergyChange()
{
    UpdateCount();
    if (_battleResourcesManager->EnergyCount().Value() < EnergyLimitation()) {
        StartFillingImage();
        return;
    }
    StopEnergyGeneration();
    // StopEnergyGeneration also hides the gauge, but at the limit it has to stay in sight, full
    // and still.
    _energyController->SetActive(true);
}

void EnergyGeneratorController::StartFillingImage()
{
    if (!_isBattleOngoing->Value()) {
        _energyFillSequence.Reset();
        return;
    }
    // Changes of the count below the limit arrive here too. Without this check, energy spent
    // halfway through a fill would throw away the time already waited.
    if (_energyFillSequence.IsActive())
        return;
    _timerImage->SetFillAmount(0);
    _energyFillSequence =
        Tween::Sequence()
            .Append(TweenFill(*_timerImage, 1, _battleResourcesManager->GeneratingTimer()).SetEase(Ease::Linear))
            .AppendCallback([this] { OnTimerFilled(); })
            .SetLoops(Tween::Forever)
            .Play();
}

void EnergyGeneratorController::OnTimerFilled()
{
    // Emptied before the energy is added: the added energy may reach the limit, and then
    // StopEnergyGeneration sets the image full. In the other order a full gauge would end up
    // looking empty.
    _timerImage->SetFillAmount(0);
    _battleResourcesManager->IncreaseEnergy(1);
}

void EnergyGeneratorController::UpdateCount()
{
    _energyCount->SetText(fmt::format("{}/{}", _battleResourcesManager->EnergyCount().Value(), EnergyLimitation()));
}

int EnergyGeneratorController::EnergyLimitation() const
{
    return _battleResourcesManager->DataManager().Data().EnergyLimitation;
}

} // namespace zembrolt
