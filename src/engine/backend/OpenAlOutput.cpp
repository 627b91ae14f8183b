/*
 * Plays clips through OpenAL, on a real device or on a loopback one that renders into memory. Play
 * gives a short clip a voice over a shared, fully decoded buffer and a long one a voice that
 * decodes as it goes. Voices enter themselves in the output's list and leave it when destroyed;
 * Update walks that list to feed the streams, and pauses the device after a second of silence. The
 * context must be current before the first source or buffer is made and stay so until the buffers
 * are deleted.
 */
#include "engine/backend/OpenAlOutput.h"

#include "engine/backend/OggStream.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace zembrolt {
namespace {

/// The clips are mastered low so that many can sound at once. This brings them back up, and the limiter holds the
/// rare peak.
constexpr float MasterGain = 4;
constexpr float ShortestStreamedSeconds = 10;
constexpr float SilenceBeforePauseSeconds = 1;

/// The system's sound libraries print pages of their own on a machine without a device.
class MutedStandardError {
public:
    MutedStandardError()
    {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~MutedStandardError()
    {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    // Initialized before the constructor's body runs, so this is a copy of the real standard
    // error, which the destructor puts back.
    const int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void Upload(ALuint buffer, std::span<const std::int16_t> samples, int sampleRate)
{
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

} // namespace

struct OpenAlOutput::Context {
    /// Takes the device over. Gives nothing for one that is missing or does not start.
    static std::unique_ptr<Context> Start(ALCdevice* device, bool isLoopback)
    {
        if (!device)
            return nullptr;
        std::vector<ALCint> attributes{ALC_FREQUENCY,           SampleRate, ALC_HRTF_SOFT,           ALC_FALSE,
                                       ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,   ALC_MAX_AUXILIARY_SENDS, 0};
        // A loopback device has no output format of its own, so one must be asked for. The pairs
        // go in before the 0 that ends the list.
        if (isLoopback)
            attributes.insert(attributes.end(),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        attributes.push_back(0);

        // The Context owns the device from here on, so both failures below close it.
        auto context = std::make_unique<Context>(device, alcCreateContext(device, attributes.data()), isLoopback);
        if (!context->Current || !alcMakeContextCurrent(context->Current))
            return nullptr;
        return context;
    }

    ~Context()
    {
        alcMakeContextCurrent(nullptr);
        if (Current)
            alcDestroyContext(Current);
        alcCloseDevice(Device);
    }

    ALCdevice* const Device;
    ALCcontext* const Current;
    const bool IsLoopback;
};

/// Every clip goes to the speakers as it is, in stereo, so that effects and music keep the levels they were made at.
class OpenAlOutput::SourceVoice : public Voice {
public:
    explicit SourceVoice(OpenAlOutput& output) : _output(output)
    {
        alGenSources(1, &_source);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Update reaches the voices through these raw pointers, so the destructor must take this
        // one out again.
        _output._voices.push_back(this);
    }

    ~SourceVoice() override
    {
        std::erase(_output._voices, this);
        alDeleteSources(1, &_source);
    }

    void Apply(const VoiceSettings& settings) final
    {
        // OpenAL is called only when something changed. The defaults of VoiceSettings match those
        // of a new source, with volume 1, pitch 1 and no loop, so skipping the first call is right
        // too.
        if (std::exchange(_settings, settings) == settings)
            return;
        alSourcef(_source, AL_GAIN, settings.Volume);
        alSourcef(_source, AL_PITCH, settings.Pitch);
        ApplyLooping();
    }

    /// False when the device had no source left.
    bool HasSource() const { return _source != 0; }
    bool IsAudible() const { return _settings.Volume > 0; }
    virtual void Start() { alSourcePlay(_source); }
    virtual void Feed() {}

protected:
    virtual void ApplyLooping() {}

    ALuint _source = 0;
    VoiceSettings _settings;

private:
    OpenAlOutput& _output;
};

class OpenAlOutput::BufferVoice final : public SourceVoice {
public:
    BufferVoice(OpenAlOutput& output, ALuint buffer) : SourceVoice(output)
    {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    }

private:
    // The whole clip is in one buffer, so OpenAL can loop it by itself. A stream has only pieces
    // in its queue, and QueueChunk rewinds the decoder instead.
    void ApplyLooping() override { alSourcei(_source, AL_LOOPING, _settings.IsLooping); }
};

/// Keeps about a second queued, in chunks so small that no frame feels their decoding.
class OpenAlOutput::StreamVoice final : public SourceVoice {
public:
    StreamVoice(OpenAlOutput& output, const AudioClip& clip) : SourceVoice(output), _stream(clip)
    {
        alGenBuffers(ChunkCount, _chunks.data());
        _freeChunks.assign(_chunks.begin(), _chunks.end());
    }

    ~StreamVoice() override
    {
        // Buffers cannot be deleted while a source holds them, so the source is stopped and its
        // queue cleared first. The base class deletes the source afterwards.
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
        alDeleteBuffers(ChunkCount, _chunks.data());
    }

    void Start() override { Feed(); }

    void Feed() override
    {
        // Asked first: a source that stops after this still has played chunks queued, and must not play them again.
        const bool hasStopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(_source, 1, &_freeChunks.emplace_back());

        int queued = 0;
        // With all 24 chunks free, three calls queue 8 each; at 48000 frames a second that is 24 *
        // 2048 = 49152 frames, about 1.02 seconds.
        while (queued < MaxChunksPerFrame && !_freeChunks.empty() && QueueChunk())
            ++queued;
        // Starts a new source, and restarts one that ran dry between frames. After the end of a
        // clip nothing is queued, so it stays stopped.
        if (hasStopped && queued > 0)
            alSourcePlay(_source);
    }

private:
    static constexpr int ChunkFrames = 2048;
    static constexpr int ChunkCount = 24;
    static constexpr int MaxChunksPerFrame = 8;

    int Query(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    bool QueueChunk()
    {
        std::array<std::int16_t, ChunkFrames * OggStream::Channels> samples;
        std::size_t count = _stream.Read(samples);
        // Looping is decided when the decoder reaches the end, which is ahead of what is heard by
        // the chunks still queued. If the read after rewinding is empty too, the method gives up
        // rather than trying again.
        if (count == 0 && _settings.IsLooping) {
            _stream.Rewind();
            count = _stream.Read(samples);
        }
        if (count == 0)
            return false;
        Upload(_freeChunks.back(), std::span(samples).first(count), _stream.SampleRate());
        alSourceQueueBuffers(_source, 1, &_freeChunks.back());
        _freeChunks.pop_back();
        return true;
    }

    OggStream _stream;
    std::array<ALuint, ChunkCount> _chunks{};
    std::vector<ALuint> _freeChunks;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDevice()
{
    std::unique_ptr<Context> context;
    {
        // The inner block restores standard error before the warning below.
        const MutedStandardError muted;
        context = Context::Start(alcOpenDevice(nullptr), false);
    }
    if (!context) {
        Log::Warning("No sound device could be opened, so the game plays silently");
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(context)));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback()
{
    std::unique_ptr<Context> context = Context::Start(alcLoopbackOpenDeviceSOFT(nullptr), true);
    if (!context)
        throw std::runtime_error("OpenAL has no loopback device");
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(context)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Context> context) : _context(std::move(context))
{
    alListenerf(AL_GAIN, MasterGain);
}

OpenAlOutput::~OpenAlOutput()
{
    // This body runs before the members are destroyed, so the context still exists for these
    // calls.
    for (const auto& [name, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Voice> OpenAlOutput::Play(const AudioClip& clip, const VoiceSettings& settings)
{
    std::unique_ptr<SourceVoice> voice;
    if (clip.Length() >= ShortestStreamedSeconds)
        voice = std::make_unique<StreamVoice>(*this, clip);
    else
        voice = std::make_unique<BufferVoice>(*this, BufferOf(clip));
    if (!voice->HasSource())
        return nullptr;
    voice->Apply(settings);
    voice->Start();
    return voice;
}

void OpenAlOutput::Update(float realSeconds)
{
    const bool isAudible = std::ranges::any_of(_voices, &SourceVoice::IsAudible);
    _silentSeconds = isAudible ? 0 : _silentSeconds + realSeconds;
    // With frames of 0.4 seconds and nothing audible, the sum goes 0.4, 0.8, 1.2, and the third
    // call pauses. One audible voice sets it to 0, which resumes the device before the voices are
    // fed.
    SetPaused(_silentSeconds >= SilenceBeforePauseSeconds);
    if (_isPaused)
        return;
    for (SourceVoice* const voice : _voices)
        voice->Feed();
}

std::vector<float> OpenAlOutput::Render(int frameCount)
{
    std::vector<float> samples(static_cast<std::size_t>(frameCount) * OggStream::Channels);
    // While paused, the samples keep their initial zeros, which are silence.
    if (!_isPaused)
        alcRenderSamplesSOFT(_context->Device, samples.data(), frameCount);
    return samples;
}

unsigned OpenAlOutput::BufferOf(const AudioClip& clip)
{
    if (const auto found = _buffers.find(clip.Name()); found != _buffers.end())
        return found->second;
    OggStream stream(clip);
    // Decoded before the buffer is made, so a clip that fails leaves no buffer behind.
    const std::vector<std::int16_t> samples = stream.ReadAll();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Upload(buffer, samples, stream.SampleRate());
    _buffers.emplace(clip.Name(), buffer);
    return buffer;
}

void OpenAlOutput::SetPaused(bool isPaused)
{
    // The exchange comes first so that the flag changes on a loopback device too, which is not
    // paused itself: Render reads the flag instead.
    if (std::exchange(_isPaused, isPaused) == isPaused || _context->IsLoopback)
        return;
    if (isPaused)
        alcDevicePauseSOFT(_context->Device);
    else
        alcDeviceResumeSOFT(_context->Device);
}

} // namespace zembrolt
