#pragma once

#include "battle/types/WarriorData.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {

/// The sound manager, with what a battle asks of it.
class ICustomSoundManager : public virtual ISoundManager {
public:
    /// The sound of one swing, by the striker's type and culture.
    virtual void PlayHitSfx(IWarriorUnitData& warriorUnitData, float volume) = 0;
    /// Fades to the music of the battle state. Unless forced, it does so again at the end of each clip, until the
    /// first forced check.
    [[nodiscard]] virtual CommandPtr CheckCurrentMusic(bool isForce) = 0;
};

} // namespace zembrolt
