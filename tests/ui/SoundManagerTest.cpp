/*
 * Plays effects and music through the sound manager and checks which clips its audio sources hold
 * and at what volume and pitch. Sources appear as they are needed and are reused, so the tests
 * look them up again or rely on the first one staying the music's. Gradual changes are commands
 * that a test runs and then samples at chosen moments, while the volumes themselves live in the
 * device settings.
 */
#include "ui/sound/SoundManager.h"

#include "core/commands/Commands.h"
#include "core/commands/GameTimeScale.h"
#include "core/save/DataManager.h"
#include "core/save/DeviceSettingsDataManager.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { _sound.Init(_settings); }

    // Collected anew at each call, since playing something can add a source.
    std::vector<AudioSource*> Sources() const { return _sound.GetNode().GetAll<AudioSource>(); }

    /// What each source holds, the effects' first.
    std::vector<std::string_view> Clips() const
    {
        std::vector<std::string_view> names;
        for (const AudioSource* source : Sources())
            names.push_back(source->Clip().Name());
        return names;
    }

    // The settings are built on this store, so the order of the two matters.
    DataManager _store;
    DeviceSettingsDataManager _settings{_store, {"English"}};
    SoundManager& _sound = Scene::Root().AddChild("sound").Add<SoundManager>();
};

TEST_F(SoundManagerTest, EveryNameHasAClipAndAnUnknownOneIsAnError)
{
    // Goes through the whole enum, so a new name without a clip fails here.
    for (const SfxText name : EnumMembers<SfxText>())
        EXPECT_GT(_sound.GetClipDuration(name), 0);
    for (const MusicText name : EnumMembers<MusicText>())
        EXPECT_GT(_sound.GetClipDuration(name), 0);
    // Goes by text, which the enum can't check; the failure is logged and no source is made.
    _sound.PlaySfx("Gong");
    EXPECT_EQ(_log.TakeErrors("GetClipByName: Gong is null!"), 1);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundManagerTest, EffectsHoldASourceForTheirLengthInGameTime)
{
    _sound.SetSfxVolume(0.5f);
    _sound.PlaySfx(SfxText::ButtonClick, 0.2f);
    _sound.PlaySfx(SfxText::GunFire, 1, true);
    // The effect's own volume is scaled by the general one: 0.2 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(Sources()[0]->Volume(), 0.1f);
    // Effects run on game time, so three real seconds at scale 0 use up nothing of the click's
    // length.
    GameTimeScale::Set(0);
    Wait(3);
    EXPECT_THAT(Clips(), ElementsAre("ButtonClick", "GunFire"));
    GameTimeScale::Set(1);
    Wait(3);
    // The click has given up its source, which stays behind empty; the last argument of the
    // gunfire's call lets that one play on.
    EXPECT_THAT(Clips(), ElementsAre("", "GunFire"));
    _sound.PlaySfx(SfxText::LevelUp);
    // Takes the emptied source instead of adding a third.
    EXPECT_THAT(Clips(), ElementsAre("LevelUp", "GunFire"));
}

TEST_F(SoundManagerTest, AStoppedEffectDoesNotCutOffTheNextOneOnItsSource)
{
    _sound.PlaySfx(SfxText::ButtonClick);
    _sound.StopSfx(SfxText::ButtonClick);
    // Gets the source the click has just left. If the click's pending release were still alive, it
    // would clear this clip during the wait.
    _sound.PlaySfx(SfxText::GunFire, 1, true);
    Wait(3);
    EXPECT_THAT(Clips(), ElementsAre("GunFire"));
}

