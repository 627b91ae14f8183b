#pragma once

#include "engine/scene/Node.h"

namespace zembrolt {

class AnchorPresetsUtil {
public:
    enum class Preset {
        TopLeft,
        TopMiddle,
        TopRight,
        TopStretch,
        MiddleLeft,
        MiddleMiddle,
        MiddleRight,
        MiddleStretch,
        BottomLeft,
        BottomMiddle,
        BottomRight,
        BottomStretch,
        StretchStretch
    };

    /// Sets the anchors, and if asked the pivot that goes with them.
    static void ChangePreset(Node& rect, Preset preset, bool changePivot);
};

} // namespace zembrolt
