#pragma once

#include "ui/sound/ISoundManager.h"

namespace zembrolt {

/// A button's action with the click effect before it.
inline Action WithClickSound(ISoundManager& soundManager, Action action)
{
    return [&soundManager, action = std::move(action)] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        action();
    };
}

} // namespace zembrolt
