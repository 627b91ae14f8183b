/*
 * Maps the world to the canvas through the newest active camera. Awake appends each camera to a
 * list kept by Process::Local, and Main returns the last one there that is active and enabled.
 */
#include "engine/render/Camera.h"

#include "engine/base/Process.h"
#include "engine/base/Properties.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace zembrolt {
namespace {

struct CameraList {
    std::vector<Handle<Camera>> OldestFirst;
};

} // namespace

ZEMBROLT_COMPONENT(Camera);

Camera* Camera::Main()
{
    Camera* newest = nullptr;
    for (const Handle<Camera>& camera : Process::Local<CameraList>().OldestFirst) {
        if (camera && camera->IsActiveAndEnabled())
            newest = camera.Get();
    }
    return newest;
}

float Camera::OrthographicSize() const
{
    const Vec2 canvas = Screen::CanvasSize();
    // A width wins over the size: 16 units on a canvas of 1920 by 1080 give 16 * 1080 / 1920 / 2 =
    // 4.5.
    return _width ? *_width * canvas.y / canvas.x / 2 : _size;
}

void Camera::SetOrthographicSize(float size)
{
    _size = size;
    // A width left in place would override the new size.
    _width.reset();
}

Affine Camera::WorldToCanvas() const
{
    const Vec2 middle = Screen::CanvasSize() * 0.5f;
    // With a canvas 1080 high and a size of 5, a world unit is 540 / 5 = 108 canvas units.
    const float scale = middle.y / OrthographicSize();
    return Affine::From(middle - GetNode().WorldPosition() * scale, 0, Vec2(scale));
}

void Camera::Load(const JsonValue& properties)
{
    properties.AllowOnly({"size", "width"});
    ReadPositive(properties, "size", _size);
    ReadPositive(properties, "width", _width);
}

void Camera::Awake()
{
    auto& cameras = Process::Local<CameraList>().OldestFirst;
    std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera; });
    cameras.emplace_back(this);
}

} // namespace zembrolt
