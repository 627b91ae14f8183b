#pragma once

#include "core/rewards/ShopTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class Button;
class Image;
class ISoundManager;

/// One of the shop's tabs, whose icon pulses when it is chosen.
///
///     "type"                             the block that it opens
///     "activeSprite", "inactiveSprite"   its two backgrounds
class ShopBlockButton final : public Component {
public:
    ShopBlockType BlockType() const { return _blockType; }

    void Init(ISoundManager& soundManager, std::function<void(ShopBlockType)> onClick);
    void SetButtonState(bool isActive);

    void Load(const JsonValue& properties) override;

private:
    ShopBlockType _blockType{};
    Button* _innerButton = nullptr;
    Image* _background = nullptr;
    Image* _icon = nullptr;
    Sprite _activeSprite;
    Sprite _inactiveSprite;
    Tie _pulse;
};

} // namespace zembrolt