TEST_F(SoundManagerTest, ATrackReplacesTheOtherUnlessItIsAdditive)
{
    _sound.PlayMusic(MusicText::BackgroundMusic, 1);
    _sound.PlayMusic(MusicText::BattleMusic, 0.5f);
    // The track is already playing, so the request is ignored and its volume stays at 0.5.
    _sound.PlayMusic(MusicText::BattleMusic, 1);
    // The last argument makes it additive: it gets a source of its own beside the battle track.
    _sound.PlayMusic(MusicText::BackgroundMusic, 1, true, true);
    EXPECT_THAT(Clips(), ElementsAre("BattleMusic", "BackgroundMusic"));
    EXPECT_EQ(Sources()[0]->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, SettingsAreSavedAndSurviveAMute)
{
    _sound.PlayMusic(MusicText::BattleMusic, 1);
    _sound.SetMusicVolume(0.25f);
    _sound.SetMute(true);
    EXPECT_EQ(Sources()[0]->Volume(), 0);
    // Read back through a new settings manager: muting silences the source but leaves the saved
    // volume at 0.25.
    EXPECT_EQ(DeviceSettingsDataManager(_store, {"English"}).Data().MusicVolume, 0.25f);
    _sound.SetMute(false);
    EXPECT_EQ(Sources()[0]->Volume(), 0.25f);
}

TEST_F(SoundManagerTest, ASmoothChangeSwapsTheTrackInTheSilenceBetweenTwoFades)
{
    _sound.PlayMusic(MusicText::BackgroundMusic, 1);
    const AudioSource& source = *Sources()[0];
    Keep(Run(_sound.SmoothChangeMusic(MusicText::BattleMusic)));
    Wait(0.5);
    // Halfway through the fade the volume is a quarter, not a half, so the fade is not linear.
    EXPECT_NEAR(source.Volume(), 0.25, 0.01);
    EXPECT_THAT(Clips(), ElementsAre("BackgroundMusic"));
    Wait(0.5);
    EXPECT_LT(source.Volume(), 0.05);
    // The clip changes on the same source while that is nearly silent, at about 1 of the 2
    // seconds.
    EXPECT_THAT(Clips(), ElementsAre("BattleMusic"));
    Wait(1);
    EXPECT_EQ(source.Volume(), 1);
}

TEST_F(SoundManagerTest, MusicSwitchedDuringASmoothChangeStaysAsThePlayerLeftIt)
{
    _sound.PlayMusic(MusicText::BackgroundMusic, 1);
    const AudioSource& source = *Sources()[0];
    Keep(Run(_sound.SmoothChangeMusic(MusicText::BattleMusic)));
    Wait(0.3);
    _sound.SetMusicVolume(0);
    // Looks at every frame, because a fade that still aimed at the old volume might raise it just
    // for a moment.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        ASSERT_EQ(source.Volume(), 0);
    }

    Keep(Run(_sound.SmoothChangeMusic(MusicText::BackgroundMusic)));
    Wait(0.3);
    // The volume changes during the fade-out, and the fade-in has to end at this new value, not at
    // the 0 it began with.
    _sound.SetMusicVolume(1);
    Wait(2);
    EXPECT_EQ(source.Volume(), 1);
}

TEST_F(SoundManagerTest, ALoweredPitchComesBackBehindADipOfTheVolume)
{
    _sound.PlayMusic(MusicText::BattleMusic, 1);
    const AudioSource& source = *Sources()[0];
    // Defer creates the second command when its turn comes, after the pitch has been lowered.
    Keep(Run(
        Sequence(_sound.SmoothChangePitch(true, 0.5f), Defer(*this, [&] { return _sound.SetPitchToDefault(true); }))));
    Wait(1.5);
    EXPECT_NEAR(source.Pitch(), 0.7, 0.01);
    // The source is off while its pitch is still near 0.7; by 3.5 seconds it is on again with
    // pitch and volume at 1.
    EXPECT_FALSE(source.IsActiveAndEnabled());
    Wait(2);
    EXPECT_TRUE(source.IsActiveAndEnabled());
    EXPECT_EQ(source.Pitch(), 1);
    EXPECT_EQ(source.Volume(), 1);
}

TEST_F(SoundManagerTest, ChangesEndQuietlyWhenTheManagerIsDisposedOfOrGone)
{
    const CommandPtr orphan = _sound.SmoothChangeMusic(MusicText::BackgroundMusic);
    // Started while the first change is pending, so the manager has two at once; Dispose must
    // complete this later one immediately.
    const CommandPtr last = _sound.SmoothChangeMusic(MusicText::BattleMusic);
    Keep(Run(Parallel(orphan, last)));
    _sound.Dispose();
    EXPECT_TRUE(last->IsComplete());
    // After Dispose a request to play is dropped and adds no source.
    _sound.PlaySfx(SfxText::ButtonClick);
    RunFrames();
    EXPECT_TRUE(_sound.GetNode().Children().empty());

    // From here _sound refers to a destroyed component. The older change must still come to its
    // end without it.
    _sound.GetNode().Destroy();
    Wait(2);
    EXPECT_TRUE(orphan->IsComplete());
}

} // namespace

} // namespace zembrolt
