#pragma once

#include "engine/render/Image.h"
#include "engine/render/SoftMask.h"
#include "ui/tutorials/TutorialHintBanner.h"

namespace zembrolt {

class PopupBlocker;

/// The dimmer of a tutorial layer. Its hole is only for the eye: it swallows every tap. The latest show or hide takes
/// over from the one before, whose command still completes.
class ITutorialBlocker {
public:
    virtual ~ITutorialBlocker() = default;

    virtual Node& Container() const = 0;
    /// The image, if any, cuts the hole. The command completes while the dimmer is still fading in.
    virtual CommandPtr ShowTutorialBlocker(Image* blockerTarget, Camera* camera,
                                           std::optional<Vec2> maskTargetPosition = {}) = 0;
    /// The hint goes first, with its animation.
    virtual CommandPtr HideTutorialBlocker(bool isImmediate) = 0;
    virtual void ChangeBlockerImageRaycastState(bool state) = 0;
    virtual void ShowHint(const TutorialHintBannerData& data) = 0;
    virtual void HideHint() = 0;
};

class BasicTutorialBlocker : public Component, public ITutorialBlocker {
public:
    static constexpr float OpenTime = 0.5f;
    static constexpr float CloseTime = 0.25f;

    Node& Container() const override { return GetNode(); }
    CommandPtr ShowTutorialBlocker(Image* blockerTarget, Camera* camera,
                                   std::optional<Vec2> maskTargetPosition = {}) override;
    CommandPtr HideTutorialBlocker(bool isImmediate) override;
    void ChangeBlockerImageRaycastState(bool state) override { _blockerButtonImage->SetRaycastTarget(state); }
    void ShowHint(const TutorialHintBannerData& /*data*/) override {}
    void HideHint() override {}
    /// Takes everything off the screen within the call.
    virtual void Clear();

    void Load(const JsonValue& properties) override;

protected:
    /// What plays before the content is hidden.
    virtual CommandPtr VirtualHide() = 0;

private:
    /// A show or a hide, which takes over from the one before when it starts.
    CommandPtr TakeTurn(CommandFactory getSteps);
    /// Makes a step of the show or hide that began last, which is passed over once another has begun.
    CommandPtr UnlessOvertaken(CommandFactory getStep);
    void CatchTaps();
    void CutHole(Image& hole, std::optional<Vec2> position);
    void FadeIn();

    PopupBlocker* _blocker = nullptr;
    Node* _content = nullptr;
    SoftMask* _blockerMask = nullptr;
    Image* _blockerButtonImage = nullptr;
    Node* _invisibleBlocker = nullptr;
    unsigned _turn = 0;
    Tie _fadeIn;
};

/// The dimmer with its hint banner.
class TutorialBlocker final : public BasicTutorialBlocker {
public:
    void Init(const ITutorialManager& tutorialManager) { _tutorialHintBanner->Init(tutorialManager); }

    /// It is seen only while the dimmer is up.
    TutorialHintBanner& HintBanner() const { return *_tutorialHintBanner; }
    void ShowHint(const TutorialHintBannerData& data) override;
    void HideHint() override;
    void Clear() override;

    void Load(const JsonValue& properties) override;

private:
    CommandPtr VirtualHide() override;

    TutorialHintBanner* _tutorialHintBanner = nullptr;
};

} // namespace zembrolt
