#pragma once

#include "engine/scene/Component.h"

namespace zembrolt {

/// Gives the canvas on its node the main camera as its world camera.
class CameraCanvasUtil : public Component {
public:
    void Awake() override;
};

} // namespace zembrolt
