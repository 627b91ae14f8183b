/*
 * Plays clips through AudioSource and checks the resulting sound as numbers. The tests of
 * AudioTest run without an output and look at lengths, errors and the playing state. Those of
 * MixTest install a loopback output first; then Play starts a source, Listen runs game frames and
 * collects the mix, and Peak or Energy reduces it to one number.
 */
#include "engine/audio/AudioSource.h"
#include "engine/backend/OggStream.h"
#include "engine/backend/OpenAlOutput.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <numeric>

namespace zembrolt {
namespace {

constexpr float Silence = 1e-4f;

// The projection finds the sample farthest from zero but returns it with its sign, so the outer
// abs is needed: {-0.8, 0.5} gives -0.8, then 0.8. The samples must not be empty.
float Peak(const std::vector<float>& samples)
{
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// The sum of the squares, so twice the amplitude gives four times the energy.
double Energy(const std::vector<float>& samples)
{
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

std::vector<float> Decode(const AudioClip& clip, double seconds)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * OpenAlOutput::SampleRate) * 2);
    OggStream(clip).Read(samples);
    std::vector<float> scaled;
    for (const std::int16_t sample : samples)
        scaled.push_back(sample / 32768.0f);
    return scaled;
}

class AudioTest : public EngineTest {
protected:
    static AudioSource& Play(std::string_view name, float volume = 1, bool isLooping = false)
    {
        auto& source = Scene::Root().AddChild("source").Add<AudioSource>();
        source.SetClip(AudioClip::Load(name));
        source.SetVolume(volume);
        source.SetLooping(isLooping);
        source.Play();
        return source;
    }
};

TEST_F(AudioTest, AClipKnowsItsLengthAndRefusesADamagedFile)
{
    const AudioClip clip = AudioClip::Load("SwordHit");
    OggStream stream(clip);
    EXPECT_FLOAT_EQ(clip.Length(), stream.ReadAll().size() / 2.0f / stream.SampleRate());
    EXPECT_EQ(clip, AudioClip::Load("SwordHit"));

    // The bytes have to be read before SetRoot points the assets at the temporary folder.
    const std::string bytes = Assets::ReadFile("audio/SwordHit.ogg");
    const TemporaryFolder assets;
    Assets::SetRoot(assets.Path());
    assets.Write("audio/Cut.ogg", bytes.substr(0, bytes.size() - 10));
    assets.Write("audio/Empty.ogg", "");
    for (const char* const name : {"Cut", "Empty", "Missing"})
        EXPECT_THAT([&] { AudioClip::Load(name); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(name)));
}

TEST_F(AudioTest, WithoutAnOutputASourceStillPlaysForItsLengthInRealTime)
{
    // With game time at a standstill, only real time can bring the clip to its end.
    Time::SetScale(0);
    const AudioSource& once = Play("BattleWin");
    const AudioSource& looping = Play("BattleWin", 1, true);
    Wait(once.Clip().Length() - 0.1);
    EXPECT_TRUE(once.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
}

class MixTest : public AudioTest {
protected:
    MixTest()
    {
        auto output = OpenAlOutput::OpenLoopback();
        // Taken before the move, which leaves the local pointer empty and hands the output to
        // Audio.
        _output = output.get();
        Audio::SetOutput(std::move(output));
    }

    std::vector<float> Listen(double seconds)
    {
        std::vector<float> heard;
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
            // The game frame runs before its sixtieth of a second is mixed, so a change made
            // before Listen can reach the first samples.
            RunFrames();
            const std::vector<float> mixed = _output->Render(OpenAlOutput::SampleRate / 60);
            heard.insert(heard.end(), mixed.begin(), mixed.end());
        }
        return heard;
    }

    OpenAlOutput* _output;
};

TEST_F(MixTest, MonoEffectsAndStereoMusicAreRaisedAlike)
{
    for (const char* const name : {"BattleWin", "BattleMusic"}) {
        AudioSource& source = Play(name, 0.5f);
        // The root turns the ratio of energies into one of amplitudes: at volume 0.5 both clips
        // must come out twice as strong as their decoded samples.
        EXPECT_NEAR(std::sqrt(Energy(Listen(3)) / Energy(Decode(source.Clip(), 3))), 2, 0.05) << name;
        source.Stop();
    }
}

TEST_F(MixTest, MusicAndThirtyHitsDoNotClip)
{
    Play("BattleMusic");
    const float musicPeak = Peak(Listen(4));
    for (const char* const name : {"SwordHit", "TankFire", "ArtilleryAttack"}) {
        for (int i = 0; i < 30; ++i)
            Play(name); // In step with each other, which is the worst case.
        const std::vector<float> heard = Listen(1.5);
        EXPECT_GT(Peak(heard), musicPeak) << name;
        EXPECT_LE(Peak(heard), 1.00001f) << name; // The mix is not clamped, so anything higher would show.
    }
}

TEST_F(MixTest, StreamedMusicLoopsWithoutAGapAndRecoversFromAStall)
{
    AudioSource& music = Play("BattleMusic", 0.25f, true);
    // Rounding to whole frames before doubling keeps the offset even, so left samples are compared
    // with left ones.
    const auto loopSamples =
        static_cast<std::size_t>(std::lround(double{music.Clip().Length()} * OpenAlOutput::SampleRate)) * 2;
    const std::vector<float> heard = Listen(music.Clip().Length() + 2);
    for (std::size_t i = 2000; loopSamples + i < heard.size(); ++i)
        ASSERT_NEAR(heard[loopSamples + i], heard[i], 1e-3) << i;

    // Three seconds are mixed with no game frame in between, unlike in Listen, and the music must
    // be heard again afterwards.
    _output->Render(3 * OpenAlOutput::SampleRate);
    EXPECT_GT(Peak(Listen(0.5)), 0.01);
}

TEST_F(MixTest, PitchChangesThePace)
{
    // At pitch 2, four seconds of the clip pass in two. The same wave in half the time has half
    // the energy, and volume 0.25 brings the amplitude level with the decoded samples.
    const double energy = Energy(Decode(AudioClip::Load("BattleWin"), 4));
    Play("BattleWin", 0.25f).SetPitch(2);
    EXPECT_NEAR(Energy(Listen(2)) / energy, 0.5, 0.05);
}

TEST_F(MixTest, AnInactiveOrDestroyedSourceIsSilentAndTheDeviceThenRests)
{
    AudioSource& music = Play("BattleMusic", 1, true);
    EXPECT_GT(Peak(Listen(0.5)), 0.05);

    music.SetActive(false);
    // Leaves the sound a moment to die away before silence is measured.
    Listen(0.1);
    EXPECT_LT(Peak(Listen(0.5)), Silence);
    Listen(1);
    EXPECT_TRUE(_output->IsPaused());

    music.SetActive(true);
    EXPECT_GT(Peak(Listen(0.5)), 0.05);

    music.GetNode().Destroy();
    Listen(0.1);
    EXPECT_LT(Peak(Listen(0.5)), Silence);
}

TEST_F(MixTest, SoundsBeyondTheDevicesSourcesAreDropped)
{
    for (int i = 0; i < 400; ++i)
        Play("SwordHit");
    Listen(1);
    Play("SwordHit");
    EXPECT_GT(Peak(Listen(0.3)), 0.01);
}

} // namespace
} // namespace zembrolt
