#pragma once

#include "engine/render/Visual.h"

namespace zembrolt {

/// Fades everything at and below its node, and decides whether buttons there answer and whether taps stop there.
/// Properties: "alpha", "interactable", "blocksRaycasts".
class CanvasGroup : public Visual {
public:
    float Alpha() const { return _alpha; }
    /// Kept between 0 and 1.
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;
    void Modify(DrawState& state) const override { state.Tint.A *= _alpha; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

} // namespace zembrolt
