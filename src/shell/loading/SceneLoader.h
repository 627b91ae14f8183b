#pragma once

#include "core/commands/ICommand.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

class CanvasGroup;
class IBlocker;
class Image;

/// The loading screen, laid out in Ui/SceneLoader: the title picture with its bar while the game starts, and after
/// that a curtain or a black screen. Its node is a canvas.
class SceneLoader final : public Component {
public:
    static constexpr float CurtainAnimationDuration = 0.4f;

    /// From now on it holds the blocker while it shows.
    void Init(IBlocker& blocker) { _blocker = &blocker; }

    CommandPtr StartLoader(bool isLocationChange, bool isChangeWithBlackScreen);
    CommandPtr EndLoader(bool isLocationChange, bool isChangeWithBlackScreen);
    void ChangeProgressBar(float progress);
    /// From the start of StartLoader to the end of EndLoader.
    bool IsActive() const { return _isActive; }

    void Load(const JsonValue& properties) override;

private:
    void ShowView(bool isLocationChange);
    void HideViews();
    Tween Cover(bool isBlackScreen);
    Tween Uncover(bool isBlackScreen);

    Node* _gameStartView = nullptr;
    Node* _locationChangeView = nullptr;
    Node* _curtain = nullptr;
    Image* _progressImage = nullptr;
    CanvasGroup* _blackScreen = nullptr;
    IBlocker* _blocker = nullptr;
    bool _isActive = false;
};

} // namespace zembrolt
