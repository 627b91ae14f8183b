#pragma once

#include "engine/input/Input.h"
#include "ui/camera/CustomPolygon.h"
#include "ui/camera/ICameraController.h"

namespace zembrolt {

class IBlocker;
class IPopupBaseManager;
class ITouchManager;
class ITutorialBaseManager;

/// The rig of the camera, which is its child "camera"; the nodes under that mark the corners of the view. One finger
/// pans, two zoom, and the view is kept inside the allowed ground. Until SetData frees an axis or the zoom, the camera
/// stays as the scene has it. Its commands may outlive it, and then do nothing.
class CameraController : public Component, public ICameraController {
public:
    static constexpr float DefaultZoomSize = 5.7f;
    static constexpr float ZoomMinSize = 3.42f;
    static constexpr float ZoomMaxSize = 12.825f;

    void Init(ITouchManager& touchManager, IPopupBaseManager& popupManager, ITutorialBaseManager& tutorialBaseManager,
              IBlocker& blocker);
    /// Takes the camera home, tuned to the screen's shape if the data says how.
    void SetData(CommonCameraData cameraData, Action callback = {});

    // Tuning of the pan, shared by all controllers.
    static void ChangeSpeedCoefficient(float value);
    static void ChangeInertiaCoefficient(float value);

    Camera& GetCamera() const override { return *_camera; }
    float CameraOrthographicSize() const override;
    void SetCameraOrthographicSize(float size);
    ISafeAction<float>& OnCameraOrthographicSizeChanged() const override { return _onCameraOrthographicSizeChanged; }
    /// The view's width and height in world units, as of the last change of size.
    Vec2 Boundaries() const { return _boundaries; }
    float CameraZoomChatPercent() const override;
    float CameraZoomDecorPlacementPercent() const override { return 0.3f; }
    void SetFollowTargetData(std::optional<CommonCameraFollowTargetData> followTargetData) override;

    CommandPtr MoveTo(Vec3 destination, float duration = 0.5f, Action callback = {}, float accuracy = 10,
                      Ease ease = Ease::Linear) override;
    /// With the zoom not changeable it does nothing, and the callback does not run.
    CommandPtr ZoomTo(float targetSize, float duration = 0, float accuracy = 100, Action callback = {},
                      bool isForce = false);
    CommandPtr ZoomToWithPercent(float zoomPercent = 0.25f, float duration = 0.3f, Action callback = {},
                                 bool isForce = false) override;
    CommandPtr ZoomToPoint(Vec2 pointOfInterest, float size);
    CommandPtr ZoomToPointWithPercent(Vec2 pointOfInterest, float zoomPercent, float duration,
                                      bool isForce = false) override;
    CommandPtr FocusOnDefaultCenter(float duration = 1);
    CommandPtr ZoomOutToDefaultState(float duration = 1, bool isForce = false) override;
    /// Changes the size in `accuracy` steps, leaving out those that do not fit.
    CommandPtr GetInstantChangeCameraSizeCommand(float targetSize, float accuracy = 100);
    CommandPtr CheckCameraOptimization(Action callback = {});

    void Load(const JsonValue& properties) override;
    void FixedUpdate() override;

protected:
    /// Needs Init.
    virtual void CheckNavigation();
    bool HasTouchManager() const { return _touchManager != nullptr; }

private:
    void Pinch(const std::vector<Touch>& touches);
    void Pan(const std::vector<Touch>& touches);
    Vec2 TakePanOffset();

    CommandPtr Script(std::weak_ptr<ICommand>& running, CommandPtr change, Action callback);
    CommandPtr GetMoveCommand(Vec2 destination, float duration, float accuracy, Ease ease);
    CommandPtr GetZoomCommand(float targetSize, float duration, bool isForce);

    /// Puts the corner points at the corners of the view.
    void CheckCameraBoundaries();
    bool IsCameraInside(Vec2 shift = Vec2(0)) const;
    /// Moves along each axis on which the view stays inside; false if there is none.
    bool TryChangeCameraPosition(Vec2 position);
    bool TryChangeCameraOrthographicSize(float delta, bool isForce);

    Camera* _camera = nullptr;
    std::vector<Node*> _cornerPoints;
    ITouchManager* _touchManager = nullptr;
    IPopupBaseManager* _popupManager = nullptr;
    ITutorialBaseManager* _tutorialBaseManager = nullptr;
    IBlocker* _blocker = nullptr;

    CommonCameraData _cameraData;
    CustomPolygon _customPolygon;
    std::optional<CommonCameraFollowTargetData> _followTargetData;
    // The scripts under way. These expire with an abandoned script, which therefore cannot lock the navigation.
    std::weak_ptr<ICommand> _autoMove;
    std::weak_ptr<ICommand> _autoZoom;

    float _lastZoomDelta = 0;
    float _lastZoomMoveDelta = 0;
    Vec2 _movementInertia{0};
    Vec2 _boundaries{0};
    SafeAction<float> _onCameraOrthographicSizeChanged;
};

/// The controller of the game's scene, which stands there for some frames before Init.
class CustomCameraController : public CameraController {
protected:
    void CheckNavigation() override;
};

} // namespace zembrolt
