#pragma once

#include "engine/render/Visual.h"

namespace zembrolt {

/// While it is enabled, clips everything at and below its node to the upright box around the node's rectangle.
class Mask : public Visual {
public:
    void Load(const JsonValue& properties) override;
    void Modify(DrawState& state) const override;
};

} // namespace zembrolt
