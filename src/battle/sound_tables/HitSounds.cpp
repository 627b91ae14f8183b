/*
 * Chooses the sound of a blow from a table with a row for each culture and a column for each
 * warrior type. The caller supplies the random roll, so the same arguments give the same sound.
 */
#include "battle/sound_tables/HitSounds.h"

#include "core/utils/FindRow.h"
#include "engine/base/Errors.h"

namespace zembrolt {
namespace {

using enum CultureType;
using enum SfxText;

// The comparison is strict: a roll of 0.05 shouts, while 0.1 gives the culture's own sound.
constexpr float ShoutChance = 0.1f;

struct HitSounds {
    CultureType Culture;
    SfxText Swordsman;
    SfxText Archer;
    SfxText Guardian;
};

// The columns follow the order of the struct's fields. They share one type, so swapped entries
// would still compile.
constexpr auto HitSoundTable = std::to_array<HitSounds>({
    {StoneAge, BatHit, ArrowHit, MixedSwordHit},
    {FarmAge, BatHit, ArrowHit, MixedSwordHit},
    {SpartanAge, SwordHit, ArrowHit, MixedSwordHit},
    {Renaissance, SwordHit, ArtilleryAttack, BatHit},
    {ModernAge, KnifeHit, AutomateFire, TankFire},
    {SpaceAge, SwordHit, SpaceMultiGunFire, SpaceMultiGunFire},
    {NeolithicAge, KnifeHit, ArrowHit, BatHit},
    {BronzeAge, BatHit, ArrowHit, MixedSwordHit},
    {SamuraiAge, KnifeHit, ArrowHit, MixedSwordHit},
    {BritishEmpire, SwordHit, ArtilleryAttack, MultiGunFire},
    {WorldWar, BatHit, TankFire, ArtilleryAttack},
    {RobotAge, SwordHit, SpaceMultiGunFire, SpaceMultiGunFire},
});

// Used when a culture has no row. Its own culture is a filler that the search never sees, as this
// row is outside the table.
constexpr HitSounds UnknownCultureSounds{{}, SwordHit, FightingManVoice, FightingManVoice};

} // namespace

SfxText GetHitSfx(WarriorType warriorType, CultureType cultureType, float roll)
{
    const HitSounds* const row = FindRow(HitSoundTable, &HitSounds::Culture, cultureType);
    const HitSounds& sounds = row ? *row : UnknownCultureSounds;
    switch (warriorType) {
    case WarriorType::Swordsman:
        return roll < ShoutChance ? FightingManVoice : sounds.Swordsman;
    case WarriorType::Archer:
        return sounds.Archer;
    case WarriorType::Guardian:
        return sounds.Guardian;
    }
    throw ArgumentOutOfRange("warriorType", warriorType);
}

} // namespace zembrolt
