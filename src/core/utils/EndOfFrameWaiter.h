#pragma once

#include "engine/scene/Component.h"

namespace zembrolt {

/// Calls back at the end of the current frame. Its node goes with the scene.
class EndOfFrameWaiter : public Component {
public:
    static EndOfFrameWaiter& Create();

    Tie CallAction(Action callback);
};

} // namespace zembrolt
