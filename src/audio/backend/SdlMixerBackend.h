#pragma once
// The audio device: SDL2_mixer at 48 kHz stereo. Every item of the music and
// effect enumerations is loaded from the resources ("Audio/<name>.ogg") when
// the device opens; a missing or unreadable file leaves that item silent.
// Each loop has a channel of its own and repeats sample-exactly; effects share
// the remaining channels. The gains of music and effects are applied on the
// audio thread by a per-channel effect that reads an atomic, so a volume change
// never races with mixing. The mixed output is copied into an OutputRing by
// the mixer's post-mix hook for the spectrum display.
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "audio/IAudioBackend.h"
#include "audio/OutputRing.h"

struct Mix_Chunk;

namespace ag {

class SdlMixerBackend final : public IAudioBackend {
public:
    static constexpr int kSampleRate = 48000;

    // Opens the default audio device (SDL's audio subsystem is initialised
    // here when needed). Returns null, after one log line, when there is no
    // device or it cannot be opened: the game then plays in silence.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool HasItem(std::string_view name) const override;
    AudioHandle PlayLoop(std::string_view name) override;
    void StopLoop(std::string_view name) override;
    void PlayEffect(std::string_view name) override;
    void SetGains(float music, float effects) override;
    int OutputSampleRate() const override { return sampleRate_; }
    void ReadOutput(std::span<float> out) const override { ring_.ReadLatest(out); }

    // The number of items loaded.
    int LoadedItems() const { return static_cast<int>(chunks_.size()); }

private:
    SdlMixerBackend() = default;
    void LoadItems();
    static void PostMix(void* self, unsigned char* stream, int len);
    static void ApplyGain(int channel, void* stream, int len, void* gain);

    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    // The channel of each loop, by item name.
    std::map<std::string, int, std::less<>> loopChannels_;
    int sampleRate_ = 0;
    int outputChannels_ = 2;
    // The effect channel to use next (effects take them in turn).
    int nextEffect_ = 0;
    bool initialisedAudio_ = false;
    std::atomic<float> musicGain_{1.0f};
    std::atomic<float> effectsGain_{1.0f};
    OutputRing ring_{8192};
};

}  // namespace ag
