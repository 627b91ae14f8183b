/*
 * Tests which music clip plays as battles start and end, and which sound a blow makes. The sound
 * manager runs on a real scene node, and the tests read the clips held by its audio sources. It
 * asks for the battle state through a callback, so a test steers it by changing _isBattleOngoing
 * and letting time pass.
 */
#include "battle/sound_tables/CustomSoundManager.h"

#include "battle/sound_tables/HitSounds.h"
#include "core/commands/Run.h"
#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;

class CustomSoundManagerTest : public EngineTest {
protected:
    CustomSoundManagerTest()
    {
        _sound.Init(_settings, [this] { return _isBattleOngoing; });
    }

    std::vector<std::string_view> Playing() const
    {
        std::vector<std::string_view> names;
        for (const AudioSource* source : _sound.GetNode().GetAll<AudioSource>()) {
            if (!source->Clip().Name().empty())
                names.push_back(source->Clip().Name());
        }
        return names;
    }

    DataManager _store;
    DeviceSettingsDataManager _settings{_store, {"English"}};
    CustomSoundManager& _sound = Scene::Root().AddChild("sound").Add<CustomSoundManager>();
    bool _isBattleOngoing = false;
};

TEST_F(CustomSoundManagerTest, TheMusicIsChosenAfterEachClipUntilABattleTakesOver)
{
    const float longestClip =
        std::max(_sound.GetClipDuration(MusicText::BackgroundMusic), _sound.GetClipDuration(MusicText::BattleMusic));
    Wait(3);
    EXPECT_THAT(Playing(), ElementsAre("BackgroundMusic"));
    _isBattleOngoing = true;
    Wait(_sound.GetClipDuration(MusicText::BackgroundMusic));
    EXPECT_THAT(Playing(), ElementsAre("BattleMusic"));

    _isBattleOngoing = false;
    Keep(Run(_sound.CheckCurrentMusic(true)));
    Wait(2.1);
    _isBattleOngoing = true;
    // The wait outlasts either clip, so a choice made at the end of a clip would show by now. The
    // battle flag alone no longer changes the music once CheckCurrentMusic(true) has run.
    Wait(longestClip + 3);
    EXPECT_THAT(Playing(), ElementsAre("BackgroundMusic"));
}

TEST_F(CustomSoundManagerTest, ABlowSoundsOfItsStrikerAndOnlySwordsmenShout)
{
    _sound.PlayHitSfx({UniverseType::UniverseN2, CultureType::WorldWar, WarriorType::Guardian}, 0.2f);
    EXPECT_THAT(Playing(), ElementsAre("ArtilleryAttack"));
    // The shout needs a value strictly below 0.1: 0.09 gives the voice and 0.1 the sword. An
    // archer does not shout even at 0.
    EXPECT_EQ(GetHitSfx(WarriorType::Swordsman, CultureType::SpartanAge, 0.09f), SfxText::FightingManVoice);
    EXPECT_EQ(GetHitSfx(WarriorType::Swordsman, CultureType::SpartanAge, 0.1f), SfxText::SwordHit);
    EXPECT_EQ(GetHitSfx(WarriorType::Archer, CultureType::ModernAge, 0), SfxText::AutomateFire);
    EXPECT_THROW(GetHitSfx(WarriorType{3}, CultureType::StoneAge, 0), std::out_of_range);
}

} // namespace

} // namespace zembrolt
