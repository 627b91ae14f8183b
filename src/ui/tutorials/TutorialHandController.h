#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

class CanvasGroup;
class Image;

/// The animated hand or arrow. Its own node follows the target, and the node "hand" moves about that place.
///
///     "hand", "arrow"   {"sprite", "position", "rotation"}: each picture and how it sits in the moving node
class TutorialHandController final : public Component {
public:
    /// A target in the world is seen through the camera.
    void SetUpFollowTarget(Node& target, Camera* camera, bool isArrow);
    /// Appears and taps until it is hidden. See ButtonTapTutorialData for the arguments.
    void StartTap(Vec2 pos, float yShiftRatio, float xShiftRatio, float angle, bool isWorldSpace, bool startFromCenter);
    /// Appears and taps two places on the canvas in turn until it is hidden.
    void StartPoint(Vec2 from, Vec2 to, float duration, float yShiftRatio);
    /// Fades it out, while whatever comes next goes on.
    void HideHand();
    /// Hides it at once.
    void Dispose();

    Vec2 HandPosition() const { return _hand->WorldPosition(); }

    void Load(const JsonValue& properties) override;
    void LateUpdate() override;

private:
    struct Picture {
        zembrolt::Sprite Sprite;
        Vec2 Position{0};
        float Rotation = 0;
    };

    static Picture ReadPicture(const JsonValue& json);
    void ResetLoop();
    void Reset();
    Vec2 TargetSize() const;
    void StartTapLoop();
    Tween GetShowTween();
    Tween GetTapTween(Vec2 localPosition, float distance, float duration) const;

    Node* _hand = nullptr;
    CanvasGroup* _handCanvas = nullptr;
    Image* _handImage = nullptr;
    Picture _handPicture;
    Picture _arrowPicture;
    Handle<Node> _targetToFollow;
    Handle<Camera> _currentCamera;
    Tie _handTween;
    Tie _handAppearTween;
};

} // namespace zembrolt
