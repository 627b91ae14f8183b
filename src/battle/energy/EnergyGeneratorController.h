#pragma once

#include "core/observables/UpdatingValue.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class IBattleResourcesManager;
class Image;
class Text;

/// The energy gauge, which is also the energy's clock: while a battle runs and the count is below the limit, its
/// timer fills over and over in game time and adds one energy each time.
class EnergyGeneratorController final : public Component {
public:
    void Init(IBattleResourcesManager& battleResourcesManager, IUpdatingValue<bool>& isBattleOngoing);
    void Dispose() { _listeners.Clear(); }

    /// Empties the energy and shows the gauge.
    void OnBattleStart();
    /// Stops the clock and hides the gauge.
    void StopEnergyGeneration();

    void Load(const JsonValue& properties) override;

private:
    void CheckOnEnergyChange();
    void StartFillingImage();
    void OnTimerFilled();
    void UpdateCount();
    int EnergyLimitation() const;

    Node* _energyController = nullptr;
    Image* _timerImage = nullptr;
    Text* _energyCount = nullptr;
    IBattleResourcesManager* _battleResourcesManager = nullptr;
    IUpdatingValue<bool>* _isBattleOngoing = nullptr;
    Tie _energyFillSequence;
    Ties _listeners;
};

} // namespace zembrolt
