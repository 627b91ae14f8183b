#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace zembrolt {

/// Shows a warrior's stage on the images below its node, one for each step.
///
///     "sprites"   the filled pip first and the empty one last
class StagePips final : public Component {
public:
    void SetStage(int stage);

    void Load(const JsonValue& properties) override;

private:
    std::vector<Image*> _pips;
    std::vector<Sprite> _stageSprites;
};

} // namespace zembrolt
