#pragma once

#include "engine/base/Enums.h"

namespace zembrolt {

// A member's name is the name of its clip in assets/data/SoundData.json.

BOOST_DEFINE_ENUM_CLASS(SfxText, PopupAppear, PopupDisappear, SwordHit, BatHit, ArrowHit, ArtilleryAttack, CoinsCollect,
                        BattleWin, BattleLose, ButtonClick, FightingManVoice, LevelUp, UnitLevelUp, GunFire,
                        MultiGunFire, AutomateFire, TankFire, SpaceGunFire, SpaceMultiGunFire, KnifeHit, MixedSwordHit)

BOOST_DEFINE_ENUM_CLASS(MusicText, BackgroundMusic, BattleMusic)

} // namespace zembrolt
