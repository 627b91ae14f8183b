#pragma once

#include "battle/resources/army/BattleResourcesPopupData.h"

namespace zembrolt {

BOOST_DEFINE_ENUM_CLASS(ResourceInfoItemType, Health, Defence, Attack)

/// One attribute of the shown warrior, and what the next step adds to it.
///
///     "type"   which attribute
class ResourcesWarriorInfoItem final : public Component {
public:
    void Init(const BattleResourcesPopupData& data, const SelectedWarrior& selectedWarrior);
    void Dispose() { _subscription.Reset(); }
    void SetView();

    void Load(const JsonValue& properties) override;

private:
    struct Figures {
        float Current;
        float Increment;
    };

    Figures GetFigures(const WarriorResourceData& record) const;

    ResourceInfoItemType _resourceInfoItemType = ResourceInfoItemType::Health;
    Text* _skillCurrentValueText = nullptr;
    Text* _skillUpgradingValueText = nullptr;
    const BattleResourcesPopupData* _data = nullptr;
    const SelectedWarrior* _selectedWarrior = nullptr;
    Tie _subscription;
};

} // namespace zembrolt
