#pragma once

#include "engine/render/Visual.h"

namespace zembrolt {

/// A subtree of the world that is drawn as one: by "layer", and within a layer the higher on the screen first. A
/// group inside another sorts on its own. What is in no group lies behind the groups of layer 0.
class SortingGroup : public Visual {
public:
    void Load(const JsonValue& properties) override;
    void Modify(DrawState& state) const override;

private:
    int _layer = 0;
};

} // namespace zembrolt
