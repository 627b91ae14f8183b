/*
 * Plays the showing and hiding of a dimmer as commands that can overlap. Each show or hide raises
 * _turn when it starts, and its later steps run only while that number stands, so the newest one
 * wins. A show blocks taps first, waits a frame if there is a hole, then cuts it and starts the
 * fade; a hide waits, lets the subclass hide its hint, then calls Clear. Clear also raises _turn,
 * which stops the remaining steps of whatever was under way.
 */
#include "ui/tutorials/TutorialBlocker.h"

#include "core/commands/Commands.h"
#include "ui/popups/PopupBlocker.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(TutorialBlocker);

CommandPtr BasicTutorialBlocker::ShowTutorialBlocker(Image* blockerTarget, Camera* camera,
                                                     std::optional<Vec2> maskTargetPosition)
{
    return TakeTurn([this, hole = Handle(blockerTarget), viewer = Handle(camera), maskTargetPosition] {
        CatchTaps();
        _blockerMask->WorldToScreenPointCamera = viewer;
        // A frame lets the layout around the hole settle.
        return Sequence(hole ? Delay(0, 1) : nullptr, UnlessOvertaken([this, hole, maskTargetPosition] {
                            // The image may have been destroyed during that frame; the dimmer then
                            // comes up without a hole.
                            if (hole)
                                CutHole(*hole, maskTargetPosition);
                            FadeIn();
                            return Do();
                        }));
    });
}

CommandPtr BasicTutorialBlocker::HideTutorialBlocker(bool isImmediate)
{
    return TakeTurn([this, isImmediate] {
        // An immediate hide leaves out just the 0.25 s wait, so a hint that is up still plays its
        // animation before Clear.
        return SkippableSequence(1, isImmediate ? nullptr : Delay(CloseTime),
                                 UnlessOvertaken([this] { return VirtualHide(); }),
                                 UnlessOvertaken([this] { return Do(*this, [this] { Clear(); }); }));
    });
}

void BasicTutorialBlocker::Clear()
{
    ++_turn;
    _fadeIn.Reset();
    _content->SetActive(false);
    _invisibleBlocker->SetActive(false);
    _blockerMask->Reset();
    SetActive(false);
}

void BasicTutorialBlocker::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _blocker = Require<PopupBlocker>("dimmer");
    _blockerMask = Require<SoftMask>("dimmer");
    _blockerButtonImage = Require<Image>("dimmer");
    _invisibleBlocker = Require("invisibleBlocker");
    _content = Require("blockerContent");
}

CommandPtr BasicTutorialBlocker::TakeTurn(CommandFactory getSteps)
{
    return Defer(*this, [this, getSteps = std::move(getSteps)] {
        ++_turn;
        return getSteps();
    });
}

CommandPtr BasicTutorialBlocker::UnlessOvertaken(CommandFactory getStep)
{
    // The turn is copied when the step is made, so this has to be called from within TakeTurn's
    // steps, after the count went up. If a show took turn 4 and a hide then takes 5, the show's
    // step compares 5 with 4 and is passed over.
    return If(
        *this, [this, turn = _turn] { return _turn == turn; }, std::move(getStep));
}

void BasicTutorialBlocker::CatchTaps()
{
    _fadeIn.Reset();
    _blockerMask->Reset();
    _blocker->SetActive(false);
    // Stands in for the dimmer, which is off until the fade starts; FadeIn switches it off once
    // the dimmer is up.
    _invisibleBlocker->SetActive(true);
    SetActive(true);
}

void BasicTutorialBlocker::CutHole(Image& hole, std::optional<Vec2> position)
{
    if (position)
        hole.GetNode().SetWorldPosition(*position);
    _blockerMask->AlphaMask = hole.GetSprite();
    _blockerMask->MaskArea = hole.GetNode();
}

void BasicTutorialBlocker::FadeIn()
{
    // Tied to _fadeIn rather than awaited, so the next CatchTaps or Clear can cut it.
    Run(_fadeIn,
        Sequence(_blocker->ShowPopupBlocker(OpenTime), Do(*this, [this] { _invisibleBlocker->SetActive(false); })));
    _content->SetActive(true);
}

void TutorialBlocker::ShowHint(const TutorialHintBannerData& data)
{
    Run(*this, _tutorialHintBanner->ShowHint(data.StepName, data.Key, data.Position));
}

void TutorialBlocker::HideHint()
{
    Run(*this, _tutorialHintBanner->HideHintWithAnimation());
}

void TutorialBlocker::Clear()
{
    BasicTutorialBlocker::Clear();
    // HideHint tells its listeners even when nothing was showing, so a banner that VirtualHide has
    // already closed is left alone.
    if (_tutorialHintBanner->IsActiveSelf())
        _tutorialHintBanner->HideHint();
}

void TutorialBlocker::Load(const JsonValue& properties)
{
    BasicTutorialBlocker::Load(properties);
    _tutorialHintBanner = Require<TutorialHintBanner>("hintBanner");
}

CommandPtr TutorialBlocker::VirtualHide()
{
    return _tutorialHintBanner->IsActiveSelf() ? _tutorialHintBanner->HideHintWithAnimation() : Do();
}

} // namespace zembrolt
