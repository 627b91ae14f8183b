#pragma once

#include "core/commands/ICommand.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class Image;

/// One flying icon: it springs out of its starting point, flies to its target and goes back to its pool.
class CollectableAnimationBaseItem : public Component {
public:
    using ReturnAction = std::function<void(CollectableAnimationBaseItem&)>;

    void Init(ReturnAction returnUnit);
    /// Successive indices jump to alternate sides, further and later. `callback` runs on landing, or where the icon is
    /// stopped, and may be empty.
    CommandPtr Play(Vec2 startingPosition, Vec2 targetPosition, int index, Action callback, float duration,
                    float scaleIndex);

protected:
    /// The reach of the first jump, in the units of the space that it flies in.
    virtual float StartingJumpDiff() const { return 0.7f; }

private:
    Vec2 GetStartJumpingPosition(Vec2 startingPosition, int index) const;
    void Dispose();

    ReturnAction _returnUnit;
};

/// An icon on the canvas, shown by the node "elementImage".
class CollectableAnimationUiItem final : public CollectableAnimationBaseItem {
public:
    void Load(const JsonValue& properties) override;
    void SetSprite(Sprite sprite);

private:
    float StartingJumpDiff() const override { return 50; }

    Image* _elementImage = nullptr;
};

} // namespace zembrolt
