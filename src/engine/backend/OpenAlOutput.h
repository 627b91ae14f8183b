#pragma once

#include "engine/audio/AudioOutput.h"

#include <map>
#include <vector>

namespace zembrolt {

/// Sound through OpenAL. Effects are decoded when first played and kept; long clips are streamed from their files.
/// The device is paused while nothing can be heard. There is one at a time.
class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int SampleRate = 44100;

    /// The machine's sound device. Without one it logs a warning and gives nothing.
    static std::unique_ptr<OpenAlOutput> OpenDevice();
    /// An output that mixes only when Render asks, for listening without a device.
    static std::unique_ptr<OpenAlOutput> OpenLoopback();
    ~OpenAlOutput() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Update(float realSeconds) override;

    bool IsPaused() const { return _isPaused; }
    /// Of a loopback output: the next stretch of the mix, left and right in turn, with full scale at 1.
    std::vector<float> Render(int frameCount);

private:
    struct Context;
    class SourceVoice;
    class BufferVoice;
    class StreamVoice;

    explicit OpenAlOutput(std::unique_ptr<Context> context);

    unsigned BufferOf(const AudioClip& clip);
    void SetPaused(bool isPaused);

    std::unique_ptr<Context> _context;
    std::map<std::string, unsigned, std::less<>> _buffers;
    std::vector<SourceVoice*> _voices;
    float _silentSeconds = 0;
    bool _isPaused = false;
};

} // namespace zembrolt
