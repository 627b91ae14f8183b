#pragma once

#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "core/observables/UpdatingValue.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class Button;
class Image;
class Text;

/// One member of the squad: its portrait and what it costs in energy. Its layout is Battle/WarriorCard.
class WarriorCard final : public Component {
public:
    using TapAction = std::function<void(const zembrolt::WarriorUnitData&)>;

    /// Without an action the card takes no taps. With an energy count, which must outlast the card or its Dispose,
    /// it can be tapped only while that covers the cost.
    void Init(const zembrolt::WarriorUnitData& warriorUnitData, const BattlefieldWarriorsDataContainer& warriors,
              const WarriorsVisualDataContainer& visuals, TapAction innerAction = {},
              IUpdatingValue<int>* energyCountValue = nullptr);
    /// Stops following the energy count.
    void Dispose() { _energyListener.Reset(); }

    const zembrolt::WarriorUnitData& WarriorUnitData() const { return _warriorUnitData; }
    Button& InnerButton() const { return *_innerButton; }

    void Load(const JsonValue& properties) override;

private:
    void CheckOnEnergyChanged();

    Image* _iconImage = nullptr;
    Button* _innerButton = nullptr;
    Text* _energyCount = nullptr;
    zembrolt::WarriorUnitData _warriorUnitData;
    int _energyCost = 0;
    IUpdatingValue<int>* _energyCountValue = nullptr;
    Tie _energyListener;
};

} // namespace zembrolt
