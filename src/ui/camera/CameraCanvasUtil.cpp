/*
 * Looks up the main camera once, on waking, for the node's canvas.
 */
#include "ui/camera/CameraCanvasUtil.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(CameraCanvasUtil);

void CameraCanvasUtil::Awake()
{
    Require<Canvas>()->SetWorldCamera(Camera::Main());
}

} // namespace zembrolt
